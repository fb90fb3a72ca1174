/*
 * Each frame copies the parent helicopter's engine force, held to 0..1, into the volume and pitch
 * of the audio source on this object.
 */
#include "game/vehicles/HeliSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/HeliController.h"

namespace gc {

GC_REFLECT(HeliSounds, Script) { type.Field("_heliEngineForceValue", &HeliSounds::_heliEngineForceValue); }

void HeliSounds::Awake() {
  Transform* parent = transform()->parent();
  _heli = parent ? parent->gameObject() : gameObject();
}

void HeliSounds::Update() {
  auto* heli = _heli ? _heli->GetComponent<HeliController>() : nullptr;
  auto* source = GetComponent<AudioSource>();
  if (!heli || !source) return;
  _heliEngineForceValue = Mathf::Clamp01(heli->GetEngineForceValue());
  source->SetVolume(_heliEngineForceValue);
  // The added 0.1 keeps the pitch above zero at rest; full force gives 1.1.
  source->SetPitch(_heliEngineForceValue + 0.1f);
}

}  // namespace gc
