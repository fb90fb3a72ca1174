#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

class GameObject;
class Rigidbody;

// The steps every explosion of the game is made of: the air strike, the charges and the
// missiles share them, so a blast looks and throws the same wherever it happens.

// How long an explosion's effect stays before it is removed, in seconds.
inline constexpr float kBlastEffectSeconds = 2.0f;

// A copy of `effect` at the given place, removed after `seconds`; none without an effect.
GameObject* SpawnEffect(GameObject* effect, Vector3 position, Quaternion rotation, float seconds = kBlastEffectSeconds);

// Throws `body` with an impulse from a point within a metre of `centre` (so no two throws are
// alike), falling off to nothing at `radius`, lifted by `upLift`.
void ThrowFrom(Rigidbody& body, float force, Vector3 centre, float radius, float upLift);

// Burns what a blast caught: the main colour of the first material, or of every material when
// `allMaterials`, of each renderer on `root` and below it turns black.
void Blacken(GameObject* root, bool allMaterials);

}  // namespace gc
