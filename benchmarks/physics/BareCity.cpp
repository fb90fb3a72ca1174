/*
 * Runs a city of static buildings, loose props, cars and walkers directly on Bullet and
 * DetourCrowd. The constructor turns a CityLayout into one triangle mesh and a set of bodies,
 * which the object owns together with their shapes. Each Step feeds in the scripted inputs, moves
 * the crowd, copies the walkers into physics, advances the world once, then counts contact events
 * and casts rays. Layout and navigation data are held by reference, so both have to outlive the
 * object.
 */
#include "benchmarks/physics/BareCity.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>

#include "benchmarks/support/BareCrowd.h"
#include "engine/navigation/NavArea.h"

namespace gc::bench {

namespace {

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
// Wheel centres measured from the middle of the chassis box. The front pair comes first, and Step
// relies on that when it steers wheels 0 and 1.
const Vector3 kCarWheels[4] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};

}  // namespace

BareCity::BareCity(const CityLayout& layout) : layout_(layout), nav_(CityNav::For(layout)) {
  world_.setGravity(btVector3(0, -9.81f, 0));
  std::vector<Vector3> v;
  std::vector<uint32_t> idx;
  float e = layout.extent;
  v = {{-e, 0, -e}, {e, 0, -e}, {e, 0, e}, {-e, 0, e}};
  // This winding makes the ground's two triangles face up. The ground takes vertices 0 to 3, so
  // the first building starts at 4.
  idx = {0, 2, 1, 0, 3, 2};
  for (const auto& b : layout.buildings) CityLayout::BoxTriangles(b, v, idx);
  for (Vector3 p : v) meshVertices_.push_back(Bt(p));
  meshIndices_.assign(idx.begin(), idx.end());
  // Bullet keeps only pointers to these arrays, so the vertex and index vectors must not change or
  // go away while the mesh shape is in use.
  meshArrays_ =
      std::make_unique<btTriangleIndexVertexArray>(int(meshIndices_.size() / 3), meshIndices_.data(), 3 * sizeof(int),
                                                   int(meshVertices_.size()), &meshVertices_[0][0], sizeof(btVector3));
  shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(meshArrays_.get(), true));
  AddBody(0.0f, shapes_.back().get(), btTransform::getIdentity());

  for (const auto& p : layout.props) {
    if (p.sphere)
      shapes_.push_back(std::make_unique<btSphereShape>(p.size * 0.5f));
    else
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 1) * (p.size * 0.5f)));
    props_.push_back(AddBody(p.mass, shapes_.back().get(), btTransform(btQuaternion::getIdentity(), Bt(p.position))));
  }
  // Chassis with its centre of mass 0.3 m below the box's middle, as Bullet's vehicle demo does.
  shapes_.push_back(std::make_unique<btBoxShape>(btVector3(0.9f, 0.3f, 2.1f)));
  btCollisionShape* box = shapes_.back().get();
  tuning_.m_suspensionStiffness = 30.0f;
  tuning_.m_suspensionDamping = 4.0f;
  tuning_.m_suspensionCompression = 2.5f;
  tuning_.m_frictionSlip = 1.2f;
  for (Vector3 at : layout.cars) {
    auto chassis = std::make_unique<btCompoundShape>(false);
    chassis->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.3f, 0)), box);
    // The body's origin is its centre of mass, so it is lowered by as much as the box was raised.
    // A car placed at height 1.0 has its origin at 0.7 and its box centre back at 1.0.
    btTransform pose(btQuaternion::getIdentity(), Bt(at) - btVector3(0, 0.3f, 0));
    btRigidBody* car = AddBody(1200.0f, chassis.get(), pose);
    shapes_.push_back(std::move(chassis));
    // A sleeping car would not answer its engine, so cars are never allowed to sleep.
    car->setActivationState(DISABLE_DEACTIVATION);
    auto vehicle = std::make_unique<btRaycastVehicle>(tuning_, car, &raycaster_);
    vehicle->setCoordinateSystem(0, 1, 2);
    // The mount height turns a wheel centre into a suspension top: 0.3 for the lowered origin plus
    // 0.3 for the spring's rest length. A wheel at -0.3 is mounted at 0.3, and the resting spring
    // brings it down to 0, which is -0.3 from the box centre.
    for (Vector3 w : kCarWheels)
      vehicle->addWheel(Bt(w + Vector3{0, 0.6f, 0}), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.35f, tuning_,
                        w.z > 0);
    world_.addAction(vehicle.get());
    cars_.push_back(car);
    vehicles_.push_back(std::move(vehicle));
  }
  // The walkers, with the crowd settings our navigation layer uses.
  crowd_ = dtAllocCrowd();
  crowd_->init(CityNav::kAgents, nav_.mesh->settings().agentRadius, &nav_.mesh->detourMesh());
  ConfigureBareCrowd(*crowd_, kAllWalkableNavFlags);
  dtCrowdAgentParams params = BareWalkerParams(6.0f);
  shapes_.push_back(std::make_unique<btCapsuleShape>(0.4f, 1.0f));
  for (Vector3 start : nav_.starts) {
    // Agent and body are added in the same pass, so walkers_[i] belongs to agent i, as Step
    // expects.
    crowd_->addAgent(&start.x, &params);
    btRigidBody* walker = AddBody(0.0f, shapes_.back().get(), btTransform(btQuaternion::getIdentity(), Bt(start)));
    walker->setCollisionFlags(walker->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    walker->setActivationState(DISABLE_DEACTIVATION);
    walkers_.push_back(walker);
  }
}

