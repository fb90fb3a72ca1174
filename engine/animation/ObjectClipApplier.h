#pragma once
#include <vector>

#include "engine/animation/ObjectClip.h"
#include "engine/core/Ref.h"

namespace gc {

class Transform;

// Puts what object clips say onto the transforms below one root: local position, local rotation
// and activation of each track's object. Remembers which child each track found; a path that
// names no child is logged once per clip and path, and that track is skipped.
class ObjectClipApplier {
 public:
  void Apply(Transform* root, const ObjectClip& clip, float clipTime);
  // Forgets the children found so far (the root's hierarchy was rebuilt).
  void Forget() { bindings_.clear(); }

 private:
  struct Binding {
    const ObjectClip* clip;
    std::vector<Ref<Transform>> targets;
    std::vector<bool> missing;
  };
  Binding& BindingFor(const ObjectClip& clip);
  Transform* Target(Transform* root, Binding& binding, size_t track);

  std::vector<Binding> bindings_;
};

}  // namespace gc
