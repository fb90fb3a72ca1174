/*
 * Keeps each object's local position, rotation and scale as the source of truth and derives world
 * values from them on demand. Setters for world values convert into the parent's space and go
 * through the local setters, which mark the whole subtree dirty. The next world read rebuilds the
 * cache, pulling ancestors up to date first. Hierarchy edits keep the parent link and the parent's
 * child list in step, and reparenting then tells the world so that activation can follow.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace gc {

// Visits the whole subtree even where it is already dirty, because changeCount_ must rise for each
// write. It also keeps the rule that a dirty transform has only dirty descendants.
void Transform::MarkDirty() {
  dirty_ = true;
  hasChanged_ = true;
  ++changeCount_;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  // Checking this flag alone is enough: a change to an ancestor has already set it here.
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is composed separately from the matrix, so it stays a pure rotation whatever scale
    // the ancestors carry.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

unsigned Transform::changeCount() const { return changeCount_; }

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  // The fourth column of the matrix holds the translation.
  return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies scales axis by axis and ignores rotations between levels: a local scale of 2 under
  // parents of 3 and 0.5 gives 3.
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("child index " + std::to_string(index) + " out of range on \"" + name() + "\" (" +
                            std::to_string(childCount()) + " children)");
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the removal, when the list is one shorter. Among three siblings the highest
  // index is 2, which appends; SetAsLastSibling relies on this by passing a huge index.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so each transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// Consumes one name per turn: "Body/Arm" first finds the child Body, then looks for Arm under it.
// The first child with a matching name is taken with no way back, so a later sibling of the same
// name is not tried. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : node->children_)
      if (child->name() == part) {
        next = child;
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node == this ? nullptr : node);
}

// Only unlinks; marking dirty and telling the world are left to the caller.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refuses a cycle, and also parenting to itself, since IsChildOf is true for the transform
  // itself.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("cannot make \"" + parent->name() + "\" the parent of its own ancestor \"" + name() + "\"");
    return;
  }
  // Read while the old parent is still linked, as world values are computed through it.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    if (gameObject()->sceneHandle() != parent->gameObject()->sceneHandle()) {
      // A child belongs to its parent's scene.
      std::vector<Transform*> stack{this};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->sceneHandle_ = parent->gameObject()->sceneHandle_;
        for (Transform* c : t->children_) stack.push_back(c);
      }
    }
  }
  if (worldPositionStays) {
    if (parent) {
      Vector3 ps = parent->lossyScale();
      // Divides the parent's scale out: a world scale of 6 under a parent of 3 becomes 2. An axis
      // the parent flattens to zero gets 0 instead of a division by zero.
      localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0};
      localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRot).normalized();
      MarkDirty();
      localPosition_ = parent->InverseTransformPoint(worldPos);
    } else {
      localScale_ = worldScale;
      localRotation_ = worldRot;
      localPosition_ = worldPos;
    }
  }
  // Needed in both modes: the branches above write fields directly, and with local values kept it
  // is the world values that change.
  MarkDirty();
  if (!gameObject()->isTemplate()) World::current().OnReparented(gameObject());
}

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  // Undoes translation, then rotation, then scale. With no rotation, position x = 10 and scale 2,
  // the point x = 14 maps to 2.
  Vector3 local = Quaternion::Inverse(rotation()) * (p - position());
  Vector3 s = lossyScale();
  return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 local = Quaternion::Inverse(rotation()) * v;
  Vector3 s = lossyScale();
  return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

void Transform::Translate(Vector3 delta, bool inWorldSpace) {
  // A local delta is rotated but not scaled, so the distance moved does not depend on the object's
  // scale.
  SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulers, bool inWorldSpace) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the left turns about world axes, on the right about the object's own axes.
  if (inWorldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::Rotate(Vector3 axis, float degrees, bool inWorldSpace) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (inWorldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Swings the offset from the pivot, then turns the object by the same amount: at (1,0,0), half a
  // turn about the y axis through the origin leads to (-1,0,0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace gc