void BareCity::WalkTo(int agent, Vector3 target) {
  const float extents[3] = {4, 8, 4};
  Vector3 snapped;
  dtPolyRef ref = 0;
  nav_.mesh->detourQuery().findNearestPoly(&target.x, extents, &nav_.mesh->filter(), &ref, &snapped.x);
  crowd_->requestMoveTarget(agent, ref, &snapped.x);
}

BareCity::~BareCity() {
  // Members are destroyed in reverse order, so the vehicles and bodies would go before world_.
  // Taking them out here keeps the world from touching freed objects in its own destructor.
  dtFreeCrowd(crowd_);
  for (auto& v : vehicles_) world_.removeAction(v.get());
  for (auto& b : bodies_) world_.removeRigidBody(b.get());
}

btRigidBody* BareCity::AddBody(float mass, btCollisionShape* shape, const btTransform& pose) {
  btVector3 inertia(0, 0, 0);
  // Zero mass means a static body in Bullet, and its inertia stays zero.
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  bodies_.push_back(std::make_unique<btRigidBody>(info));
  world_.addRigidBody(bodies_.back().get());
  return bodies_.back().get();
}

void BareCity::Step(int step) {
  for (size_t c = 0; c < cars_.size(); ++c) {
    // Step 0 counts as a reset too. Speeds are cleared with the pose, or the car would carry its
    // old motion on from the start point.
    if (step % CityLayout::kCarResetSteps == 0) {
      cars_[c]->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), Bt(layout_.cars[c]) - btVector3(0, 0.3f, 0)));
      cars_[c]->setLinearVelocity(btVector3(0, 0, 0));
      cars_[c]->setAngularVelocity(btVector3(0, 0, 0));
      world_.updateSingleAabb(cars_[c]);
    }
    float motor, steer;
    CityLayout::CarInput(int(c), step, motor, steer);
    for (int w = 0; w < 4; ++w) {
      // Engine torque divided by the 0.35 m wheel radius gives the force at the ground: 600
      // becomes about 1,714, on each of the four wheels.
      vehicles_[c]->applyEngineForce(motor / 0.35f, w);
      vehicles_[c]->setSteeringValue(w < 2 ? steer * 0.0174533f : 0.0f, w);
    }
  }
  for (size_t p = 0; p < props_.size(); ++p)
    if (CityLayout::Kicked(int(p), step)) {
      // A prop at rest may be asleep and would not move, so it is woken first. Multiplying by mass
      // makes the kick a change of speed, equal for light and heavy props.
      props_[p]->activate();
      props_[p]->applyCentralImpulse(Bt(CityLayout::Kick(int(p))) * props_[p]->getMass());
    }
  for (int i = 0; i < CityNav::kAgents; ++i)
    if (CityNav::Retargets(i, step)) WalkTo(i, nav_.Target(i, step));
  crowd_->update(CityLayout::kStep, nullptr);
  for (int i = 0; i < CityNav::kAgents; ++i) {
    const float* p = crowd_->getAgent(i)->npos;
    // The agent's position is at its feet. The capsule is 1.8 m tall, so lifting its centre by 1.0
    // leaves its lower end 0.1 above that point.
    walkers_[size_t(i)]->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 1.0f, p[2])));
  }
  // With no substeps allowed, Bullet advances by exactly the time given, in one go, and does not
  // save up or interpolate.
  world_.stepSimulation(CityLayout::kStep, 0, CityLayout::kStep);
  // Contact pairs of this step against the last, as any game needs for enter and exit.
  pairs_.clear();
  for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
    btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
    // One point within 1 cm is enough to count the manifold as touching, so the search stops at
    // the first.
    for (int p = 0; p < manifold->getNumContacts(); ++p)
      if (manifold->getContactPoint(p).getDistance() <= 0.01f) {
        pairs_.emplace_back(manifold->getBody0(), manifold->getBody1());
        break;
      }
  }
  std::sort(pairs_.begin(), pairs_.end());
  std::vector<std::pair<const void*, const void*>> changed;
  // Both lists are sorted, as this call requires, and it keeps the pairs found in just one of
  // them: contacts that began or ended. With 5 pairs now, 6 before and 4 in common, 3 changed and
  // events_ grows by 8.
  std::set_symmetric_difference(pairs_.begin(), pairs_.end(), lastPairs_.begin(), lastPairs_.end(),
                                std::back_inserter(changed));
  events_ += pairs_.size() + changed.size();
  std::swap(pairs_, lastPairs_);
  int first = step * CityLayout::kRaysPerStep;
  for (int r = 0; r < CityLayout::kRaysPerStep; ++r) CastRay(first + r);
}

bool BareCity::CastRay(int index) {
  // The index wraps around, so any number of steps can draw on a limited list of rays.
  const auto& ray = layout_.rays[size_t(index) % layout_.rays.size()];
  btCollisionWorld::ClosestRayResultCallback hit(Bt(ray.from), Bt(ray.to));
  world_.rayTest(Bt(ray.from), Bt(ray.to), hit);
  return hit.hasHit();
}

}  // namespace gc::bench
