/*
 * Finds the renderer once, then sets the offset from the absolute clock each frame, so no rounding
 * error builds up.
 */
#include "game/frontend/WindEffect.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/render/components/Renderer.h"

namespace gc {

GC_REFLECT(WindEffect, Script) { type.Field("scrollSpeed", &WindEffect::scrollSpeed); }

void WindEffect::Start() { rend = GetComponent<Renderer>(); }

void WindEffect::Update() {
  if (!rend) return;
  // At speed 0.5, 3 seconds give 1.5.
  rend->material()->SetTextureOffset("_MainTex", {0.0f, Time::time() * scrollSpeed});
}

}  // namespace gc
