/*
 * Runs one physics step and decides what may touch what. Pairs are filtered twice, by body in the
 * broadphase and by shape below it, and both tests work from layers, trigger flags and body types.
 * Step sets kinematic targets, applies wheel forces, simulates and gathers events:
 * AfterNarrowphase and SweepFraction hand touches to the tracker, whose EndStep fills pending.
 * Wheels are worked out before the simulation and posed after it. Records are reached through
 * slots stored on the Bullet objects.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld_local.h"

namespace gc {

namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.01f;

class OverlapFilter : public btOverlapFilterCallback {
 public:
  explicit OverlapFilter(const PhysicsWorld::Impl& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    int a = world_.BodySlotOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    int b = world_.BodySlotOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (a < 0 || b < 0) return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0;
    return world_.BodiesMayPair(uint32_t(a), uint32_t(b));
  }

 private:
  const PhysicsWorld::Impl& world_;
};

// Bullet's hook gets two shapes and nothing else, so the world is read from their user pointers.
// Shapes without one, or from two different worlds, are let through.
bool ChildShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  auto* world = static_cast<const PhysicsWorld::Impl*>(a->getUserPointer());
  if (!world || world != b->getUserPointer()) return true;  // not ours
  return world->ShapesMayPair(a, b);
}

// Sweeps a body's sphere along its motion and keeps every shape it meets.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  struct Hit {
    int slot;
    btScalar fraction;
    btVector3 point, normal;
  };
  SweepCollector(const PhysicsWorld::Impl& w, uint32_t self) : world(w), self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    int other = world.BodySlotOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return other >= 0 && uint32_t(other) != self && world.BodiesMayPair(self, uint32_t(other));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1;
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    int slot = world.ShapeSlotOf(r.m_hitCollisionObject, part, index);
    if (slot < 0) return 1.0f;
    btVector3 normal = normalInWorld ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({slot, r.m_hitFraction, r.m_hitPointLocal, normal});
    return 1.0f;  // keep looking: triggers beyond the first are wanted too
  }
  const PhysicsWorld::Impl& world;
  uint32_t self;
  std::vector<Hit> hits;
};

}  // namespace

std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter(const PhysicsWorld::Impl& world) {
  return std::make_unique<OverlapFilter>(world);
}

// The hooks are Bullet globals shared by all worlds in the process, so the rule holds no state of
// its own and finds the world through the shapes.
void InstallChildPairRules() {
  gCompoundChildShapePairCallback = ChildShapesMayPair;
  gCompoundCompoundChildShapePairCallback = ChildShapesMayPair;
}

// The user pointer has to be this world before the index means anything; another world's object or
// null gives -1.
int PhysicsWorld::Impl::BodySlotOf(const btCollisionObject* o) const {
  return o && o->getUserPointer() == this ? o->getUserIndex() : -1;
}

// A coarse test on whole bodies; ShapesMayPair settles single shapes. It has to pass whatever a
// pair of their shapes could need, or those shapes would not be compared at all.
bool PhysicsWorld::Impl::BodiesMayPair(uint32_t a, uint32_t b) const {
  if (a == b) return false;
  const BodyRecord& A = bodies[a];
  const BodyRecord& B = bodies[b];
  if (A.desc.type == BodyType::Static && B.desc.type == BodyType::Static) return false;
  if ((A.layerBits & B.collideBits) == 0) return false;
  // Without a dynamic body only a trigger has anything to report.
  if (A.desc.type != BodyType::Dynamic && B.desc.type != BodyType::Dynamic) return A.hasTrigger || B.hasTrigger;
  return true;
}

bool PhysicsWorld::Impl::ShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) const {
  int ia = a->getUserIndex(), ib = b->getUserIndex();
  if (ia == kPlaceholderShapeMark || ib == kPlaceholderShapeMark) return false;
  if (ia == kMeshShapeMark && ib == kMeshShapeMark) return false;
  if (ia == kMeshShapeMark || ib == kMeshShapeMark) {
    // The merged mesh collides by the layers of all its parts.
    const ShapeRecord& s = shapes[ia == kMeshShapeMark ? ib : ia];
    const BodyRecord& mesh = bodies[(ia == kMeshShapeMark ? a : b)->getUserIndex2()];
    return (mesh.layerBits & matrix.CollisionMask(s.desc.layer)) != 0 &&
           (s.desc.isTrigger || bodies[s.body].desc.type == BodyType::Dynamic);
  }
  return ShapesMayPair(ia, ib);
}

bool PhysicsWorld::Impl::ShapesMayPair(int slotA, int slotB) const {
  const ShapeRecord& a = shapes[slotA];
  const ShapeRecord& b = shapes[slotB];
  if (a.body == b.body || !matrix.Collides(a.desc.layer, b.desc.layer)) return false;
  if (a.desc.isTrigger || b.desc.isTrigger) return true;  // the bodies already passed: one of them moves
  // A collision needs a body that is not kinematic on one side.
  return bodies[a.body].desc.type == BodyType::Dynamic || bodies[b.body].desc.type == BodyType::Dynamic;
}

// Turns a Bullet hit into a shape slot: by triangle for the merged mesh, by child index for a
// compound. An index outside the children, or a child with a negative mark, gives -1, and callers
// drop the hit.
int PhysicsWorld::Impl::ShapeSlotOf(const btCollisionObject* o, int partId, int index) const {
  int body = BodySlotOf(o);
  if (body < 0) return -1;
  const BodyRecord& b = bodies[body];
  if (b.isMeshBatch) return meshBatch.SlotOfTriangle(index);
  const btCompoundShape* c = b.compound.get();
  if (!c || index < 0 || index >= c->getNumChildShapes()) return -1;
  int slot = c->getChildShape(index)->getUserIndex();
  return slot >= 0 ? slot : -1;
}

ContactEvent PhysicsWorld::Impl::PairEvent(int slotA, int slotB, bool trigger) const {
  ContactEvent e;
  e.trigger = trigger;
  e.shapeA = ShapeIdOf(slotA);
  e.shapeB = ShapeIdOf(slotB);
  e.bodyA = IdOf(shapes[slotA].body);
  e.bodyB = IdOf(shapes[slotB].body);
  e.userA = shapes[slotA].desc.userId;
  e.userB = shapes[slotB].desc.userId;
  // A's velocity minus B's, taken at the centres of mass, so spin does not count; DeliverSide
  // turns the sign for the other side.
  e.relativeVelocity = bt::FromBt(bodies[shapes[slotA].body].rb->getLinearVelocity() -
                                  bodies[shapes[slotB].body].rb->getLinearVelocity());
  return e;
}

// Goes over the contact points of all manifolds and sends those that touch to the tracker, one
// event with one contact per point. A and B follow the manifold's body order, and the normal on B
// points toward A.
void PhysicsWorld::Impl::AfterNarrowphase() {
  int count = dispatcher->getNumManifolds();
  for (int m = 0; m < count; ++m) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      int a = ShapeSlotOf(manifold->getBody0(), pt.m_partId0, pt.m_index0);
      int b = ShapeSlotOf(manifold->getBody1(), pt.m_partId1, pt.m_index1);
      if (a < 0 || b < 0) continue;
      bool trigger = shapes[a].desc.isTrigger || shapes[b].desc.isTrigger;
      // A trigger's manifold stays for the record but never reaches the solver.
      if (trigger) manifold->setContactProcessingThreshold(-BT_LARGE_FLOAT);
      if (pt.getDistance() > kTouchDistance) continue;
      ContactEvent e = PairEvent(a, b, trigger);
      e.contactCount = 1;
      e.contacts[0] = {bt::FromBt(pt.getPositionWorldOnB()), bt::FromBt(pt.m_normalWorldOnB), pt.getDistance()};
      tracker.Touch(e);
    }
  }
}

// Damping divides by 1 + drag * dt, so it cannot reverse the motion however long the step: drag 1
// over 0.02 s keeps 1 / 1.02, about 98 percent of the speed.
void PhysicsWorld::Impl::BeforeIntegrate(btRigidBody& rb, btScalar dt) {
  const BodyDesc& d = bodies[rb.getUserIndex()].desc;
  if (d.drag > 0.0f) rb.setLinearVelocity(rb.getLinearVelocity() * (1.0f / (1.0f + d.drag * dt)));
  btVector3 w = rb.getAngularVelocity();
  if (d.angularDrag > 0.0f) w *= 1.0f / (1.0f + d.angularDrag * dt);
  btScalar speed = w.length();
  // Scaling keeps the axis: at speed 14 with a limit of 7, w is halved. It follows the damping, so
  // the limit holds for the value that is set.
  if (speed > d.maxAngularVelocity && speed > 0.0f) w *= d.maxAngularVelocity / speed;
  rb.setAngularVelocity(w);
}

// Returns how much of the motion fits before a solid shape stops it, 1 for all of it or for a body
// without a primaryShape. A sphere stands in for the body, so rotation is left out, and layer and
// trigger flag come from primaryShape.
btScalar PhysicsWorld::Impl::SweepFraction(btRigidBody& rb, const btTransform& from, const btTransform& to) {
  uint32_t self = uint32_t(rb.getUserIndex());
  const BodyRecord& b = bodies[self];
  if (b.primaryShape < 0) return 1.0f;
  btSphereShape sphere(rb.getCcdSweptSphereRadius());
  SweepCollector sweep(*this, self);
  btTransform start(btQuaternion::getIdentity(), from.getOrigin());
  btTransform end(btQuaternion::getIdentity(), to.getOrigin());
  world->convexSweepTest(&sphere, start, end, sweep, 0.0f);
  const ShapeRecord& mine = shapes[b.primaryShape];
  btScalar solid = 1.0f;
  // The nearest wall has to be known before triggers are judged, hence two passes. With a wall at
  // 0.6, a trigger at 0.4 counts as touched and one at 0.8 does not.
  for (const auto& h : sweep.hits)
    if (!mine.desc.isTrigger && !shapes[h.slot].desc.isTrigger && ShapesMayPair(b.primaryShape, h.slot))
      solid = std::min(solid, h.fraction);
  // Triggers crossed before the first wall count as touched in this step.
  for (const auto& h : sweep.hits) {
    bool trigger = mine.desc.isTrigger || shapes[h.slot].desc.isTrigger;
    if (!trigger || h.fraction > solid || !ShapesMayPair(b.primaryShape, h.slot)) continue;
    ContactEvent e = PairEvent(b.primaryShape, h.slot, true);
    e.contactCount = 1;
    e.contacts[0] = {bt::FromBt(h.point), bt::FromBt(h.normal), 0.0f};
    tracker.Touch(e);
  }
  return solid;
}

void PhysicsWorld::Impl::Step(float dt) {
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  EnsureStaticMesh();
  for (int i = 0; i < world->getNonStaticRigidBodies().size(); ++i) {
    BodyRecord& b = bodies[world->getNonStaticRigidBodies()[i]->getUserIndex()];
    // Kept as the pose to go back to if this step blows the motion up.
    b.previous = PoseOf(b);
    if (b.hasTarget) {
      // Bullet derives the kinematic velocity from the last pose to this one.
      btTransform t = bt::ToBt(b.target) * btTransform(btQuaternion::getIdentity(), bt::ToBt(b.com));
      // The shift by com is in t already, because Bullet places a body by its centre of mass. A
      // target is used once; without a new one the pose is left alone.
      b.rb->setWorldTransform(t);
      b.hasTarget = false;
    }
  }
  UpdateWheels(dt);
  tracker.BeginStep();
  // With 0 substeps Bullet takes one step of exactly dt and carries no leftover time into the next
  // call.
  world->stepSimulation(dt, 0, dt);
  tracker.EndStep(pending);
  PlaceWheels();
  // A body whose motion blew up leaves the world before it spreads to others.
  for (BodyRecord& b : bodies) {
    if (!b.inWorld || b.desc.type != BodyType::Dynamic) continue;
    const btTransform& t = b.rb->getWorldTransform();
    // A squared length is infinite or NaN as soon as one component is, so one test covers all
    // three.
    if (std::isfinite(t.getOrigin().length2()) && std::isfinite(b.rb->getLinearVelocity().length2()) &&
        std::isfinite(b.rb->getAngularVelocity().length2()))
      continue;
    b.poseProblem = "its motion became infinite or not a number";
    ReportProblem(b, b.poseProblem);
    b.rb->setLinearVelocity(btVector3(0, 0, 0));
    b.rb->setAngularVelocity(btVector3(0, 0, 0));
    PlaceBody(b, b.previous);
    LeaveWorld(b);
  }
}

namespace {

bool Driven(const WheelModel::Input& in) { return in.motorTorque != 0.0f || in.brakeTorque != 0.0f; }

}  // namespace

// A sleeping body's wheel still counts when it has motor or brake torque, so that input can wake
// the car.
bool PhysicsWorld::Impl::WheelActive(const WheelRecord& w) const {
  const BodyRecord& b = bodies[w.body];
  if (!b.inWorld || b.desc.type != BodyType::Dynamic) return false;
  // A parked car may sleep; its wheels keep what they last saw until it wakes.
  return b.rb->isActive() || Driven(w.runtime.input);
}

void PhysicsWorld::Impl::UpdateWheels(float dt) {
  // Load is shared among the wheels of a body that touch the ground.
  for (WheelRecord& w : wheels) {
    if (!w.generation || !WheelActive(w)) continue;
    BodyRecord& b = bodies[w.body];
    btTransform bodyPose = b.rb->getWorldTransform();
    Vector3 up = bt::FromBt(bodyPose.getBasis() * btVector3(0, 1, 0));
    Vector3 top = bt::FromBt(bodyPose * bt::ToBt(w.desc.center - b.com)) + up * w.desc.suspensionDistance;
    // The ray starts at the wheel centre's highest place and ends at the tyre's bottom when the
    // wheel hangs lowest: 0.3 of suspension and 0.35 of radius give 0.65.
    float length = w.desc.suspensionDistance + w.desc.radius;
    QueryHit hit;
    w.state.isGrounded = RayClosest(top, top - up * length, matrix.CollisionMask(w.desc.layer), false, w.body, hit);
    w.state.hitPoint = hit.point;
    w.state.hitNormal = hit.normal;
    w.state.hitShape = hit.shape;
    w.state.compression = hit.distance;  // the distance, until the model turns it into travel
  }
  // A second pass, because the split needs the ground state of all the body's wheels. Those
  // skipped above count with the state they last had.
  for (WheelRecord& w : wheels) {
    if (!w.generation || !WheelActive(w)) continue;
    BodyRecord& b = bodies[w.body];
    int grounded = 0;
    for (uint32_t other : b.wheels) grounded += wheels[other].state.isGrounded ? 1 : 0;
    Quaternion bodyRotation = bt::FromBt(b.rb->getWorldTransform().getRotation());
    Quaternion steered = bodyRotation * Quaternion::AngleAxis(w.runtime.input.steerAngle, Vector3::up());
    WheelModel::Frame frame{bodyRotation * Vector3::up(), steered * Vector3::forward(), steered * Vector3::right()};
    WheelModel::Contact contact{w.state.isGrounded, w.state.compression, w.state.hitPoint, w.state.hitNormal};
    btVector3 rel = bt::ToBt(w.state.hitPoint) - b.rb->getCenterOfMassPosition();
    if (contact.grounded) {
      frame.groundVelocity = bt::FromBt(b.rb->getVelocityInLocalPoint(rel));
      btVector3 at = bt::ToBt(w.state.hitPoint);
      // The mass felt at the contact along this direction, split among the grounded wheels: a
      // denominator of 0.001 with four wheels gives 1 / 0.004 = 250.
      frame.forwardMass = 1.0f / (b.rb->computeImpulseDenominator(at, bt::ToBt(frame.forward)) * float(grounded));
      frame.sideMass = 1.0f / (b.rb->computeImpulseDenominator(at, bt::ToBt(frame.right)) * float(grounded));
    }
    WheelModel::Result r = WheelModel::Step(w.desc, w.runtime, frame, contact, dt, w.state);
    if (contact.grounded) {
      b.rb->applyForce(bt::ToBt(r.force), bt::ToBt(r.point) - b.rb->getCenterOfMassPosition());
      // A force alone does not wake a sleeping body in Bullet, so a driven wheel does it here.
      if (Driven(w.runtime.input)) b.rb->activate();
    }
  }
}

void PhysicsWorld::Impl::PlaceWheels() {
  // After the step, so a model drawn at the wheel pose sits on the moved body.
  for (WheelRecord& w : wheels) {
    if (!w.generation) continue;
    const BodyRecord& b = bodies[w.body];
    Pose pose = PoseOf(b);
    Vector3 up = pose.rotation * Vector3::up();
    Quaternion steered = pose.rotation * Quaternion::AngleAxis(w.runtime.input.steerAngle, Vector3::up());
    // In the air the wheel hangs at full travel. With 0.3 of suspension and 0.1 of compression,
    // travel is 0.2, which puts the wheel 0.1 above desc.center.
    float travel = w.state.isGrounded ? w.desc.suspensionDistance - w.state.compression : w.desc.suspensionDistance;
    Vector3 top = pose.position + pose.rotation * w.desc.center + up * w.desc.suspensionDistance;
    w.state.wheelPose = {top - up * travel, steered * Quaternion::AngleAxis(w.runtime.spinAngle, Vector3::right())};
  }
}

}  // namespace gc
