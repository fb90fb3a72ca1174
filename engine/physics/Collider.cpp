/*
 * Connects a collider to its physics scene: enabling finds the scene and joins it, disabling
 * leaves it, and shape changes and queries are handed on to it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace gc {

GC_REFLECT(Collider, Behaviour) { type.Property<bool>("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger); }

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // Before the first enable there is no scene, so a new value just stays in its field.
  if (scene_ && physicsId_) scene_->RefreshCollider(this);
}

void Collider::InternalEnable() {
  scene_ = &PhysicsScene::Of();
  scene_->AddCollider(this);
}

void Collider::InternalDisable() {
  if (scene_) scene_->RemoveCollider(this);
}

AxisBox Collider::bounds() const { return scene_ ? scene_->BoundsOf(this) : AxisBox{}; }

Rigidbody* Collider::attachedRigidbody() const { return scene_ ? scene_->HostOf(this) : nullptr; }

Vector3 Collider::ClosestPointOnBounds(Vector3 p) const {
  AxisBox b = bounds();
  // Clamps per axis, so a point already inside the bounds comes back unchanged.
  return Vector3::Max(b.min, Vector3::Min(b.max, p));
}

}  // namespace gc
