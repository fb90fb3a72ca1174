#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

// Copies an object tree (a template or a live object) through the reflected fields of its
// components; references inside the tree point at the copy. The copy wakes in the active scene
// (or under `parent`) once it is complete.
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Keeps the original's local placement, under `parent` when given.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

template <class T>
T* Instantiate(T* original, Vector3 position, Quaternion rotation,
               Transform* parent = nullptr) requires(!std::is_same_v<T, GameObject>) {
  GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
  return copy ? copy->GetComponent<T>() : nullptr;
}

// The core of Instantiate without waking: builds the copy inside whatever scene is being built.
GameObject* CloneTree(GameObject* original, Transform* parent);

}  // namespace gc
