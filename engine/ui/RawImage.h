#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace gc {
class Texture;
}

namespace gc::ui {

// A whole picture file (or a texture made by code) shown with a uv rectangle, which scripts move
// to scroll the picture. The picture is read when it is first drawn.
class RawImage final : public Graphic {
 public:
  // A picture under content/ ("textures/menu_bg.png") or an absolute path.
  std::string texture;
  Rect uvRect{0, 0, 1, 1};

  // A texture made by code; shown instead of the file while set.
  void SetTexture(std::shared_ptr<Texture> t) { textureObject_ = std::move(t); }
  const std::shared_ptr<Texture>& textureObject() const { return textureObject_; }

  void Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const override;

 private:
  std::shared_ptr<Texture> textureObject_;
};

}  // namespace gc::ui
