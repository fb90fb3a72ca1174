// Render: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/render/RenderRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/core/CoreRegistration.h"

namespace gc {

void RegisterRenderTypes() {
  RegisterCoreTypes();
  GC_REGISTER(Camera);
  GC_REGISTER(CharacterModel);
  GC_REGISTER(Light);
  GC_REGISTER(MeshFilter);
  GC_REGISTER(MeshRenderer);
  GC_REGISTER(ParticleSystem);
  GC_REGISTER(RenderSettings);
  GC_REGISTER(Renderer);
  GC_REGISTER(TextureScroller);
  RegisterRenderAssetKinds();
}

}  // namespace gc
