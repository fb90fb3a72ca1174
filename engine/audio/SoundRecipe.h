#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gc {

// How a sound is synthesised: layers of tones, note runs and noise mixed into one clip.
// Written as JSON in content/audio/NAME.json and read by SoundRecipeReader.

enum class Waveform { Sine, Square, Saw, Triangle };
enum class NoiseColor { White, Pink, Brown };
enum class LayerKind { Tone, Notes, Noise };
enum class FilterType { None, LowPass, HighPass };

// Attack, decay and release in seconds; sustain is a level in [0, 1].
struct Envelope {
  float attack = 0.0f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.0f;
};

// A one-pole filter whose cutoff moves from `cutoff` to `cutoffEnd` over the layer.
struct FilterSettings {
  FilterType type = FilterType::None;
  float cutoff = 1000.0f;
  float cutoffEnd = 1000.0f;
};

// Tremolo (amplitude) or vibrato (frequency) wobble: `rate` in Hz; `depth` a fraction.
struct Modulation {
  float rate = 0.0f;
  float depth = 0.0f;
};

// The layer is played `count` times, `interval` seconds apart, each copy `gainStep` times the last.
struct Repeat {
  int count = 1;
  float interval = 0.0f;
  float gainStep = 1.0f;
};

// One step of a note run: frequency in Hz (0 = rest) held for `steps` steps.
struct Note {
  float frequency = 0.0f;
  int steps = 1;
};

struct SoundLayer {
  LayerKind kind = LayerKind::Tone;
  float start = 0.0f;
  float length = 0.0f;
  float gain = 1.0f;
  float pan = 0.0f;  // -1 left .. +1 right; stereo recipes only
  // Tone and notes.
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;
  float frequencyEnd = 440.0f;
  bool exponentialSweep = true;
  float duty = 0.5f;  // square waves
  // Notes: each note gets its own envelope; the run lasts notes' steps times `step` seconds.
  std::vector<Note> notes;
  float step = 0.125f;
  // Noise.
  NoiseColor color = NoiseColor::White;
  Envelope envelope;
  bool hasEnvelope = false;
  FilterSettings filter;
  Modulation tremolo;
  Modulation vibrato;
  Repeat repeat;
};

struct SoundRecipe {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  float length = 0.0f;  // 0 = as long as the layers
  float peak = 0.8f;    // the clip is normalised to this peak level
  bool loop = false;    // seamless: what runs past the end wraps to the start
  uint32_t seed = 1;
  std::vector<SoundLayer> layers;

  // Seconds the layers fill, the clip's length when `length` is 0.
  float LayersLength() const;
  float LayerSpan(const SoundLayer& layer) const;
};

}  // namespace gc
