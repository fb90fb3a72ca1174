#pragma once
// The physics world's internals, shared by its source files and kept out of its public header.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulationWorld.h"
#include "engine/physics/StaticMeshBatch.h"
#include "engine/physics/WheelModel.h"

namespace gc {

// Marks on Bullet shapes (their user index) that are not one of our shape slots.
inline constexpr int kMeshShapeMark = -2;
inline constexpr int kPlaceholderShapeMark = -3;
inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

struct ShapeRecord {
  uint32_t generation = 0;  // 0: free slot
  uint32_t body = kNoSlot;
  ShapeDesc desc;
  bool enabled = true;
  std::string problem;                      // why the description is refused, empty when sound
  std::unique_ptr<btCollisionShape> shape;  // primitives; meshes live in the batch
  int childIndex = -1;                      // in the body's compound while it is built in
  bool usable() const { return enabled && problem.empty(); }
};

struct WheelRecord {
  uint32_t generation = 0;
  uint32_t body = kNoSlot;
  WheelDesc desc;
  WheelModel::Runtime runtime;
  WheelState state;
};

struct BodyRecord {
  uint32_t generation = 0;
  BodyDesc desc;
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<uint32_t> shapes;  // slots, in the order they were added
  std::vector<uint32_t> wheels;
  bool enabled = true;
  bool inWorld = false;
  bool isMeshBatch = false;
  std::string poseProblem, massProblem;
  Vector3 com;  // body-local centre of mass
  bool comExplicit = false;
  // Summaries of the usable shapes, for the broadphase filter.
  uint32_t layerBits = 0;
  uint32_t collideBits = 0;
  bool hasTrigger = false;
  int primaryShape = -1;  // the shape a swept body reports crossings for
  Pose previous;          // pose before the last step
  bool hasTarget = false;
  Pose target;  // kinematic destination for the next step
};

struct JointRecord {
  uint32_t generation = 0;
  uint32_t a = kNoSlot, b = kNoSlot;
  std::unique_ptr<btTypedConstraint> constraint;
  bool inWorld = false;
};

// The broadphase filter: our layer matrix and pair rules in place of Bullet's group masks.
std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter(const PhysicsWorld::Impl& world);
// Installs the rules that decide which child shapes of two compounds may touch.
void InstallChildPairRules();

struct PhysicsWorld::Impl : StepListener {
  Impl();
  ~Impl() override;

  // Bullet's parts, in the order they must be built and torn down.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<SimulationWorld> world;
  std::unique_ptr<btSphereShape> placeholder;  // keeps a shapeless body's compound non-empty

  std::vector<BodyRecord> bodies;
  std::vector<ShapeRecord> shapes;
  std::vector<WheelRecord> wheels;
  std::vector<JointRecord> joints;
  std::vector<uint32_t> freeBodies, freeShapes, freeWheels, freeJoints;

  LayerMatrix matrix;
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  ContactTracker tracker;
  std::vector<ContactEvent> pending;
  StaticMeshBatch meshBatch;
  uint32_t meshBody = kNoSlot;
  std::vector<uint32_t> dynamicSlots;  // scratch for the wheel pass

  // --- handles
  BodyRecord* Find(BodyId id);
  const BodyRecord* Find(BodyId id) const;
  ShapeRecord* Find(ShapeId id);
  const ShapeRecord* Find(ShapeId id) const;
  WheelRecord* Find(WheelId id);
  const WheelRecord* Find(WheelId id) const;
  JointRecord* Find(JointId id);
  BodyId IdOf(uint32_t bodySlot) const { return {{bodySlot, bodies[bodySlot].generation}}; }
  ShapeId ShapeIdOf(uint32_t slot) const { return {{slot, shapes[slot].generation}}; }
  template <class Record>
  static uint32_t Allocate(std::vector<Record>& records, std::vector<uint32_t>& free);

  // --- bodies (PhysicsBodies.cpp)
  uint32_t NewBody(const BodyDesc& desc);
  void Rebuild(uint32_t bodySlot);  // shapes, mass, flags and world membership from the record
  void RebuildCompound(BodyRecord& b);
  void ApplyMassAndFlags(BodyRecord& b);
  bool ShouldSimulate(const BodyRecord& b) const;
  void LeaveWorld(BodyRecord& b);
  void EnterWorld(BodyRecord& b);
  void ReportProblem(const BodyRecord& b, const std::string& what) const;
  void DropPairs(uint32_t shapeSlot);
  Pose PoseOf(const BodyRecord& b) const;
  void PlaceBody(BodyRecord& b, const Pose& pose);
  bool CheckFinite(const BodyRecord& b, Vector3 v, const char* what) const;
  void EnsureStaticMesh();

  // --- joints (PhysicsJoints.cpp)
  // A joint is in Bullet's world exactly while both its bodies are.
  void SyncJoints(uint32_t bodySlot);
  void DestroyJointsOf(uint32_t bodySlot);
  void RemoveAllJoints();

  // --- stepping and pair rules (PhysicsStep.cpp)
  void Step(float dt);
  void UpdateWheels(float dt);
  bool WheelActive(const WheelRecord& w) const;
  void PlaceWheels();
  bool BodiesMayPair(uint32_t a, uint32_t b) const;
  bool ShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) const;
  bool ShapesMayPair(int slotA, int slotB) const;
  // The shape slot a contact or hit on this object names (child index or mesh part), or -1.
  int ShapeSlotOf(const btCollisionObject* object, int partId, int index) const;
  int BodySlotOf(const btCollisionObject* object) const;
  void AfterNarrowphase() override;
  void BeforeIntegrate(btRigidBody& body, btScalar dt) override;
  btScalar SweepFraction(btRigidBody& body, const btTransform& from, const btTransform& to) override;
  ContactEvent PairEvent(int slotA, int slotB, bool trigger) const;

  // --- queries (PhysicsQueries.cpp)
  bool WantsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : q == QueryTriggerInteraction::Collide;
  }
  float ClampLength(float maxDistance) const;
  // The closest hit, leaving out one body's shapes (kNoSlot: none).
  bool RayClosest(Vector3 from, Vector3 to, uint32_t mask, bool triggers, uint32_t ignoreBody, QueryHit& hit);
  bool ShapeHoldsPoint(int slot, Vector3 worldPoint) const;
  QueryHit MakeHit(int slot, Vector3 from, Vector3 to, float fraction, Vector3 normal) const;
};

}  // namespace gc
