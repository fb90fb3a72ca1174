#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/VoiceId.h"
#include "engine/math/Vector3.h"

namespace gc {

// The AudioServer's record of one voice; only the server touches it.
struct AudioVoice {
  enum class State { Stopped, Playing, Paused };
  enum Warned : uint8_t { kVolume = 1, kPitch = 2, kDistance = 4, kBlend = 8, kTime = 16 };

  uint32_t generation = 1;
  bool alive = false;
  std::string label;

  ClipPtr clip;
  float volume = 1.0f;
  AudioGroup group = AudioGroup::Sound;
  float pitch = 1.0f;
  bool mute = false;
  bool loop = false;
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  Vector3 position;

  State state = State::Stopped;
  double time = 0.0;      // seconds into the clip
  double startAt = -1.0;  // a position set while stopped, where the next Play starts
  uint8_t warned = 0;     // settings already reported as out of range

  unsigned source = 0;  // OpenAL source while started (playing or paused), else 0

  // Fire-and-forget copies started by PlayOneShot follow their owner's settings.
  bool oneShot = false;
  VoiceId owner;
  float oneShotScale = 1.0f;
  uint64_t startSerial = 0;
  std::vector<uint32_t> oneShots;

  float length() const { return clip ? clip->length() : 0.0f; }
};

}  // namespace gc
