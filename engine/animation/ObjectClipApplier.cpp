/*
 * Samples each track of a clip and writes the result to the transform its path names under the
 * root. Lookups are kept per clip, not per root, so an applier used with another root needs Forget
 * first. Bindings hold plain clip pointers and compare them by address.
 */
#include "engine/animation/ObjectClipApplier.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace gc {
namespace {

void ReportMissingChild(const ObjectClip& clip, const Transform* root, const std::string& path) {
  static std::set<std::string> reported;
  // The set is shared by all appliers, so many objects playing the same clip give one warning per
  // path.
  if (!reported.insert(clip.name() + '\n' + path).second) return;
  Debug::LogWarning("Object clip \"" + clip.name() + "\": \"" + root->gameObject()->path() + "\" has no child \"" +
                    path + "\"");
}

}  // namespace

ObjectClipApplier::Binding& ObjectClipApplier::BindingFor(const ObjectClip& clip) {
  for (Binding& b : bindings_)
    if (b.clip == &clip) return b;
  size_t tracks = clip.tracks().size();
  bindings_.push_back({&clip, std::vector<Ref<Transform>>(tracks), std::vector<bool>(tracks, false)});
  return bindings_.back();
}

Transform* ObjectClipApplier::Target(Transform* root, Binding& binding, size_t track) {
  if (Transform* found = binding.targets[track].get()) return found;
  // A failed lookup is remembered too: a child added later is not found until Forget is called.
  if (binding.missing[track]) return nullptr;
  const std::string& path = binding.clip->tracks()[track].path;
  Transform* found = path.empty() ? root : root->Find(path);
  if (!found) {
    binding.missing[track] = true;
    ReportMissingChild(*binding.clip, root, path);
    return nullptr;
  }
  binding.targets[track] = found;
  return found;
}

void ObjectClipApplier::Apply(Transform* root, const ObjectClip& clip, float clipTime) {
  Binding& binding = BindingFor(clip);
  for (size_t i = 0; i < clip.tracks().size(); ++i) {
    Transform* target = Target(root, binding, i);
    if (!target) continue;
    ObjectClip::Sample s = clip.SampleTrack(i, clipTime);
    if (s.hasPosition) target->SetLocalPosition(s.position);
    if (s.hasRotation) target->SetLocalRotation(s.rotation);
    // SetActive is called only on a change, not on each frame the clip plays.
    if (s.hasActive && target->gameObject()->activeSelf() != s.active) target->gameObject()->SetActive(s.active);
  }
}

}  // namespace gc
