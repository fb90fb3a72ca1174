/*
 * Creates body records and keeps their Bullet rigid bodies in step with their descriptions.
 * NewBody takes a slot, places the body and calls Rebuild, which takes it out of the world,
 * remakes its compound shape, mass and flags, and puts it back if ShouldSimulate allows. Poses
 * refer to the body's own origin while Bullet's transform sits at the centre of mass; PoseOf and
 * PlaceBody convert between them. The body of the merged static mesh goes through EnsureStaticMesh
 * instead.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/ShapeFactory.h"

namespace gc {

namespace {

constexpr float kPlaceholderRadius = 0.05f;

// Bullet multiplies motion by these factors: 1 leaves an axis free, 0 locks it. Freezing only y
// gives (1, 0, 1).
btVector3 FreeAxes(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
  return {constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f};
}

}  // namespace

PhysicsWorld::Impl::Impl() {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  // A moving body's broadphase box reaches half its size ahead, so walkers and rolling props
  // are re-sorted in the tree every few steps instead of every step.
  broadphase->m_prediction = 1.0f;
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world keeps plain pointers to the parts made above, so they must exist before it and
  // outlive it.
  world =
      std::make_unique<SimulationWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get(), *this);
  filter = MakeOverlapFilter(*this);
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  world->setGravity(bt::ToBt(gravity));
  // Bodies at rest keep their boxes; every move of one goes through PlaceBody, which updates it.
  world->setForceUpdateAllAabbs(false);
  // Stands in where a body has no usable shape. Its user index marks it, so it can be told from a
  // real shape.
  placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
  placeholder->setUserPointer(this);
  placeholder->setUserIndex(kPlaceholderShapeMark);
  InstallChildPairRules();
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world walks its objects when it goes, so they must leave it first.
  RemoveAllJoints();
  for (BodyRecord& b : bodies) LeaveWorld(b);
}

// Reuses the slot freed last, or appends one. Appending may move the whole vector, so pointers and
// references to records of this kind taken earlier must not be used afterwards. Each record type
// has its own counter, starting at 1, which leaves 0 for a slot that is not in use.
template <class Record>
uint32_t PhysicsWorld::Impl::Allocate(std::vector<Record>& records, std::vector<uint32_t>& free) {
  // Generations never repeat, so a handle to a freed slot cannot name its next tenant.
  static uint32_t nextGeneration = 1;
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = uint32_t(records.size());
    records.emplace_back();
  }
  records[slot] = Record{};
  records[slot].generation = nextGeneration++;
  return slot;
}

// A handle counts only while its generation matches: if slot 3 was freed with generation 7 and
// given out again with 8, the old handle finds null. The pointer holds until the vector grows.
BodyRecord* PhysicsWorld::Impl::Find(BodyId id) {
  return id && id.index < bodies.size() && bodies[id.index].generation == id.generation ? &bodies[id.index] : nullptr;
}
const BodyRecord* PhysicsWorld::Impl::Find(BodyId id) const { return const_cast<Impl*>(this)->Find(id); }
ShapeRecord* PhysicsWorld::Impl::Find(ShapeId id) {
  return id && id.index < shapes.size() && shapes[id.index].generation == id.generation ? &shapes[id.index] : nullptr;
}
const ShapeRecord* PhysicsWorld::Impl::Find(ShapeId id) const { return const_cast<Impl*>(this)->Find(id); }
WheelRecord* PhysicsWorld::Impl::Find(WheelId id) {
  return id && id.index < wheels.size() && wheels[id.index].generation == id.generation ? &wheels[id.index] : nullptr;
}
const WheelRecord* PhysicsWorld::Impl::Find(WheelId id) const { return const_cast<Impl*>(this)->Find(id); }

// The template's body is in this file, so other files can link only to the versions instantiated
// here.
template uint32_t PhysicsWorld::Impl::Allocate(std::vector<ShapeRecord>&, std::vector<uint32_t>&);
template uint32_t PhysicsWorld::Impl::Allocate(std::vector<WheelRecord>&, std::vector<uint32_t>&);
template uint32_t PhysicsWorld::Impl::Allocate(std::vector<JointRecord>&, std::vector<uint32_t>&);

uint32_t PhysicsWorld::Impl::NewBody(const BodyDesc& desc) {
  uint32_t slot = Allocate(bodies, freeBodies);
  BodyRecord& b = bodies[slot];
  b.desc = desc;
  // Mass zero and the placeholder are provisional; Rebuild below sets the real shape and mass.
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, placeholder.get());
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setUserPointer(this);
  // LeaveWorld and EnterWorld read the slot back from here to find the body's joints.
  b.rb->setUserIndex(int(slot));
  // A non-finite pose is replaced by a default one to keep it out of Bullet's maths, and
  // poseProblem then keeps the body out of the world.
  if (!bt::IsFinite(desc.pose)) {
    b.poseProblem = "its pose is not a finite number";
    ReportProblem(b, b.poseProblem);
    b.desc.pose = Pose{};
  }
  b.previous = b.desc.pose;
  // Must come before Rebuild, which reads the pose back from the rigid body.
  PlaceBody(b, b.desc.pose);
  Rebuild(slot);
  return slot;
}

void PhysicsWorld::Impl::ReportProblem(const BodyRecord& b, const std::string& what) const {
  Debug::LogError("Physics: body '" + b.desc.name + "' is left out of the simulation: " + what);
}

bool PhysicsWorld::Impl::CheckFinite(const BodyRecord& b, Vector3 v, const char* what) const {
  if (v.IsFinite()) return true;
  Debug::LogError("Physics: body '" + b.desc.name + "': " + what + " (" + std::to_string(v.x) + ", " +
                  std::to_string(v.y) + ", " + std::to_string(v.z) + ") is not a finite number and is ignored");
  return false;
}

Pose PhysicsWorld::Impl::PoseOf(const BodyRecord& b) const {
  // Undoes the offset added in PlaceBody. With com (0, 1, 0) and no rotation, a body at (5, 0, 0)
  // has its Bullet transform at (5, 1, 0), and this gives (5, 0, 0) again.
  btTransform t = b.rb->getWorldTransform() * btTransform(btQuaternion::getIdentity(), bt::ToBt(-b.com));
  return bt::FromBt(t);
}

void PhysicsWorld::Impl::PlaceBody(BodyRecord& b, const Pose& pose) {
  btTransform t = bt::ToBt(pose) * btTransform(btQuaternion::getIdentity(), bt::ToBt(b.com));
  b.rb->setWorldTransform(t);
  // Set along with the world transform, so interpolation does not start from the old place.
  b.rb->setInterpolationWorldTransform(t);
  if (b.inWorld) world->updateSingleAabb(b.rb.get());
}

bool PhysicsWorld::Impl::ShouldSimulate(const BodyRecord& b) const {
  if (!b.enabled || !b.poseProblem.empty() || !b.massProblem.empty()) return false;
  if (b.isMeshBatch) return !meshBatch.empty();
  // One enabled shape with a problem keeps the whole body out; disabled shapes do not count, and a
  // body without shapes passes.
  return std::none_of(b.shapes.begin(), b.shapes.end(),
                      [&](uint32_t s) { return shapes[s].enabled && !shapes[s].problem.empty(); });
}

void PhysicsWorld::Impl::LeaveWorld(BodyRecord& b) {
  if (!b.inWorld) return;
  // Cleared before SyncJoints, which then sees the body as absent and removes its constraints
  // while the body is still in Bullet's world.
  b.inWorld = false;
  SyncJoints(uint32_t(b.rb->getUserIndex()));
  world->removeRigidBody(b.rb.get());
}

void PhysicsWorld::Impl::EnterWorld(BodyRecord& b) {
  // Group 1 with a full mask rules out nothing by itself; the overlap filter installed in the
  // constructor decides on pairs.
  world->addRigidBody(b.rb.get(), 1, -1);
  b.inWorld = true;
  SyncJoints(uint32_t(b.rb->getUserIndex()));
  if (b.desc.type == BodyType::Kinematic)
    b.rb->forceActivationState(DISABLE_DEACTIVATION);
  else if (b.desc.type == BodyType::Dynamic)
    b.rb->activate(true);  // its old contacts were dropped; a sleeping body would not find them again
}

void PhysicsWorld::Impl::Rebuild(uint32_t slot) {
  BodyRecord& b = bodies[slot];
  if (b.isMeshBatch) {
    EnsureStaticMesh();
    return;
  }
  // Read before RebuildCompound changes the centre of mass and written back after it. If com moves
  // from 0 to (0, 1, 0), Bullet's transform shifts but the body's pose stays.
  Pose pose = PoseOf(b);
  LeaveWorld(b);
  RebuildCompound(b);
  ApplyMassAndFlags(b);
  PlaceBody(b, pose);
  if (ShouldSimulate(b)) EnterWorld(b);
}

void PhysicsWorld::Impl::RebuildCompound(BodyRecord& b) {
  // The centre of mass follows the solid shapes, weighted by volume, unless it was set.
  if (!b.comExplicit) {
    // Volumes 1 at x = 0 and 3 at x = 4 give x = 12 / 4 = 3. Triggers weigh nothing, and without
    // solid volume the centre is the body's origin.
    Vector3 sum;
    float total = 0.0f;
    for (uint32_t s : b.shapes) {
      const ShapeRecord& r = shapes[s];
      if (!r.usable() || r.desc.isTrigger) continue;
      float v = ShapeFactory::Volume(r.desc);
      sum += r.desc.center * v;
      total += v;
    }
    b.com = total > 0.0f ? sum / total : Vector3::zero();
  }
  // Bullet's tree over the child shapes is switched on only above eight of them.
  auto compound = std::make_unique<btCompoundShape>(b.shapes.size() > 8, int(b.shapes.size()));
  b.layerBits = b.collideBits = 0;
  b.hasTrigger = false;
  b.primaryShape = -1;
  for (uint32_t s : b.shapes) {
    ShapeRecord& r = shapes[s];
    r.childIndex = -1;
    if (!r.usable()) continue;
    // Bullet takes a shape's local origin as the centre of mass, so children are placed relative
    // to it.
    btTransform local(bt::ToBt(r.desc.rotation), bt::ToBt(r.desc.center - b.com));
    r.childIndex = compound->getNumChildShapes();
    compound->addChildShape(local, r.shape.get());
    // These bits are unions over the usable shapes: they tell what some shape of the body may hit,
    // not which one.
    b.layerBits |= 1u << r.desc.layer;
    b.collideBits |= matrix.CollisionMask(r.desc.layer);
    b.hasTrigger |= r.desc.isTrigger;
    if (b.primaryShape < 0) b.primaryShape = int(s);
  }
  if (compound->getNumChildShapes() == 0) compound->addChildShape(btTransform::getIdentity(), placeholder.get());
  // The body gets the new compound before the assignment below frees the old one, so it does not
  // point at a deleted shape.
  b.rb->setCollisionShape(compound.get());
  b.compound = std::move(compound);
}

void PhysicsWorld::Impl::ApplyMassAndFlags(BodyRecord& b) {
  const BodyDesc& d = b.desc;
  bool dynamic = d.type == BodyType::Dynamic;
  b.massProblem.clear();
  // Written as a negated test so that NaN and infinity fail along with zero and negative masses.
  if (dynamic && !(std::isfinite(d.mass) && d.mass > 0.0f)) {
    b.massProblem = "a dynamic body needs a mass above zero, not " + std::to_string(d.mass);
    ReportProblem(b, b.massProblem);
  }
  btVector3 inertia(0, 0, 0);
  if (dynamic && b.massProblem.empty()) {
    float total = 0.0f;
    for (uint32_t s : b.shapes)
      if (shapes[s].usable() && !shapes[s].desc.isTrigger) total += ShapeFactory::Volume(shapes[s].desc);
    for (uint32_t s : b.shapes) {
      const ShapeRecord& r = shapes[s];
      if (!r.usable() || r.desc.isTrigger || total <= 0.0f) continue;
      // Mass is shared out by volume. A share of 2 at offset (3, 0, 0) adds 2 * 9 = 18 about y and
      // z and nothing about x.
      float share = d.mass * ShapeFactory::Volume(r.desc) / total;
      btVector3 own;
      r.shape->calculateLocalInertia(share, own);
      Vector3 o = r.desc.center - b.com;  // parallel axes
      inertia += own + btVector3(o.y * o.y + o.z * o.z, o.x * o.x + o.z * o.z, o.x * o.x + o.y * o.y) * share;
    }
    if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * d.mass);  // shapeless: a small ball
  }
  b.rb->setMassProps(dynamic && b.massProblem.empty() ? d.mass : 0.0f, inertia);
  // setMassProps marks every massless body static; kinematic ones must not be.
  int flags =
      b.rb->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (d.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (d.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.rb->setCollisionFlags(flags);
  // Without this flag Bullet gives the body the world's gravity when it is added, overriding the
  // value set next.
  b.rb->setFlags(BT_DISABLE_WORLD_GRAVITY);
  b.rb->setGravity(dynamic && d.useGravity ? bt::ToBt(gravity) : btVector3(0, 0, 0));
  b.rb->setDamping(0.0f, 0.0f);  // drag is ours: velocity / (1 + drag dt)
  b.rb->setLinearFactor(FreeAxes(d.constraints, FreezePositionX, FreezePositionY, FreezePositionZ));
  b.rb->setAngularFactor(FreeAxes(d.constraints, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
  float ccdRadius = 0.0f;
  // The swept sphere gets half the smallest extent of the first usable shape: extents 2, 1 and 4
  // give 0.5. Zero leaves continuous detection off.
  if (dynamic && d.continuous && b.primaryShape >= 0) {
    btVector3 lo, hi;
    shapes[b.primaryShape].shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 extent = hi - lo;
    ccdRadius = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
  }
  b.rb->setCcdMotionThreshold(ccdRadius);
  b.rb->setCcdSweptSphereRadius(ccdRadius);
  b.rb->updateInertiaTensor();
  // A body that was dynamic before must not keep its old speed as a static or kinematic one.
  if (!dynamic) {
    b.rb->setLinearVelocity(btVector3(0, 0, 0));
    b.rb->setAngularVelocity(btVector3(0, 0, 0));
  }
}

// The exits wait in `pending`, since a shape can be dropped outside a step's own event pass.
void PhysicsWorld::Impl::DropPairs(uint32_t shapeSlot) { tracker.DropShape(ShapeIdOf(shapeSlot), pending); }

void PhysicsWorld::Impl::EnsureStaticMesh() {
  // Cheap to call when nothing has changed, or while there is no mesh body yet.
  if (!meshBatch.dirty() || meshBody == kNoSlot) return;
  BodyRecord& b = bodies[meshBody];
  // Leaves first, so the world is not holding the body while the batch replaces its shape.
  LeaveWorld(b);
  btBvhTriangleMeshShape* shape = meshBatch.Rebuild();
  b.layerBits = b.collideBits = 0;
  for (uint32_t s : b.shapes) {
    b.layerBits |= 1u << shapes[s].desc.layer;
    b.collideBits |= matrix.CollisionMask(shapes[s].desc.layer);
  }
  // Without a shape the body stays out of the world.
  if (!shape) return;
  shape->setUserPointer(this);
  shape->setUserIndex(kMeshShapeMark);
  // The merged mesh has no single shape slot, so it carries a mark and its body's slot instead.
  shape->setUserIndex2(int(meshBody));
  b.rb->setCollisionShape(shape);
  if (ShouldSimulate(b)) EnterWorld(b);
}

}  // namespace gc
