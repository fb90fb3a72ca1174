/*
 * Declares the spatial state of an object and its links to parent and children. Local values are
 * plain stored fields, while world values are computed lazily into mutable caches, which is why
 * const getters may write. A write to a local value must be followed by MarkDirty, or this
 * transform and its descendants keep serving stale world values.
 */
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

// Position, rotation and scale of an object, and its place in the hierarchy.
class Transform final : public Component {
 public:
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 lossyScale() const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // Worked out from the quaternion, so the angles read back may differ from those set while
  // describing the same rotation.
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // The live list, not a copy: reparenting or reordering children while iterating over it
  // invalidates the iteration.
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Finds a direct child by name, or a descendant by a path of names ("Body/Arm/Hand").
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform* other) const;

  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  // Applies rotation only, so length is kept; TransformVector goes through the matrix and picks up
  // scale.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 delta, bool inWorldSpace = false);
  void Rotate(Vector3 eulers, bool inWorldSpace = false);
  void Rotate(Vector3 axis, float degrees, bool inWorldSpace = false);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  // The target is dereferenced at once and must not be null.
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) { LookAt(target->position(), worldUp); }

  const Matrix4x4& localToWorldMatrix() const;
  // Inverted anew on each call; keep the result when converting many points.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  // Counts every change to this transform or an ancestor; lets physics and rendering see writes.
  unsigned changeCount() const;
  bool hasChanged() const { return hasChanged_; }
  // The flag stays set until a caller clears it here, so users of the same transform share one
  // flag; changeCount lets each compare against its own remembered value.
  void SetHasChanged(bool v) { hasChanged_ = v; }

 private:
  void MarkDirty();
  void UpdateWorld() const;
  void DetachFromParent();

  friend class GameObject;
  friend class World;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  // Sibling order, without ownership: each transform belongs to its object's component list.
  std::vector<Transform*> children_;

  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  // Starts true so that the first world read builds the cache.
  mutable bool dirty_ = true;
  unsigned changeCount_ = 0;
  bool hasChanged_ = true;
};

}  // namespace gc
