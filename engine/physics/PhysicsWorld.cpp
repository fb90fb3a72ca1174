/*
 * Carries out the public calls of the Bullet-backed world by resolving a handle to its record,
 * checking the arguments and then changing the record or the Bullet object. A handle that no
 * longer resolves makes a call do nothing or return a neutral value. Structural edits such as
 * type, shapes and centre of mass are written to the record first and then passed through
 * Impl::Rebuild, while velocities and forces go straight to the Bullet body. Static meshes share
 * one batch body that is made on first use and that most body edits refuse. Contact events wait in
 * a shared queue until TakeEvents empties it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld_local.h"
#include "engine/physics/ShapeFactory.h"

namespace gc {

namespace {

// These four stand in for a missing object in the getters that return a reference. They have
// static storage, so the reference stays valid. A caller sees plain defaults, such as a unit box
// for a dead shape, so Exists is the way to tell the two cases apart.
const std::string kNoName;
const ShapeDesc kNoShape;
const WheelDesc kNoWheel;
const WheelState kNoWheelState;

// For VelocityChange the same product is an angular impulse, which the caller applies as one. With
// an inverse inertia of 0.5 on each axis, a wanted change of (0, 3, 0) becomes (0, 6, 0). Force
// and Impulse pass through unscaled.
btVector3 Torque(const btRigidBody& rb, Vector3 v, ForceMode mode) {
  // Torque for an angular acceleration: the world inertia tensor times it.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    btMatrix3x3 inverse = rb.getInvInertiaTensorWorld();
    // A body that cannot turn about some axis has a singular inverse tensor, and inverting that
    // would divide by zero. The result is then no torque about any axis in these two modes.
    if (inverse.determinant() == 0) return btVector3(0, 0, 0);
    return inverse.inverse() * bt::ToBt(v);
  }
  return bt::ToBt(v);
}

}  // namespace

// The constructor and destructor are defined here because unique_ptr needs the complete Impl type
// to create and delete it.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// --- settings

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
  if (!g.IsFinite()) {
    Debug::LogError("Physics: gravity must be a finite vector; kept as it was");
    return;
  }
  impl_->gravity = g;
  impl_->world->setGravity(bt::ToBt(g));
  // Bullet keeps gravity per body, and its world call passes over bodies that are asleep or
  // outside the world, so those get the new value here. The generation test skips freed slots.
  // Waking matters because a sleeping body would otherwise stay at rest under the old balance of
  // forces.
  for (BodyRecord& b : impl_->bodies)
    if (b.generation && b.desc.type == BodyType::Dynamic && b.desc.useGravity) {
      b.rb->setGravity(bt::ToBt(g));
      if (b.inWorld) b.rb->activate();
    }
}

const LayerMatrix& PhysicsWorld::layers() const { return impl_->matrix; }

// The matrix is stored before the loop so that each Rebuild works with the new one. The cost is
// one rebuild per live body outside the mesh batch.
void PhysicsWorld::SetLayers(const LayerMatrix& layers) {
  impl_->matrix = layers;
  for (uint32_t i = 0; i < impl_->bodies.size(); ++i)
    if (impl_->bodies[i].generation && !impl_->bodies[i].isMeshBatch) impl_->Rebuild(i);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!LayerMatrix::IsValidLayer(a) || !LayerMatrix::IsValidLayer(b)) {
    Debug::LogError("Physics: layer collision between " + std::to_string(a) + " and " + std::to_string(b) +
                    " names a layer outside 0..31");
    return;
  }
  // Works on a copy and hands it to SetLayers, so each call rebuilds the bodies. To change many
  // pairs, edit one LayerMatrix and call SetLayers once.
  LayerMatrix m = impl_->matrix;
  m.SetCollides(a, b, collide);
  SetLayers(m);
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

// --- bodies

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) { return impl_->IdOf(impl_->NewBody(desc)); }

void PhysicsWorld::DestroyBody(BodyId id) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch) return;
  // Both loops walk a copy, because RemoveWheel and RemoveShape erase from the body's own lists
  // and would invalidate the iteration.
  for (uint32_t w : std::vector<uint32_t>(b->wheels)) RemoveWheel({{w, impl_->wheels[w].generation}});
  for (uint32_t s : std::vector<uint32_t>(b->shapes)) RemoveShape(impl_->ShapeIdOf(s));
  // Joints refer to the rigid body, so they go first. The body then leaves the world before it is
  // freed, and the compound is freed last because the rigid body points to it. Zeroing the
  // generation makes old handles stale before the slot is offered for reuse.
  impl_->DestroyJointsOf(id.index);
  impl_->LeaveWorld(*b);
  b->rb.reset();
  b->compound.reset();
  b->generation = 0;
  impl_->freeBodies.push_back(id.index);
}

bool PhysicsWorld::Exists(BodyId id) const { return impl_->Find(id) != nullptr; }
bool PhysicsWorld::IsSimulated(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b && b->inWorld;
}
const std::string& PhysicsWorld::name(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.name : kNoName;
}
uint64_t PhysicsWorld::userId(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.userId : 0;
}

BodyType PhysicsWorld::type(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.type : BodyType::Static;
}

void PhysicsWorld::SetType(BodyId id, BodyType type) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch || b->desc.type == type) return;
  // Read before the type changes and Rebuild runs, so that the motion can be written back to a
  // body that becomes dynamic.
  Vector3 v = velocity(id), w = angularVelocity(id);
  b->desc.type = type;
  impl_->Rebuild(id.index);
  if (type == BodyType::Dynamic) {  // a body let go keeps the motion it was given
    b->rb->setLinearVelocity(bt::ToBt(v));
    b->rb->setAngularVelocity(bt::ToBt(w));
  }
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->enabled == enabled) return;
  b->enabled = enabled;
  // Pairs are dropped while the shapes are still listed and live. The records and handles survive,
  // so enabling the body later only needs another Rebuild.
  if (!enabled)
    for (uint32_t s : b->shapes) impl_->DropPairs(s);
  impl_->Rebuild(id.index);
}

Pose PhysicsWorld::pose(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? impl_->PoseOf(*b) : Pose{};
}

void PhysicsWorld::Teleport(BodyId id, const Pose& p) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch) return;
  // A pose with NaN or infinity never reaches Bullet. The body leaves the world instead, keeps its
  // last pose, and stores the reason in poseProblem until a finite Teleport arrives.
  if (!bt::IsFinite(p)) {
    b->poseProblem = "it was moved to a pose that is not a finite number";
    impl_->ReportProblem(*b, b->poseProblem);
    for (uint32_t s : b->shapes) impl_->DropPairs(s);
    impl_->LeaveWorld(*b);
    return;
  }
  Pose pose{p.position, p.rotation.normalized()};
  impl_->PlaceBody(*b, pose);
  // Moving the interpolation start along with the body stops it from being drawn sliding across
  // the gap. Clearing hasTarget cancels a kinematic move that was requested earlier and would
  // otherwise undo the teleport.
  b->previous = pose;
  b->hasTarget = false;
  // The earlier bad pose took the body out of the world, so it needs a Rebuild to get back in. An
  // ordinary teleport skips that cost.
  if (!b->poseProblem.empty()) {
    b->poseProblem.clear();
    impl_->Rebuild(id.index);
  }
  if (b->inWorld && b->desc.type == BodyType::Dynamic) b->rb->activate();
}

void PhysicsWorld::MovePosition(BodyId id, Vector3 position) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !impl_->CheckFinite(*b, position, "MovePosition target")) return;
  // Only a kinematic body stores a target for later; the others jump at once and keep their
  // present rotation.
  if (b->desc.type != BodyType::Kinematic) {
    Teleport(id, {position, pose(id).rotation});
    return;
  }
  // The first request starts from the current pose, so the half that is not set stays put. A later
  // MoveRotation finds hasTarget set and changes only the rotation, which lets the two calls
  // combine in either order.
  if (!b->hasTarget) b->target = pose(id);
  b->target.position = position;
  b->hasTarget = true;
}

void PhysicsWorld::MoveRotation(BodyId id, Quaternion rotation) {
  BodyRecord* b = impl_->Find(id);
  if (!b) return;
  if (!bt::IsFinite(rotation)) {
    Debug::LogError("Physics: body '" + b->desc.name + "': MoveRotation target is not a finite number and is ignored");
    return;
  }
  if (b->desc.type != BodyType::Kinematic) {
    Teleport(id, {pose(id).position, rotation});
    return;
  }
  if (!b->hasTarget) b->target = pose(id);
  b->target.rotation = rotation.normalized();
  b->hasTarget = true;
}

Pose PhysicsWorld::InterpolatedPose(BodyId id, float alpha) const {
  const BodyRecord* b = impl_->Find(id);
  if (!b) return {};
  Pose now = impl_->PoseOf(*b);
  if (!b->desc.interpolate || b->desc.type == BodyType::Static) return now;
  // Alpha 0 gives the previous pose and 1 the current one. With x going from 2 to 4, an alpha of
  // 0.25 gives 2.5.
  return {Vector3::Lerp(b->previous.position, now.position, alpha),
          Quaternion::Slerp(b->previous.rotation, now.rotation, alpha)};
}

Vector3 PhysicsWorld::velocity(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? bt::FromBt(b->rb->getLinearVelocity()) : Vector3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vector3 v) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->desc.type != BodyType::Dynamic || !impl_->CheckFinite(*b, v, "velocity")) return;
  b->rb->setLinearVelocity(bt::ToBt(v));
  // The velocity is stored even while the body is outside the world, but waking it only makes
  // sense inside. Without the wake, a sleeping body would not start to move.
  if (b->inWorld) b->rb->activate();
}

Vector3 PhysicsWorld::angularVelocity(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? bt::FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 w) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->desc.type != BodyType::Dynamic || !impl_->CheckFinite(*b, w, "angular velocity")) return;
  // The length is limited and the axis kept: (0, 10, 0) with a limit of 7 becomes (0, 7, 0).
  b->rb->setAngularVelocity(bt::ToBt(Vector3::ClampMagnitude(w, b->desc.maxAngularVelocity)));
  if (b->inWorld) b->rb->activate();
}

Vector3 PhysicsWorld::PointVelocity(BodyId id, Vector3 worldPoint) const {
  const BodyRecord* b = impl_->Find(id);
  if (!b) return {};
  // Bullet expects an offset from the centre of mass in world axes, despite the "local" in its
  // name, and returns v + w x r. A body that only spins at (0, 2, 0) moves at (0, 0, -6) at the
  // offset (3, 0, 0).
  return bt::FromBt(b->rb->getVelocityInLocalPoint(bt::ToBt(worldPoint) - b->rb->getCenterOfMassPosition()));
}

// Setters that only change the record and then rebuild the body from it.
#define GC_BODY_FIELD(Getter, Setter, Type, field)                          \
  Type PhysicsWorld::Getter(BodyId id) const {                              \
    const BodyRecord* b = impl_->Find(id);                                  \
    return b ? b->desc.field : Type{};                                      \
  }                                                                         \
  void PhysicsWorld::Setter(BodyId id, Type value) {                        \
    BodyRecord* b = impl_->Find(id);                                        \
    if (!b || b->isMeshBatch) return;                                       \
    b->desc.field = value;                                                  \
    impl_->ApplyMassAndFlags(*b);                                           \
    if (impl_->ShouldSimulate(*b) != b->inWorld) impl_->Rebuild(id.index);  \
    if (b->inWorld && b->desc.type == BodyType::Dynamic) b->rb->activate(); \
  }

// Each line makes one getter and one setter. The setter applies the changed record in place and
// pays for a full Rebuild only when the new value alters whether the body belongs in the world.
// For a dead handle the getter returns a zero value, so mass reads 0 and not the BodyDesc default
// of 1.
GC_BODY_FIELD(mass, SetMass, float, mass)
GC_BODY_FIELD(useGravity, SetUseGravity, bool, useGravity)
GC_BODY_FIELD(constraints, SetConstraints, uint32_t, constraints)
GC_BODY_FIELD(continuous, SetContinuous, bool, continuous)
#undef GC_BODY_FIELD

float PhysicsWorld::drag(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.drag : 0.0f;
}
void PhysicsWorld::SetDrag(BodyId id, float drag) {
  // Negative and non-finite values are both stored as 0. Only the record changes here; nothing is
  // passed to Bullet and the body is not woken.
  if (BodyRecord* b = impl_->Find(id)) b->desc.drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
}
float PhysicsWorld::angularDrag(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.angularDrag : 0.0f;
}
void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
  if (BodyRecord* b = impl_->Find(id)) b->desc.angularDrag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
}
float PhysicsWorld::maxAngularVelocity(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->desc.maxAngularVelocity : 0.0f;
}
void PhysicsWorld::SetMaxAngularVelocity(BodyId id, float w) {
  // A non-finite limit falls back to 7, the BodyDesc default, while a negative one becomes 0. The
  // current spin is not cut here.
  if (BodyRecord* b = impl_->Find(id)) b->desc.maxAngularVelocity = std::isfinite(w) ? std::max(0.0f, w) : 7.0f;
}
bool PhysicsWorld::interpolate(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b && b->desc.interpolate;
}
void PhysicsWorld::SetInterpolate(BodyId id, bool on) {
  if (BodyRecord* b = impl_->Find(id)) b->desc.interpolate = on;
}

Vector3 PhysicsWorld::centerOfMass(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? b->com : Vector3{};
}
void PhysicsWorld::SetCenterOfMass(BodyId id, Vector3 local) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch || !impl_->CheckFinite(*b, local, "centre of mass")) return;
  b->com = local;
  // Marks the centre as chosen by the caller. ResetCenterOfMass clears only this mark and leaves
  // com itself to the Rebuild that follows.
  b->comExplicit = true;
  impl_->Rebuild(id.index);
}
void PhysicsWorld::ResetCenterOfMass(BodyId id) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch) return;
  b->comExplicit = false;
  impl_->Rebuild(id.index);
}
Vector3 PhysicsWorld::worldCenterOfMass(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  return b ? bt::FromBt(b->rb->getCenterOfMassPosition()) : Vector3{};
}

// --- forces

void PhysicsWorld::AddForce(BodyId id, Vector3 f, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !b->inWorld || b->desc.type != BodyType::Dynamic || !impl_->CheckFinite(*b, f, "force")) return;
  btRigidBody& rb = *b->rb;
  // Forces add up in Bullet until the next step, while impulses change the velocity at once. The
  // two per-mass modes multiply by mass to cancel Bullet's division. For a mass of 4 and f = (0,
  // 10, 0), VelocityChange applies an impulse of 40, which adds 10 units of speed.
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(bt::ToBt(f)); break;
    case ForceMode::Acceleration: rb.applyCentralForce(bt::ToBt(f * b->desc.mass)); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(bt::ToBt(f)); break;
    case ForceMode::VelocityChange: rb.applyCentralImpulse(bt::ToBt(f * b->desc.mass)); break;
  }
  rb.activate();
}

void PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 f, Vector3 point, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !b->inWorld || b->desc.type != BodyType::Dynamic || !impl_->CheckFinite(*b, f, "force") ||
      !impl_->CheckFinite(*b, point, "force position"))
    return;
  btRigidBody& rb = *b->rb;
  // Bullet takes the point as an offset from the centre of mass and derives the turning part from
  // it. A zero offset gives a pure push.
  btVector3 rel = bt::ToBt(point) - rb.getCenterOfMassPosition();
  bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  btVector3 v = bt::ToBt(perMass ? f * b->desc.mass : f);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    rb.applyForce(v, rel);
  else
    rb.applyImpulse(v, rel);
  rb.activate();
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 t, ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !b->inWorld || b->desc.type != BodyType::Dynamic || !impl_->CheckFinite(*b, t, "torque")) return;
  btRigidBody& rb = *b->rb;
  btVector3 torque = Torque(rb, t, mode);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    rb.applyTorque(torque);
  else
    rb.applyTorqueImpulse(torque);
  rb.activate();
}

void PhysicsWorld::AddExplosionForce(BodyId id, float force, Vector3 centre, float radius, float upwardsModifier,
                                     ForceMode mode) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !b->inWorld || b->desc.type != BodyType::Dynamic) return;
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !impl_->CheckFinite(*b, centre, "explosion centre"))
    return;
  Vector3 target = worldCenterOfMass(id);
  float distance = Vector3::Distance(centre, target);
  // A radius of zero or less means no limit and full strength at any distance. Otherwise the
  // strength falls linearly: force 100 and radius 10 at distance 4 give 60, and nothing is left at
  // the edge. The distance is measured to the centre of mass, not to the surface.
  if (radius > 0.0f && distance > radius) return;
  float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the origin tilts the push upwards without affecting the falloff, which uses the real
  // centre. With the centre at the origin, the body at (3, 0, 0) and a modifier of 4, the
  // direction is (0.6, 0.8, 0).
  Vector3 from = centre - Vector3::up() * upwardsModifier;
  Vector3 dir = (target - from).normalized();
  // A body exactly at the lowered origin has no direction to be pushed in, so it goes straight up.
  if (dir == Vector3::zero()) dir = Vector3::up();
  AddForce(id, dir * (force * falloff), mode);
}

void PhysicsWorld::WakeUp(BodyId id) {
  BodyRecord* b = impl_->Find(id);
  if (b && b->inWorld && b->desc.type == BodyType::Dynamic) b->rb->activate(true);
}

void PhysicsWorld::Sleep(BodyId id) {
  BodyRecord* b = impl_->Find(id);
  if (!b || !b->inWorld || b->desc.type != BodyType::Dynamic) return;
  // Velocities are cleared first so that the body does not resume its old motion when something
  // wakes it.
  b->rb->setLinearVelocity(btVector3(0, 0, 0));
  b->rb->setAngularVelocity(btVector3(0, 0, 0));
  b->rb->setActivationState(ISLAND_SLEEPING);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRecord* b = impl_->Find(id);
  // A body outside the world counts as not sleeping, whatever its Bullet state says.
  return b && b->desc.type == BodyType::Dynamic && b->inWorld && !b->rb->isActive();
}

// --- shapes

ShapeId PhysicsWorld::AddShape(BodyId id, const ShapeDesc& desc) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch) return {};
  uint32_t slot = Impl::Allocate(impl_->shapes, impl_->freeShapes);
  impl_->shapes[slot].body = id.index;
  b->shapes.push_back(slot);
  // Does the checking, building and rebuilding. A refused description still leaves a live shape
  // and handle, so a later SetShape can supply a good one.
  SetShape(impl_->ShapeIdOf(slot), desc);
  return impl_->ShapeIdOf(slot);
}

void PhysicsWorld::RemoveShape(ShapeId id) {
  ShapeRecord* s = impl_->Find(id);
  if (!s) return;
  // The order matters here. Pairs go while the handle still resolves, the body is rebuilt without
  // the shape before the Bullet shape is freed, and the generation is zeroed last because the
  // second lookup depends on it.
  impl_->DropPairs(id.index);
  BodyRecord& b = impl_->bodies[s->body];
  std::erase(b.shapes, id.index);
  if (b.isMeshBatch)
    impl_->meshBatch.RemovePart(id.index);
  else
    impl_->Rebuild(s->body);
  // Looked up again so that nothing rests on a pointer taken before the rebuild.
  s = impl_->Find(id);
  s->shape.reset();
  s->generation = 0;
  impl_->freeShapes.push_back(id.index);
}

bool PhysicsWorld::Exists(ShapeId id) const { return impl_->Find(id) != nullptr; }

const ShapeDesc& PhysicsWorld::desc(ShapeId id) const {
  const ShapeRecord* s = impl_->Find(id);
  return s ? s->desc : kNoShape;
}

void PhysicsWorld::SetShape(ShapeId id, const ShapeDesc& desc) {
  ShapeRecord* s = impl_->Find(id);
  // Mesh parts live in the batch and have no Bullet shape of their own to replace, so they cannot
  // be edited here.
  if (!s || s->desc.type == ShapeType::Mesh) return;
  BodyRecord& b = impl_->bodies[s->body];
  bool wasTrigger = s->desc.isTrigger;
  s->desc = desc;
  std::string problem = ShapeFactory::Problem(desc);
  // Reported only when the reason differs from the stored one, so setting the same bad shape
  // repeatedly does not flood the log.
  if (!problem.empty() && problem != s->problem) impl_->ReportProblem(b, "a shape is refused: " + problem);
  s->problem = problem;
  // A refused shape can touch nothing, and a shape that switches between solid and trigger must
  // not carry its old pairs into the other kind.
  if (!problem.empty() || wasTrigger != desc.isTrigger) impl_->DropPairs(id.index);
  // The old Bullet shape must outlive the compound that still holds it.
  std::unique_ptr<btCollisionShape> old = std::move(s->shape);
  if (problem.empty()) {
    s->shape = ShapeFactory::Build(desc);
    // These link the Bullet shape back to this world and to its record slot.
    s->shape->setUserPointer(impl_.get());
    s->shape->setUserIndex(int(id.index));
  }
  impl_->Rebuild(s->body);
}

void PhysicsWorld::SetShapeEnabled(ShapeId id, bool enabled) {
  ShapeRecord* s = impl_->Find(id);
  if (!s || s->enabled == enabled || s->desc.type == ShapeType::Mesh) return;
  s->enabled = enabled;
  if (!enabled) impl_->DropPairs(id.index);
  impl_->Rebuild(s->body);
}

bool PhysicsWorld::shapeEnabled(ShapeId id) const {
  const ShapeRecord* s = impl_->Find(id);
  return s && s->enabled;
}

BodyId PhysicsWorld::shapeBody(ShapeId id) const {
  const ShapeRecord* s = impl_->Find(id);
  return s ? impl_->IdOf(s->body) : BodyId{};
}

AxisBox PhysicsWorld::shapeBounds(ShapeId id) const {
  const ShapeRecord* s = impl_->Find(id);
  if (!s) return {};
  if (s->desc.type == ShapeType::Mesh) return impl_->meshBatch.PartBounds(id.index);
  const BodyRecord& b = impl_->bodies[s->body];
  // The Bullet transform sits at the centre of mass, not at the body's origin, so com is
  // subtracted. A shape centred at (0, 1, 0) with com at (0, 0.4, 0) lies 0.6 above the Bullet
  // origin.
  btTransform t = b.rb->getWorldTransform() * btTransform(bt::ToBt(s->desc.rotation), bt::ToBt(s->desc.center - b.com));
  btVector3 lo, hi;
  if (s->shape) {
    s->shape->getAabb(t, lo, hi);
  } else {
    // A refused shape has no Bullet shape, so its bounds shrink to a point at its centre.
    lo = hi = t.getOrigin();
  }
  return {bt::FromBt(lo), bt::FromBt(hi)};
}

ShapeId PhysicsWorld::AddStaticMesh(const std::string& name, const Pose& pose, const MeshPart& part) {
  auto refuse = [&](const std::string& why) {
    Debug::LogError("Physics: static mesh '" + name + "' is left out of the simulation: " + why);
    return ShapeId{};
  };
  // Everything is checked before a slot or the batch body is created, so a refused mesh leaves no
  // trace in the world.
  if (!bt::IsFinite(pose)) return refuse("its pose is not a finite number");
  if (!LayerMatrix::IsValidLayer(part.layer))
    return refuse("layer " + std::to_string(part.layer) + " is outside 0..31");
  if (part.indices.empty() || part.indices.size() % 3 != 0) return refuse("it needs whole triangles");
  for (uint32_t i : part.indices)
    if (i >= part.vertices.size())
      return refuse("a triangle names vertex " + std::to_string(i) + " of " + std::to_string(part.vertices.size()));
  // Vertices are baked into world space because all parts share one body and cannot have a pose
  // each. With a pose at (10, 0, 0) and no rotation, (1, 2, 3) becomes (11, 2, 3).
  std::vector<Vector3> world;
  world.reserve(part.vertices.size());
  for (Vector3 v : part.vertices) {
    if (!v.IsFinite()) return refuse("a vertex is not a finite number");
    world.push_back(pose.position + pose.rotation * v);
  }
  if (impl_->meshBody == kNoSlot) {
    BodyDesc d;
    d.name = "static city mesh";
    impl_->meshBody = impl_->NewBody(d);
    impl_->bodies[impl_->meshBody].isMeshBatch = true;
  }
  uint32_t slot = Impl::Allocate(impl_->shapes, impl_->freeShapes);
  ShapeRecord& s = impl_->shapes[slot];
  s.body = impl_->meshBody;
  // The Mesh type is what makes SetShape and SetShapeEnabled refuse this record and shapeBounds
  // ask the batch. The slot number passed to AddPart is the key for later removal and bounds.
  s.desc.type = ShapeType::Mesh;
  s.desc.layer = part.layer;
  s.desc.userId = part.userId;
  impl_->bodies[impl_->meshBody].shapes.push_back(slot);
  impl_->meshBatch.AddPart(slot, std::move(world), part.indices);
  return impl_->ShapeIdOf(slot);
}

// --- stepping

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

std::vector<ContactEvent> PhysicsWorld::TakeEvents() {
  std::vector<ContactEvent> out;
  // The swap hands over the events without copying and leaves the queue empty, so each event is
  // delivered once.
  out.swap(impl_->pending);
  return out;
}

// --- wheels

WheelId PhysicsWorld::AddWheel(BodyId id, const WheelDesc& desc) {
  BodyRecord* b = impl_->Find(id);
  if (!b || b->isMeshBatch) return {};
  uint32_t slot = Impl::Allocate(impl_->wheels, impl_->freeWheels);
  WheelRecord& w = impl_->wheels[slot];
  w.body = id.index;
  impl_->Find(id)->wheels.push_back(slot);
  WheelId wid{{slot, w.generation}};
  // If the description is refused, the wheel still exists and its handle is valid, so SetWheel can
  // be tried again.
  SetWheel(wid, desc);
  return wid;
}

void PhysicsWorld::RemoveWheel(WheelId id) {
  WheelRecord* w = impl_->Find(id);
  if (!w) return;
  // Unlike a shape, a wheel is no part of the body's compound, so taking it off the list needs no
  // Rebuild.
  std::erase(impl_->bodies[w->body].wheels, id.index);
  w->generation = 0;
  impl_->freeWheels.push_back(id.index);
}

bool PhysicsWorld::Exists(WheelId id) const { return impl_->Find(id) != nullptr; }

const WheelDesc& PhysicsWorld::desc(WheelId id) const {
  const WheelRecord* w = impl_->Find(id);
  return w ? w->desc : kNoWheel;
}

void PhysicsWorld::SetWheel(WheelId id, const WheelDesc& d) {
  WheelRecord* w = impl_->Find(id);
  if (!w) return;
  const BodyRecord& b = impl_->bodies[w->body];
  // The comparisons already reject NaN, since they are false for it. The sum catches infinity in
  // one test: none of its terms is negative by then, so an infinite one cannot cancel out. Zero
  // travel, spring or damper is accepted, but zero radius or mass is not.
  bool sound = d.center.IsFinite() && d.radius > 0.0f && d.suspensionDistance >= 0.0f && d.mass > 0.0f &&
               d.spring >= 0.0f && d.damper >= 0.0f &&
               std::isfinite(d.radius + d.suspensionDistance + d.spring + d.damper + d.mass) &&
               LayerMatrix::IsValidLayer(d.layer);
  if (!sound) {
    Debug::LogError("Physics: body '" + b.desc.name +
                    "': a wheel needs a finite centre, radius and mass above zero, and no negative suspension; "
                    "the wheel keeps its last sound settings");
    return;
  }
  w->desc = d;
}

void PhysicsWorld::SetWheelInput(WheelId id, float motorTorque, float brakeTorque, float steerAngle) {
  WheelRecord* w = impl_->Find(id);
  if (!w) return;
  // One bad value rejects the whole call, so the wheel keeps its previous torque, brake and steer
  // together instead of a mix of old and new.
  if (!std::isfinite(motorTorque) || !std::isfinite(brakeTorque) || !std::isfinite(steerAngle)) {
    Debug::LogError("Physics: body '" + impl_->bodies[w->body].desc.name +
                    "': wheel torque or steer angle is not a finite number and is ignored");
    return;
  }
  w->runtime.input = {motorTorque, brakeTorque, steerAngle};
}

const WheelState& PhysicsWorld::wheelState(WheelId id) const {
  const WheelRecord* w = impl_->Find(id);
  return w ? w->state : kNoWheelState;
}

}  // namespace gc
