#include "engine/render/components/TextureScroller.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/render/components/Renderer.h"

namespace gc {

GC_REFLECT(TextureScroller, Script) { type.Field("speed", &TextureScroller::speed); }

void TextureScroller::Update() {
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  Material* m = renderer->material();
  m->mainTextureOffset += speed * Time::deltaTime();
  // Kept small so the offset never loses precision over a long session.
  m->mainTextureOffset.x -= Mathf::Floor(m->mainTextureOffset.x);
  m->mainTextureOffset.y -= Mathf::Floor(m->mainTextureOffset.y);
}

}  // namespace gc
