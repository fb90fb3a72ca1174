#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/frame/Overlay.h"
#include "engine/render/text/TextStyle.h"

namespace gc {
class Texture;
}

namespace gc::ui {

class Sprite;

enum class UiDrawKind { Rect, Sprite, FilledSprite, SlicedSprite, Texture, Text };

// One thing the interface draws this frame, in pixels from the screen's lower-left corner.
struct UiDrawCommand {
  UiDrawKind kind = UiDrawKind::Rect;
  Rect rect;
  Color color = Color::white();      // tint, alpha already multiplied by canvas groups
  std::shared_ptr<Sprite> sprite;    // Sprite, FilledSprite, SlicedSprite
  std::string texturePath;           // Texture: a picture file, loaded when first drawn
  std::shared_ptr<Texture> texture;  // Texture made by code (wins over texturePath)
  Rect uv{0, 0, 1, 1};               // Texture: the part of the picture shown
  ImageFill fill;                    // FilledSprite
  std::string text;                  // Text: UTF-8
  std::string fontPath;              // Text: empty = the default font
  TextStyle textStyle;               // Text: size in pixels, colour, alignment, wrap
  bool clipped = false;
  Rect clip;  // when clipped: drawn only inside this rectangle
  int canvasSortingOrder = 0;
};

// What the graphics of a canvas pass down while the draw list is built.
struct UiDrawState {
  float alpha = 1.0f;       // canvas groups above, multiplied
  float pixelScale = 1.0f;  // pixels per canvas unit (font sizes scale with it)
  bool clipped = false;
  Rect clip;
  int canvasSortingOrder = 0;
};

// Every canvas's widgets of one frame in drawing order (later commands over earlier ones).
// The renderer's overlay consumes it through UiOverlayWriter; tests read it directly.
class UiDrawList {
 public:
  void Clear() { commands_.clear(); }
  UiDrawCommand& Add(UiDrawKind kind, Rect rect, Color color, const UiDrawState& state);
  const std::vector<UiDrawCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<UiDrawCommand> commands_;
};

}  // namespace gc::ui
