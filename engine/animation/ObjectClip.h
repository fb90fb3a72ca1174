#pragma once
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace gc {

class AnimationJson;

// A keyframed clip that moves objects rather than a character's bones: local position, local
// rotation and activation of the animated object ("" path) or of a child named by its path
// ("Frame/LeftDoor"). Used for doors, walking bosses, running prisoners and cut-scene cameras.
class ObjectClip {
 public:
  enum class WrapMode { Once, Loop, PingPong, ClampForever };

  template <typename T>
  struct Key {
    float time;
    T value;
  };

  struct Track {
    std::string path;
    std::vector<Key<Vector3>> position;
    std::vector<Key<Quaternion>> rotation;
    std::vector<Key<bool>> active;
  };

  // What one track says at one time. Activation is only given from its first key on.
  struct Sample {
    bool hasPosition = false;
    bool hasRotation = false;
    bool hasActive = false;
    Vector3 position;
    Quaternion rotation;
    bool active = true;
  };

  ObjectClip(std::string name, std::vector<Track> tracks, float length, WrapMode wrapMode);

  // Reads a clip: {"length", "wrap": "once|loop|pingPong|clampForever", "tracks": [{"path",
  // "position": [[t, [x,y,z]], ...], "rotation": [[t, [pitch,yaw,roll]], ...], "active": [[t, bool]]}]}.
  // Keys must be in time order. Rotations are Euler degrees; neighbouring keys turn the short way.
  static ObjectClip FromJson(const AnimationJson& json, std::string name);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  const std::vector<Track>& tracks() const { return tracks_; }

  // Maps a play time in seconds onto the clip by its wrap mode.
  float WrapTime(float seconds) const;
  // Samples a track at a clip time in [0, length] (use WrapTime first).
  Sample SampleTrack(size_t track, float clipTime) const;

 private:
  std::string name_;
  std::vector<Track> tracks_;
  float length_;
  WrapMode wrapMode_;
};

}  // namespace gc
