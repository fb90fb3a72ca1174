/*
 * Places timed effects, throws bodies and blackens renderers through free functions that keep no
 * state between calls.
 */
#include "game/actors/ExplosionSteps.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/Renderer.h"
#include "engine/scene/Instantiate.h"

namespace gc {

GameObject* SpawnEffect(GameObject* effect, Vector3 position, Quaternion rotation, float seconds) {
  if (!effect) return nullptr;
  GameObject* copy = Instantiate(effect, position, rotation);
  // The removal is set on the copy, so the pattern stays usable for the next blast.
  if (copy) Object::Destroy(copy, seconds);
  return copy;
}

void ThrowFrom(Rigidbody& body, float force, Vector3 centre, float radius, float upLift) {
  // As an impulse the push is divided by the body's mass, so a heavy body leaves slower than a
  // light one.
  body.AddExplosionForce(force, centre + Random::insideUnitSphere(), radius, upLift, ForceMode::Impulse);
}

void Blacken(GameObject* root, bool allMaterials) {
  if (!root) return;
  for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
    // Left empty unless all materials are wanted, which sends the next line to the first one.
    std::vector<Material*> burnt = allMaterials ? renderer->materials() : std::vector<Material*>{};
    if (burnt.empty()) burnt = {renderer->material()};  // a renderer without materials draws its default look
    for (Material* material : burnt)
      if (material) material->color = Color::black();
  }
}

}  // namespace gc
