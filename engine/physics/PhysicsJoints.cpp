// Joints between two bodies: Bullet's cone-twist constraint, kept in the world only while both
// of its bodies are in it, and gone with either.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld_local.h"

namespace gc {

namespace {
// A frame at the pivot whose x axis (the constraint's twist axis) runs along `axis`.
btTransform JointFrame(Vector3 pivot, Vector3 axis) {
  // The axis may have any length that CreateJoint accepts; only its direction counts.
  btVector3 along = bt::ToBt(axis.normalized());
  btQuaternion turn = shortestArcQuat(btVector3(1, 0, 0), along);
  // For opposite vectors the shortest arc has no unique axis, so a half turn about y is used,
  // which takes +x to -x.
  if (along.dot(btVector3(1, 0, 0)) < -0.9999f) turn = btQuaternion(btVector3(0, 1, 0), SIMD_PI);
  return btTransform(turn, bt::ToBt(pivot));
}
}  // namespace

JointRecord* PhysicsWorld::Impl::Find(JointId id) {
  return id && id.index < joints.size() && joints[id.index].generation == id.generation ? &joints[id.index] : nullptr;
}

void PhysicsWorld::Impl::SyncJoints(uint32_t bodySlot) {
  for (JointRecord& j : joints) {
    // Generation 0 marks a free slot.
    if (!j.generation || (j.a != bodySlot && j.b != bodySlot)) continue;
    // Comparing the wanted with the present state lets this run after any change of a body,
    // without adding or removing a constraint twice.
    bool want = bodies[j.a].inWorld && bodies[j.b].inWorld;
    if (want == j.inWorld) continue;
    if (want)
      world->addConstraint(j.constraint.get(), true);
    else
      world->removeConstraint(j.constraint.get());
    j.inWorld = want;
  }
}

// Freed records stay in the vector, so the slots of other joints do not shift. The constraint
// leaves the world before clearing the record deletes it.
void PhysicsWorld::Impl::DestroyJointsOf(uint32_t bodySlot) {
  for (uint32_t slot = 0; slot < joints.size(); ++slot) {
    JointRecord& j = joints[slot];
    if (!j.generation || (j.a != bodySlot && j.b != bodySlot)) continue;
    if (j.inWorld) world->removeConstraint(j.constraint.get());
    j = JointRecord{};
    freeJoints.push_back(slot);
  }
}

// Only takes the constraints out of the world; the records remain and still own them.
void PhysicsWorld::Impl::RemoveAllJoints() {
  for (JointRecord& j : joints)
    if (j.generation && j.inWorld) {
      world->removeConstraint(j.constraint.get());
      j.inWorld = false;
    }
}

// Pivot and axis are given in world space. Errors are logged and return an empty id.
JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
  BodyRecord* a = impl_->Find(desc.a);
  BodyRecord* b = impl_->Find(desc.b);
  if (!a || !b || a == b || a->isMeshBatch || b->isMeshBatch) {
    Debug::LogError("Physics: a joint needs two different live bodies");
    return {};
  }
  if (!desc.pivot.IsFinite() || !desc.axis.IsFinite() || desc.axis.sqrMagnitude() < 1e-8f) {
    Debug::LogError("Physics: the joint between \"" + a->desc.name + "\" and \"" + b->desc.name +
                    "\" has no finite pivot and axis");
    return {};
  }
  btTransform frame = JointFrame(desc.pivot, desc.axis);
  // Multiplying by each body's inverse transform expresses the shared frame in both bodies' space,
  // so the joint starts without strain at their present poses.
  auto constraint = std::make_unique<btConeTwistConstraint>(
      *a->rb, *b->rb, a->rb->getWorldTransform().inverse() * frame, b->rb->getWorldTransform().inverse() * frame);
  // Limits are clamped in degrees, then converted: -10 becomes 0, 200 becomes 180 and so pi
  // radians.
  float swing = Mathf::Clamp(desc.swing, 0.0f, 180.0f) * Mathf::Deg2Rad;
  float twist = Mathf::Clamp(desc.twist, 0.0f, 180.0f) * Mathf::Deg2Rad;
  constraint->setLimit(swing, swing, twist);
  uint32_t slot = Impl::Allocate(impl_->joints, impl_->freeJoints);
  JointRecord& j = impl_->joints[slot];
  j.a = desc.a.index;
  j.b = desc.b.index;
  j.constraint = std::move(constraint);
  // Syncing one body is enough, as SyncJoints checks both ends. If either is out of the world, the
  // constraint waits until it enters.
  impl_->SyncJoints(j.a);
  return {{slot, j.generation}};
}

// An id that is stale or already destroyed is ignored.
void PhysicsWorld::DestroyJoint(JointId id) {
  JointRecord* j = impl_->Find(id);
  if (!j) return;
  if (j->inWorld) impl_->world->removeConstraint(j->constraint.get());
  *j = JointRecord{};
  impl_->freeJoints.push_back(id.index);
}

bool PhysicsWorld::Exists(JointId id) const { return const_cast<Impl*>(impl_.get())->Find(id) != nullptr; }

}  // namespace gc
