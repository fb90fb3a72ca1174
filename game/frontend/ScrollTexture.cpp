/*
 * Shifts the main texture of the object's Renderer each frame, and does nothing without one.
 */
#include "game/frontend/ScrollTexture.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/render/components/Renderer.h"

namespace gc {

GC_REFLECT(ScrollTexture, Script) { type.Field("scrollSpeed", &ScrollTexture::scrollSpeed); }

void ScrollTexture::Start() { rend = GetComponent<Renderer>(); }

void ScrollTexture::Update() {
  if (!rend) return;
  // Taken from the total time, not added up per frame: 10 seconds at 0.7 give 7.
  float t = Time::time() * scrollSpeed;
  rend->material()->SetTextureOffset("_MainTex", {t, t});
}

}  // namespace gc
