#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/ObjectClip.h"
#include "engine/animation/ObjectClipApplier.h"
#include "engine/core/Component.h"

namespace gc {

// The simple player of object clips ("objectclip:NAME" in scene files) for things that need no
// graph: a marker that pulses, a door that swings once. Play() starts the default clip from the
// beginning; a "once" clip stops at its end holding its last pose, other wrap modes go on.
class Animation : public Behaviour {
 public:
  std::shared_ptr<ObjectClip> clip;                // the default clip
  std::vector<std::shared_ptr<ObjectClip>> clips;  // more clips, played by name
  bool playAutomatically = true;                   // plays the default clip whenever it comes alive

  bool Play();
  bool Play(const std::string& clipName);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& clipName) const;
  const ObjectClip* GetClip(const std::string& clipName) const;
  float time() const { return time_; }  // seconds since the clip started

  // One step of the animation phase; the engine calls it, tests may too.
  void Evaluate(float deltaTime);

 protected:
  void InternalEnable() override;
  void InternalDisable() override;

 private:
  bool Begin(std::shared_ptr<const ObjectClip> clip);

  std::shared_ptr<const ObjectClip> playing_;
  float time_ = 0.0f;
  std::set<std::string> reportedMissing_;
  ObjectClipApplier applier_;
};

}  // namespace gc
