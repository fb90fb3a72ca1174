/*
 * Draws a texture through a uv rectangle, or a plain coloured rectangle when neither a path nor a
 * texture object is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Reflection.h"

namespace gc::ui {

void RawImage::Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const {
  if (texture.empty() && !textureObject_) {
    out.Add(UiDrawKind::Rect, screenRect, drawColor(), state);
    return;
  }
  UiDrawCommand& c = out.Add(UiDrawKind::Texture, screenRect, drawColor(), state);
  // Both sources go into the command.
  c.texturePath = texture;
  c.texture = textureObject_;
  c.uv = uvRect;
}

GC_REFLECT(RawImage, Graphic) { type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect); }

}  // namespace gc::ui
