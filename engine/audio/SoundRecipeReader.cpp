/*
 * Turns a JSON object into a checked SoundRecipe, so the code that uses the recipe can rely on its
 * ranges. Load and ParseText obtain the JSON and hand it to Read, which fills the top level and
 * then each layer. Every object, nested ones included, is read through its own ObjectReader, which
 * notes the keys asked for. Finish compares those with the keys present, so it has to come after
 * the last read of that object. The first problem throws, and no partial recipe is returned.
 */
#include "engine/audio/SoundRecipeReader.h"

#include <cmath>
#include <initializer_list>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioContentError.h"
#include "engine/core/JsonFile.h"

namespace gc {
namespace {

using nlohmann::json;

// The longest clip a recipe may make: a minute of sound, about 10 MB of samples at most.
constexpr float kMaxClipSeconds = 60.0f;

// NaN is spelled out because a stream's text for it varies between platforms. Other values get the
// stream's default six significant digits, so the float limit 0.01f prints as 0.01 even after
// widening to double.
std::string FormatNumber(double v) {
  if (std::isnan(v)) return "NaN";
  std::ostringstream out;
  out << v;
  return out.str();
}

// Reads one JSON object, remembering its path for messages and which keys were read, so that a
// misspelt key is refused instead of silently ignored.
class ObjectReader {
 public:
  // The JSON value and the source name are held by reference and must outlive the reader; only the
  // path is its own copy.
  ObjectReader(const json& j, std::string path, const std::string& source)
      : j_(j), path_(std::move(path)), source_(source) {
    if (!j.is_object()) Fail(path_, std::string("expected an object, got ") + j.type_name());
  }

  [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
    throw AudioContentError(source_ + ": " + (path.empty() ? "(top level)" : path) + ": " + what);
  }
  std::string PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  const std::string& source() const { return source_; }

  const json* Find(const std::string& key) {
    // The key is recorded even when it is absent: asking for it is what makes it a known key for
    // Finish.
    read_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }

  float Number(const std::string& key, float fallback, float lo, float hi) {
    const json* v = Find(key);
    // The fallback is returned without a range check, so a caller may pass one outside [lo, hi],
    // as ReadLayer does with a length of 0.
    if (!v) return fallback;
    if (!v->is_number()) Fail(PathOf(key), std::string("expected a number, got ") + v->type_name());
    double d = v->get<double>();
    if (!std::isfinite(d)) Fail(PathOf(key), "expected a finite number, got " + FormatNumber(d));
    // The range is checked on the double, before narrowing, so a huge value is refused here and
    // never reaches the cast to float.
    if (d < lo || d > hi)
      Fail(PathOf(key), "must be in [" + FormatNumber(lo) + ", " + FormatNumber(hi) + "], got " + FormatNumber(d));
    return static_cast<float>(d);
  }

  int Integer(const std::string& key, int fallback, int lo, int hi) {
    const json* v = Find(key);
    // The test is on the JSON type, not the value, so 3.0 is refused where 3 is accepted. An
    // absent key passes through to Number, which supplies the fallback.
    if (v && !v->is_number_integer()) Fail(PathOf(key), std::string("expected an integer, got ") + v->dump());
    return static_cast<int>(Number(key, static_cast<float>(fallback), static_cast<float>(lo), static_cast<float>(hi)));
  }

  bool Bool(const std::string& key, bool fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(PathOf(key), std::string("expected true or false, got ") + v->type_name());
    return v->get<bool>();
  }

  std::string String(const std::string& key, const std::string& fallback) {
    const json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(PathOf(key), std::string("expected a string, got ") + v->type_name());
    return v->get<std::string>();
  }

