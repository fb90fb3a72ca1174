/*
 * Copies an impact effect and reworks the copy's particle systems so that it plays once and then
 * removes itself.
 */
#include "game/combat/ImpactEffect.h"

#include "engine/render/components/ParticleSystem.h"
#include "engine/scene/Instantiate.h"

namespace gc {

GameObject* SpawnImpact(const ParticleSystem* effect, Vector3 point) {
  if (!effect) return nullptr;
  GameObject* copy = Instantiate(effect->gameObject(), point, effect->transform()->rotation());
  if (!copy) return nullptr;
  // Looping is switched off throughout, and the stop action is first cleared everywhere so that
  // only the root, set next, ends the copy.
  for (ParticleSystem* p : copy->GetComponentsInChildren<ParticleSystem>(true)) {
    p->loop = false;
    p->stopAction = ParticleStopAction::None;
  }
  if (auto* root = copy->GetComponent<ParticleSystem>()) root->stopAction = ParticleStopAction::Destroy;
  copy->SetActive(true);
  // Activation may already have started the effect, so it is played only if still idle.
  if (auto* root = copy->GetComponent<ParticleSystem>(); root && !root->isPlaying()) root->Play();
  return copy;
}

}  // namespace gc
