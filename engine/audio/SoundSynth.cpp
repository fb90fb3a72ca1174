/*
 * Renders each layer of a recipe to mono floats, mixes them into one buffer, then scales the sum
 * to the recipe's peak and converts it to 16 bits. LayerRenderer makes the waveform or noise with
 * its envelope, then filters it and applies tremolo; MixCopies places the repeats, with gain and
 * pan. For a loop, pitches and wobble rates are first adjusted to the loop length, and a layer
 * that fills the loop is rendered too long and faded by FadeSeam. Levels may go beyond 1 on the
 * way, since only the finished mix is normalised.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"

namespace gc {
namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

// A small deterministic noise source, so a recipe always sounds the same.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    // The shifts and xors in White map 0 to 0, so a zero state would give the same value forever.
    if (state_ == 0) state_ = 1;
  }
  float White() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1 to 1: 2^31 lands on 0.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  // Paul Kellet's economy pink filter.
  float Pink() {
    float w = White();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
  }
  float Brown() {
    // A running sum of white noise that leaks: dividing by 1.02 pulls it back, so with inputs up
    // to 1 it cannot drift beyond 1, because (1 + 0.02) / 1.02 = 1.
    brown_ = (brown_ + 0.02f * White()) / 1.02f;
    return brown_ * 3.5f;
  }

 private:
  uint32_t state_;
  float b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

// Phase counts cycles and must lie in [0, 1), which the callers keep by subtracting its floor. The
// triangle starts at -1, peaks at 0.5 and is back at 0 at 0.75.
float Wave(Waveform wave, float phase, float duty) {
  switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Square: return phase < duty ? 1.0f : -1.0f;
    case Waveform::Saw: return 2.0f * phase - 1.0f;
    case Waveform::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
  }
  return 0.0f;
}

// Level of an envelope at time t of a sound `length` seconds long.
float EnvelopeLevel(const Envelope& e, float t, float length) {
  float level;
  // An attack or decay of 0 makes its test false, so neither division can be by zero. With attack
  // 0.1, decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75.
  if (t < e.attack)
    level = t / e.attack;
  else if (t < e.attack + e.decay)
    level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
  else
    level = e.sustain;
  // The release is counted back from the end and multiplies the level, so it may overlap the
  // attack or decay of a short sound.
  if (e.release > 0.0f) level *= Mathf::Clamp01((length - t) / e.release);
  return level;
}

float Sweep(float from, float to, float u, bool exponential) {
  // Exponential moves by equal ratios, which the ear hears as even steps: from 100 to 400 the
  // midpoint is 200, against 250 for linear.
  return exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
}

// A frequency that completes whole cycles over a loop, so the loop point does not click.
float SnapToLoop(float frequency, float loopLength) {
  // Over 0.5 s, 440.3 Hz makes 220.15 cycles, which round to 220 and give 440 Hz. Slow rates get
  // at least one cycle instead of rounding to none, while 0 stays 0 and means no wobble.
  return frequency > 0.0f ? std::max(1.0f, std::round(frequency * loopLength)) / loopLength : frequency;
}

class LayerRenderer {
 public:
  LayerRenderer(const SoundLayer& layer, int rate, uint32_t seed) : layer_(layer), rate_(rate), noise_(seed) {}

  std::vector<float> Render() {
    std::vector<float> out(static_cast<size_t>(std::lround(layer_.length * rate_)));
    switch (layer_.kind) {
      case LayerKind::Tone: RenderTone(out); break;
      case LayerKind::Notes: RenderNotes(out); break;
      case LayerKind::Noise: RenderNoise(out); break;
    }
    ApplyFilter(out);
    ApplyTremolo(out);
    return out;
  }

 private:
  float Vibrato(float t) const { return 1.0f + layer_.vibrato.depth * std::sin(kTwoPi * layer_.vibrato.rate * t); }

  void RenderTone(std::vector<float>& out) {
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / rate_;
      float f = Sweep(layer_.frequency, layer_.frequencyEnd, t / layer_.length, layer_.exponentialSweep) * Vibrato(t);
      float env = layer_.hasEnvelope ? EnvelopeLevel(layer_.envelope, t, layer_.length) : 1.0f;
      out[i] = Wave(layer_.wave, phase, layer_.duty) * env;
      // Phase is accumulated from the current frequency rather than computed from t, so sweeps and
      // vibrato bend the pitch without jumps in the wave.
      phase += f / rate_;
      phase -= std::floor(phase);
    }
  }

  void RenderNotes(std::vector<float>& out) {
    // Without an envelope, notes still get a few milliseconds of fade so they do not click.
    Envelope env = layer_.hasEnvelope ? layer_.envelope : Envelope{0.004f, 0.0f, 1.0f, 0.015f};
    size_t at = 0;
    for (const Note& note : layer_.notes) {
      float noteLength = note.steps * layer_.step;
      // Each note rounds its own frame count, and the sum can exceed the buffer. At 44100 Hz a
      // 0.125 s note is 5512.5 frames, rounded to 5513; two need 11026 of the 11025 available, so
      // the second gets 5512.
      size_t frames = std::min(out.size() - at, static_cast<size_t>(std::lround(noteLength * rate_)));
      float phase = 0.0f;
      // A rest skips the loop and leaves the buffer's zeros, but still advances `at` below.
      for (size_t i = 0; note.frequency > 0.0f && i < frames; ++i) {
        float t = static_cast<float>(i) / rate_;
        out[at + i] = Wave(layer_.wave, phase, layer_.duty) * EnvelopeLevel(env, t, noteLength);
        // Vibrato runs on the time of the whole run, so the wobble carries on across notes while
        // phase and envelope restart.
        phase += note.frequency * Vibrato(static_cast<float>(at + i) / rate_) / rate_;
        phase -= std::floor(phase);
      }
      at += frames;
    }
  }

  void RenderNoise(std::vector<float>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / rate_;
      float s = layer_.color == NoiseColor::White  ? noise_.White()
                : layer_.color == NoiseColor::Pink ? noise_.Pink()
                                                   : noise_.Brown();
      out[i] = s * (layer_.hasEnvelope ? EnvelopeLevel(layer_.envelope, t, layer_.length) : 1.0f);
    }
  }

  void ApplyFilter(std::vector<float>& out) const {
    const FilterSettings& f = layer_.filter;
    if (f.type == FilterType::None) return;
    float low = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      float cutoff = Sweep(f.cutoff, f.cutoffEnd, static_cast<float>(i) / out.size(), true);
      // The share of the gap to the input that `low` closes per sample, about 0.13 for 1000 Hz at
      // 44100 Hz. The cutoff is held below half the sample rate; the high-pass output is the input
      // minus `low`.
      float a = 1.0f - std::exp(-kTwoPi * std::min(cutoff, 0.45f * rate_) / rate_);
      low += a * (out[i] - low);
      out[i] = f.type == FilterType::LowPass ? low : out[i] - low;
    }
  }

  void ApplyTremolo(std::vector<float>& out) const {
    const Modulation& m = layer_.tremolo;
    if (m.depth <= 0.0f) return;
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / rate_;
      // The gain starts at 1 and dips to 1 - depth halfway through each cycle, so tremolo only
      // ever lowers the level.
      out[i] *= 1.0f - m.depth * (0.5f - 0.5f * std::cos(kTwoPi * m.rate * t));
    }
  }

  const SoundLayer& layer_;
  int rate_;
  NoiseSource noise_;
};

// Loops keep their tones and wobbles on whole cycles of the loop.
SoundLayer ForLoop(SoundLayer layer, float loopLength) {
  // Only a steady tone is snapped; a sweep has no single frequency to fit to the loop.
  if (layer.kind == LayerKind::Tone && layer.frequency == layer.frequencyEnd)
    layer.frequency = layer.frequencyEnd = SnapToLoop(layer.frequency, loopLength);
  layer.vibrato.rate = SnapToLoop(layer.vibrato.rate, loopLength);
  layer.tremolo.rate = SnapToLoop(layer.tremolo.rate, loopLength);
  return layer;
}

// A layer that fills a whole loop is rendered a little past the loop's end; that overhang wraps
// onto the start, fading in the start underneath it, so the seam carries on smoothly (filters and
// noise have no seam of their own to match). Noise is uncorrelated, so it keeps its power across
// the fade; tones match themselves, so they fade linearly.
bool FillsTheLoop(const SoundLayer& layer, float loopLength) {
  return layer.start == 0.0f && layer.repeat.count == 1 && layer.length >= loopLength - 1e-4f;
}

void FadeSeam(std::vector<float>& mono, size_t loopFrames, size_t fadeFrames, bool keepPower) {
  for (size_t i = 0; i < fadeFrames && loopFrames + i < mono.size(); ++i) {
    float w = static_cast<float>(i) / fadeFrames;
    float in = keepPower ? std::sin(w * Mathf::PI * 0.5f) : w;
    float out = keepPower ? std::cos(w * Mathf::PI * 0.5f) : 1.0f - w;
    // At i = 0 the start is silent and the overhang is at full level, so once wrapped, the loop's
    // first sample is the one rendered right after its last. Sine and cosine keep the sum of
    // squares at 1; the linear weights themselves add up to 1.
    mono[i] *= in;
    mono[loopFrames + i] *= out;
  }
}

void MixCopies(const SoundRecipe& recipe, const SoundLayer& layer, const std::vector<float>& mono,
               std::vector<float>& mix, size_t frames) {
  // Pan -1 to 1 becomes an angle from 0 to a quarter turn, which keeps the total power constant:
  // the centre gives about 0.707 on both sides, and full left gives 1 and 0. Mono mixes ignore it.
  float angle = (layer.pan + 1.0f) * Mathf::PI * 0.25f;
  float pans[2] = {std::cos(angle), std::sin(angle)};
  float gain = layer.gain;
  for (int copy = 0; copy < layer.repeat.count; ++copy, gain *= layer.repeat.gainStep) {
    size_t offset = static_cast<size_t>(std::lround((layer.start + copy * layer.repeat.interval) * recipe.sampleRate));
    for (size_t i = 0; i < mono.size(); ++i) {
      size_t at = offset + i;
      if (at >= frames) {
        // A one-shot is cut at the clip's end, while a loop wraps. The modulo also covers copies
        // that start several loops later, and it is what lays FadeSeam's overhang over the start.
        if (!recipe.loop) break;
        at %= frames;
      }
      if (recipe.channels == 1)
        mix[at] += mono[i] * gain;
      else
        for (int c = 0; c < 2; ++c) mix[at * 2 + c] += mono[i] * gain * pans[c];
    }
  }
}

}  // namespace

ClipPtr SoundSynth::Render(const SoundRecipe& recipe) {
  float length = recipe.length > 0.0f ? recipe.length : recipe.LayersLength();
  size_t frames = std::max<size_t>(1, static_cast<size_t>(std::lround(length * recipe.sampleRate)));
  std::vector<float> mix(frames * recipe.channels, 0.0f);
  // The crossfade lasts 50 ms, or a quarter of a loop shorter than 0.2 s.
  float seam = std::min(0.05f, length * 0.25f);
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    SoundLayer layer = recipe.loop ? ForLoop(recipe.layers[i], length) : recipe.layers[i];
    bool fillsLoop = recipe.loop && FillsTheLoop(layer, length);
    // Set before rendering so that the overhang exists for FadeSeam. It also trims a layer longer
    // than the loop to one loop plus the seam.
    if (fillsLoop) layer.length = length + seam;
    // The layer index goes into the seed, so two noise layers of one recipe do not play the same
    // sequence.
    std::vector<float> mono =
        LayerRenderer(layer, recipe.sampleRate, recipe.seed * 7919u + static_cast<uint32_t>(i)).Render();
    if (fillsLoop)
      FadeSeam(mono, frames, static_cast<size_t>(std::lround(seam * recipe.sampleRate)),
               layer.kind == LayerKind::Noise);
    MixCopies(recipe, layer, mono, mix, frames);
  }
  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  // A silent mix has no peak to divide by and stays silent.
  float scale = peak > 0.0f ? recipe.peak / peak : 0.0f;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(Mathf::Clamp(mix[i] * scale, -1.0f, 1.0f) * 32767.0f));
  return AudioClip::FromInt16(recipe.name, recipe.channels, recipe.sampleRate, std::move(pcm));
}

}  // namespace gc