  // One of `names`; returns its index.
  int Choice(const std::string& key, int fallback, std::initializer_list<const char*> names) {
    // The index follows the order of `names`. Callers that cast it to an enum must list the names
    // in the enum's order, and a fallback of -1 marks a key they go on to require.
    const json* v = Find(key);
    if (!v) return fallback;
    std::string text = String(key, "");
    int i = 0;
    std::string known;
    for (const char* name : names) {
      if (text == name) return i;
      // i++ counts the name and also tells whether it is the first, which gets no comma before it.
      known += (i++ ? ", " : "") + std::string(name);
    }
    Fail(PathOf(key), "unknown value '" + text + "' (known: " + known + ")");
  }

  // Refuses keys nobody read.
  void Finish(const std::string& what) const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!read_.count(it.key())) Fail(PathOf(it.key()), "unknown key for " + what);
  }

  const std::string& path() const { return path_; }

 private:
  const json& j_;
  std::string path_;
  const std::string& source_;
  std::set<std::string> read_;
};

Envelope ReadEnvelope(ObjectReader& r) {
  Envelope e;
  e.attack = r.Number("attack", 0.0f, 0.0f, 60.0f);
  e.decay = r.Number("decay", 0.0f, 0.0f, 60.0f);
  e.sustain = r.Number("sustain", 1.0f, 0.0f, 1.0f);
  e.release = r.Number("release", 0.0f, 0.0f, 60.0f);
  r.Finish("an envelope");
  return e;
}

FilterSettings ReadFilter(ObjectReader& r) {
  FilterSettings f;
  // An absent type gives -1 and falls to LowPass for a moment; the check below then refuses it, so
  // the filter type is never silently assumed.
  f.type = r.Choice("type", -1, {"lowpass", "highpass"}) == 1 ? FilterType::HighPass : FilterType::LowPass;
  if (!r.Find("type")) r.Fail(r.PathOf("type"), "missing (lowpass or highpass)");
  f.cutoff = r.Number("cutoff", 1000.0f, 10.0f, 24000.0f);
  // Without an end value the cutoff stays where it starts. The minimum of 10 Hz also keeps the
  // ratio in the exponential cutoff sweep finite and above zero.
  f.cutoffEnd = r.Number("cutoffEnd", f.cutoff, 10.0f, 24000.0f);
  r.Finish("a filter");
  return f;
}

Modulation ReadModulation(ObjectReader& r, float maxDepth) {
  Modulation m;
  m.rate = r.Number("rate", 0.0f, 0.0f, 1000.0f);
  m.depth = r.Number("depth", 0.0f, 0.0f, maxDepth);
  r.Finish("a modulation");
  return m;
}

Repeat ReadRepeat(ObjectReader& r) {
  Repeat rep;
  rep.count = r.Integer("count", 1, 1, 10000);
  rep.interval = r.Number("interval", 0.0f, 0.0f, 600.0f);
  rep.gainStep = r.Number("gainStep", 1.0f, 0.0f, 4.0f);
  r.Finish("a repeat");
  return rep;
}

