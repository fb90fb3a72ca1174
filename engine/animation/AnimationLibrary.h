#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ObjectClip.h"

namespace gc {

// Animator graphs and object clips by name, read once from a content folder and shared:
// "hero" is CONTENT/animators/hero.json, clip "door_open" is CONTENT/animators/clips/door_open.json.
// A refused file throws AnimationLoadError and is not cached, so a fixed file loads next time.
class AnimationLibrary {
 public:
  // An empty root follows the game's content folder (Content::Root()).
  explicit AnimationLibrary(std::string contentRoot = {});

  // The library over the game's own content folder.
  static AnimationLibrary& Shared();

  std::string contentRoot() const;
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);
  std::shared_ptr<const ObjectClip> Clip(const std::string& name);
  void Clear();

 private:
  std::string PathOf(const std::string& folder, const std::string& name) const;

  std::string contentRoot_;
  std::map<std::string, std::shared_ptr<const AnimatorController>> controllers_;
  std::map<std::string, std::shared_ptr<const ObjectClip>> clips_;
};

}  // namespace gc
