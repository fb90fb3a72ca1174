#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AudioSource;
class Rigidbody;

// The tank's engine note: its pitch rises in a straight line from `minPitch` at `minVelocity`
// to `maxPitch` at `maxVelocity` (m/s) and goes on beyond them; the sound source keeps it within
// what it can play and says so once.
class TankSound : public Script {
 public:
  Ref<Rigidbody> rb;
  float minPitch = 0.6f;
  float maxPitch = 1.4f;
  float minVelocity = 0.0f;
  float maxVelocity = 10.0f;
  Ref<AudioSource> myAudio;

  // The pitch for a speed, as the engine note asks for it.
  float PitchAt(float speed) const;

  void Awake() override;
  void Update() override;
};

}  // namespace gc
