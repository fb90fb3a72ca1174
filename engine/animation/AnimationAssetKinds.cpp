// The animation assets scene files name: "animator:NAME" (content/animators/NAME.json) and
// "objectclip:NAME" (content/animators/clips/NAME.json), both read through the shared library.
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationLoadError.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/core/Assets.h"

namespace gc {
namespace {

template <class T, class Load>
void RegisterKind(const std::string& prefix, Load load) {
  Assets::RegisterLoader<T>(prefix, [load](const std::string& name) {
    try {
      return std::const_pointer_cast<T>(load(AnimationLibrary::Shared(), name));
    } catch (const AnimationLoadError& e) {
      throw AssetError(e.what());  // the scene loader reports it with the object and field
    }
  });
}

}  // namespace

void RegisterAnimationAssetKinds() {
  RegisterKind<AnimatorController>("animator",
                                   [](AnimationLibrary& l, const std::string& n) { return l.Controller(n); });
  RegisterKind<ObjectClip>("objectclip", [](AnimationLibrary& l, const std::string& n) { return l.Clip(n); });
}
}  // namespace gc
