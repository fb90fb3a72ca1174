/*
 * Turns parsed clip data into keyframe tracks and samples them at a given time. FromJson builds
 * and checks the tracks through the file-local readers and settles the clip's length. Playback
 * then takes two steps: WrapTime folds a running time into the clip's range, and SampleTrack looks
 * up each kind of key at that folded time. Sampling relies on the key order that loading enforces,
 * because keys are found by binary search.
 */
#include "engine/animation/ObjectClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationJson.h"
#include "engine/math/Mathf.h"

namespace gc {
namespace {

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <typename T>
int KeyAtOrBefore(const std::vector<ObjectClip::Key<T>>& keys, float time) {
  // Finds the first key later than time, so the one before it is the answer. With keys at 0, 1, 1
  // and 2 and time 1 that is index 2: of two keys at the same time the later one counts, which
  // makes an instant jump. An empty list gives -1.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ObjectClip::Key<T>& k) { return t < k.time; });
  return static_cast<int>(after - keys.begin()) - 1;
}

// Interpolation weight between key i and key i + 1.
template <typename T>
float Between(const std::vector<ObjectClip::Key<T>>& keys, int i, float time) {
  float span = keys[i + 1].time - keys[i].time;
  return span > 0.0f ? (time - keys[i].time) / span : 1.0f;
}

// Needs at least one key, since both ends read front() or back(). Times before the first key or
// after the last hold that key's value instead of extrapolating.
template <typename T, typename Lerp>
T Interpolate(const std::vector<ObjectClip::Key<T>>& keys, float time, Lerp lerp) {
  int i = KeyAtOrBefore(keys, time);
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys.back().value;
  return lerp(keys[i].value, keys[i + 1].value, Between(keys, i, time));
}

template <typename T, typename ReadValue>
std::vector<ObjectClip::Key<T>> ReadKeys(const AnimationJson& json, ReadValue readValue) {
  std::vector<ObjectClip::Key<T>> keys;
  size_t count = json.ArraySize();
  if (count == 0) json.Fail("needs at least one key");
  for (size_t i = 0; i < count; ++i) {
    AnimationJson key = json.At(i);
    if (key.ArraySize() != 2) key.Fail("expected [time, value]");
    float time = key.At(0).Float();
    if (time < 0.0f) key.At(0).Fail("negative key time");
    // Equal times are let through on purpose, as two keys at one time make a step; only going
    // backwards would break the binary search.
    if (!keys.empty() && time < keys.back().time) key.At(0).Fail("key times must not go back");
    keys.push_back({time, readValue(key.At(1))});
  }
  return keys;
}

// Relies on Fail not returning, as no value is returned after it.
ObjectClip::WrapMode ReadWrapMode(const AnimationJson& json) {
  std::string mode = json.String();
  if (mode == "once") return ObjectClip::WrapMode::Once;
  if (mode == "loop") return ObjectClip::WrapMode::Loop;
  if (mode == "pingPong") return ObjectClip::WrapMode::PingPong;
  if (mode == "clampForever") return ObjectClip::WrapMode::ClampForever;
  json.Fail("unknown wrap mode \"" + mode + "\" (once, loop, pingPong, clampForever)");
}

ObjectClip::Track ReadTrack(const AnimationJson& json) {
  json.ExpectObject({"path", "position", "rotation", "active"});
  ObjectClip::Track track;
  if (auto path = json.Find("path")) {
    if (!path->value().is_string()) path->Fail("expected a string");
    track.path = path->value().get<std::string>();
  }
  if (auto keys = json.Find("position"))
    track.position = ReadKeys<Vector3>(*keys, [](const AnimationJson& v) { return v.Vector(); });
  // Euler angles become quaternions here, once, so sampling blends orientations and not angles. A
  // turn of 270 degrees between two keys would go 90 degrees the other way; it needs a key in
  // between.
  if (auto keys = json.Find("rotation"))
    track.rotation = ReadKeys<Quaternion>(*keys, [](const AnimationJson& v) { return Quaternion::Euler(v.Vector()); });
  if (auto keys = json.Find("active"))
    track.active = ReadKeys<bool>(*keys, [](const AnimationJson& v) { return v.Bool(); });
  if (track.position.empty() && track.rotation.empty() && track.active.empty())
    json.Fail("a track needs position, rotation or active keys");
  return track;
}

template <typename T>
float LastKeyTime(const std::vector<ObjectClip::Key<T>>& keys) {
  return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

ObjectClip::ObjectClip(std::string name, std::vector<Track> tracks, float length, WrapMode wrapMode)
    : name_(std::move(name)), tracks_(std::move(tracks)), length_(length), wrapMode_(wrapMode) {}

ObjectClip ObjectClip::FromJson(const AnimationJson& json, std::string name) {
  json.ExpectObject({"length", "wrap", "tracks"});
  AnimationJson tracksJson = json["tracks"];
  std::vector<Track> tracks;
  float lastKey = 0.0f;
  for (size_t i = 0; i < tracksJson.ArraySize(); ++i) {
    Track track = ReadTrack(tracksJson.At(i));
    lastKey = std::max({lastKey, LastKeyTime(track.position), LastKeyTime(track.rotation), LastKeyTime(track.active)});
    tracks.push_back(std::move(track));
  }
  if (tracks.empty()) tracksJson.Fail("a clip needs at least one track");
  // Without a given length the clip ends at its latest key in any track. A single pose at time 0
  // therefore needs an explicit length, or the next check rejects it.
  float length = json.FloatOr("length", lastKey);
  if (length <= 0.0f) json.Fail("a clip needs a length above 0 (give \"length\" or keys after time 0)");
  WrapMode wrap = WrapMode::Once;
  if (auto mode = json.Find("wrap")) wrap = ReadWrapMode(*mode);
  return ObjectClip(std::move(name), std::move(tracks), length, wrap);
}

// For a 2 second clip, 3 seconds becomes 1 in both Loop and PingPong, while 5 seconds becomes 1 in
// either as well; at 2.5 they differ, giving 0.5 and 1.5. Once and ClampForever both hold the end,
// 2.
float ObjectClip::WrapTime(float seconds) const {
  switch (wrapMode_) {
    case WrapMode::Loop: return Mathf::Repeat(seconds, length_);
    case WrapMode::PingPong: return Mathf::PingPong(seconds, length_);
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
  }
  return Mathf::Clamp(seconds, 0.0f, length_);
}

ObjectClip::Sample ObjectClip::SampleTrack(size_t track, float clipTime) const {
  const Track& t = tracks_[track];
  Sample sample;
  if (!t.position.empty()) {
    sample.hasPosition = true;
    sample.position = Interpolate(t.position, clipTime, Vector3::LerpUnclamped);
  }
  if (!t.rotation.empty()) {
    sample.hasRotation = true;
    sample.rotation = Interpolate(t.rotation, clipTime, Quaternion::Slerp);
  }
  // Activation steps from key to key without blending. Before the first key, or with no active
  // keys, the index is -1 and hasActive stays false, so the object's own state is left alone.
  int active = KeyAtOrBefore(t.active, clipTime);
  if (active >= 0) {
    sample.hasActive = true;
    sample.active = t.active[active].value;
  }
  return sample;
}

}  // namespace gc
