/*
 * Turns a plain asset name into a file path, reads the file on first request and hands the same
 * shared object to later callers. Controller passes Clip to the reader as its resolver, so loading
 * a graph also fills the clip cache.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimatorControllerReader.h"
#include "engine/core/Assets.h"

namespace gc {

AnimationLibrary::AnimationLibrary(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

AnimationLibrary& AnimationLibrary::Shared() {
  static AnimationLibrary library;
  return library;
}

std::string AnimationLibrary::contentRoot() const { return contentRoot_.empty() ? Content::Root() : contentRoot_; }

std::string AnimationLibrary::PathOf(const std::string& folder, const std::string& name) const {
  bool plain = !name.empty();
  // The cast matters because std::isalnum is undefined for negative char values. A name holding a
  // slash or a dot is refused, so the file asked for stays directly inside its folder.
  for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
  if (!plain)
    throw AnimationLoadError(folder + " name \"" + name + "\" is not a plain name (letters, digits, _ and -)");
  return contentRoot() + "/" + folder + "/" + name + ".json";
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& name) {
  auto it = controllers_.find(name);
  if (it != controllers_.end()) return it->second;
  auto controller = AnimatorControllerReader::ReadFile(PathOf("animators", name), name,
                                                       [this](const std::string& clip) { return Clip(clip); });
  // Reached only when reading succeeded, since a refusal throws first; clips loaded on the way
  // stay cached even then.
  controllers_.emplace(name, controller);
  return controller;
}

std::shared_ptr<const ObjectClip> AnimationLibrary::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  std::string file = PathOf("animators/clips", name);
  nlohmann::json json = ReadAnimationJsonFile(file);
  auto clip = std::make_shared<const ObjectClip>(ObjectClip::FromJson(AnimationJson(json, file), name));
  clips_.emplace(name, clip);
  return clip;
}

// Drops only the library's own references: holders of a controller or clip keep theirs, and the
// next request reads the file again.
void AnimationLibrary::Clear() {
  controllers_.clear();
  clips_.clear();
}

}  // namespace gc
