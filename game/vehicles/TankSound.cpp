/*
 * Sets the engine sound's pitch each frame from the speed of a rigid body.
 */
#include "game/vehicles/TankSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody.h"

namespace gc {

GC_REFLECT(TankSound, Script) {
  type.Field("rb", &TankSound::rb)
      .Field("minPitch", &TankSound::minPitch)
      .Field("maxPitch", &TankSound::maxPitch)
      .Field("minVelocity", &TankSound::minVelocity)
      .Field("maxVelocity", &TankSound::maxVelocity);
}

void TankSound::Awake() {
  myAudio = GetComponent<AudioSource>();
  // A body set in the scene takes precedence over the search.
  if (!rb) rb = GetComponentInParent<Rigidbody>();
}

float TankSound::PitchAt(float speed) const {
  // With the defaults, 5 m/s gives 0.6 + 5 * 0.8 / 10 = 1.0. The two velocities must differ, as
  // their difference is the divisor.
  return minPitch + (speed - minVelocity) * (maxPitch - minPitch) / (maxVelocity - minVelocity);
}

void TankSound::Update() {
  if (!rb || !myAudio) return;
  myAudio->SetPitch(PitchAt(rb->velocity().magnitude()));
}

}  // namespace gc