// Note names as in "C4", "F#3", "Bb5": frequency in Hz, or 0 when the token is not a note.
float NoteFrequency(const std::string& token) {
  // Semitones above C, indexed by letter from A. Octave numbers change at C, so A and B are the
  // highest entries rather than the lowest.
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0.0f;
  int semitone = kSemitone[token[0] - 'A'];
  size_t at = 1;
  if (token[at] == '#')
    semitone++, at++;
  else if (token[at] == 'b')
    semitone--, at++;
  // Exactly one octave digit must remain. The length is tested first, so "C#", where `at` is
  // already past the end, is turned down before the digit is looked at.
  if (at + 1 != token.size() || token[at] < '0' || token[at] > '8') return 0.0f;
  // C4 gives 12 * (4 + 1) + 0 = 60 and A4 gives 69, the 440 Hz reference. Each 12 steps double the
  // frequency, so A5 at 81 is 880 Hz. A flat may cross the octave: Cb4 is 59, the same as B3.
  int midi = 12 * (token[at] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// "C4 E4 G4 - . C5": a note per token, "-" holds the previous one a step longer, "." rests a step.
std::vector<Note> ReadNotes(ObjectReader& r) {
  std::string text = r.String("notes", "");
  std::istringstream in(text);
  std::vector<Note> notes;
  std::string token;
  for (int index = 0; in >> token; ++index) {
    if (token == "-") {
      if (notes.empty()) r.Fail(r.PathOf("notes"), "'-' (hold) before any note");
      // A hold lengthens whatever came last, rests included: "C4 - . -" becomes a note of two
      // steps and a rest of two steps.
      notes.back().steps++;
    } else if (token == ".") {
      notes.push_back({0.0f, 1});
    } else {
      float f = NoteFrequency(token);
      // Rests were handled above, so a frequency of 0 can only mean a token that is not a note.
      // The index counts from 0 and includes holds and rests.
      if (f <= 0.0f) r.Fail(r.PathOf("notes"), "unknown note '" + token + "' (token " + std::to_string(index) + ")");
      notes.push_back({f, 1});
    }
  }
  if (notes.empty()) r.Fail(r.PathOf("notes"), "no notes");
  return notes;
}

template <typename ReadFn>
void ReadChild(ObjectReader& parent, const std::string& key, ReadFn read) {
  // An absent child leaves the caller's defaults untouched. A present one gets its own reader and
  // key set, so the `read` callback must finish that reader itself; the parent's Finish sees only
  // the child's key.
  if (const json* child = parent.Find(key)) {
    ObjectReader r(*child, parent.PathOf(key), parent.source());
    read(r);
  }
}

void ReadPitched(ObjectReader& r, SoundLayer& layer) {
  layer.wave = static_cast<Waveform>(r.Choice("wave", 0, {"sine", "square", "saw", "triangle"}));
  layer.duty = r.Number("duty", 0.5f, 0.01f, 0.99f);
  // Depth stays below 1 so that the frequency factor, 1 plus or minus depth, never reaches zero:
  // at 0.99 it runs from 0.01 to 1.99.
  ReadChild(r, "vibrato", [&](ObjectReader& c) { layer.vibrato = ReadModulation(c, 0.99f); });
}

SoundLayer ReadLayer(ObjectReader& r) {
  SoundLayer layer;
  layer.kind = static_cast<LayerKind>(r.Choice("kind", -1, {"tone", "notes", "noise"}));
  // This has to come before the switch: a missing kind was cast from -1 and matches no LayerKind.
  if (!r.Find("kind")) r.Fail(r.PathOf("kind"), "missing (tone, notes or noise)");
  layer.start = r.Number("start", 0.0f, 0.0f, 600.0f);
  layer.gain = r.Number("gain", 1.0f, 0.0f, 16.0f);
  layer.pan = r.Number("pan", 0.0f, -1.0f, 1.0f);
  ReadChild(r, "envelope", [&](ObjectReader& c) { layer.envelope = ReadEnvelope(c), layer.hasEnvelope = true; });
  ReadChild(r, "filter", [&](ObjectReader& c) { layer.filter = ReadFilter(c); });
  ReadChild(r, "tremolo", [&](ObjectReader& c) { layer.tremolo = ReadModulation(c, 1.0f); });
  ReadChild(r, "repeat", [&](ObjectReader& c) { layer.repeat = ReadRepeat(c); });
  switch (layer.kind) {
    case LayerKind::Tone:
      ReadPitched(r, layer);
      layer.length = r.Number("length", 0.0f, 0.001f, 600.0f);
      layer.frequency = r.Number("frequency", 440.0f, 1.0f, 20000.0f);
      // Without an end frequency the tone holds its pitch. The 1 Hz minimum on both ends keeps the
      // ratio used by an exponential sweep finite and above zero.
      layer.frequencyEnd = r.Number("frequencyEnd", layer.frequency, 1.0f, 20000.0f);
      layer.exponentialSweep = r.Choice("sweep", 0, {"exponential", "linear"}) == 0;
      break;
    case LayerKind::Notes: {
      ReadPitched(r, layer);
      layer.notes = ReadNotes(r);
      layer.step = r.Number("step", 0.125f, 0.005f, 10.0f);
      int steps = 0;
      for (const Note& n : layer.notes) steps += n.steps;
      // The length follows from the run: "C4 - ." at 0.125 s a step is 2 + 1 = 3 steps, or 0.375
      // s.
      layer.length = steps * layer.step;
      break;
    }
    case LayerKind::Noise:
      layer.length = r.Number("length", 0.0f, 0.001f, 600.0f);
      layer.color = static_cast<NoiseColor>(r.Choice("color", 0, {"white", "pink", "brown"}));
      break;
  }
  // For a notes layer the lookup is skipped, so "length" stays unread and Finish refuses it there;
  // its length comes from the notes alone.
  if (layer.kind != LayerKind::Notes && !r.Find("length")) r.Fail(r.PathOf("length"), "missing");
  // The names must stay in the order of LayerKind, which indexes them.
  static const char* kKindNames[] = {"a tone layer", "a notes layer", "a noise layer"};
  r.Finish(kKindNames[static_cast<int>(layer.kind)]);
  return layer;
}

}  // namespace

SoundRecipe SoundRecipeReader::Read(const json& j, const std::string& source, const std::string& name) {
  ObjectReader r(j, "", source);
  SoundRecipe recipe;
  recipe.name = name;
  // The text is dropped; reading it makes the key known to Finish and checks that it is a string.
  r.String("description", "");
  recipe.sampleRate = r.Integer("sampleRate", 44100, 8000, 96000);
  recipe.channels = r.Integer("channels", 1, 1, 2);
  recipe.length = r.Number("length", 0.0f, 0.0f, kMaxClipSeconds);
  recipe.peak = r.Number("peak", 0.8f, 0.0f, 1.0f);
  recipe.loop = r.Bool("loop", false);
  recipe.seed = static_cast<uint32_t>(r.Integer("seed", 1, 0, 1 << 30));
  const json* layers = r.Find("layers");
  if (!layers || !layers->is_array() || layers->empty()) r.Fail("layers", "expected a non-empty array of layers");
  for (size_t i = 0; i < layers->size(); ++i) {
    ObjectReader layer((*layers)[i], "layers[" + std::to_string(i) + "]", source);
    recipe.layers.push_back(ReadLayer(layer));
    // Fields that are in range one by one can still add up to far too much: 100 copies of a 1 s
    // layer, 1 s apart, span 99 + 1 = 100 s and are refused.
    float span = recipe.LayerSpan(recipe.layers.back());
    if (span > kMaxClipSeconds)
      r.Fail(layer.path(), "lasts " + FormatNumber(span) + " s with its start and repeats; a clip holds at most " +
                               FormatNumber(kMaxClipSeconds) + " s of sound");
  }
  r.Finish("a sound recipe");
  if (recipe.length <= 0.0f && recipe.LayersLength() <= 0.0f) r.Fail("length", "the sound has no length");
  return recipe;
}

SoundRecipe SoundRecipeReader::ParseText(const std::string& text, const std::string& source, const std::string& name) {
  // Parse errors are rethrown as AudioContentError, so callers have one type to catch for bad text
  // and bad values alike.
  try {
    return Read(ParseJson(text, source), source, name);
  } catch (const JsonError& e) {  // syntax errors, numbers too large for a double, too deep or too large
    throw AudioContentError(e.what());
  }
}

SoundRecipe SoundRecipeReader::Load(const std::string& path, const std::string& name) {
  try {
    return Read(ReadJsonFile(path), path, name);
  } catch (const JsonError& e) {
    throw AudioContentError(e.what());
  }
}

}  // namespace gc
