#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "benchmarks/physics/CityNav.h"

class dtCrowd;

namespace gc::bench {

// The same city in bare Bullet and bare DetourCrowd, written as a game would without our layer:
// one BVH mesh, plain shapes, Bullet's ray-cast vehicle, contact pairs diffed from the manifolds.
class BareCity {
 public:
  explicit BareCity(const CityLayout& layout);
  ~BareCity();
  void Step(int step);
  bool CastRay(int index);
  size_t eventCount() const { return events_; }

 private:
  btRigidBody* AddBody(float mass, btCollisionShape* shape, const btTransform& pose);
  void WalkTo(int agent, Vector3 target);
  const CityLayout& layout_;
  const CityNav& nav_;
  dtCrowd* crowd_ = nullptr;
  std::vector<btRigidBody*> walkers_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  btDefaultVehicleRaycaster raycaster_{&world_};
  btRaycastVehicle::btVehicleTuning tuning_;
  std::vector<btVector3> meshVertices_;
  std::vector<int> meshIndices_;
  std::unique_ptr<btTriangleIndexVertexArray> meshArrays_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> props_, cars_;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
  std::vector<std::pair<const void*, const void*>> pairs_, lastPairs_;
  size_t events_ = 0;
};

}  // namespace gc::bench
