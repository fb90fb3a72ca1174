#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/frame/Overlay.h"

namespace gc::ui {

// A picture, or a part of one, that images show. Scene text "sprite:NAME" loads
// content/sprites/NAME.png, or content/sprites/NAME.json:
//   { "texture": "sprites/icons.png", "rect": [x, y, w, h], "border": [l, b, r, t] }
//   { "color": "#ff0000" }   (a plain colour, for interfaces drawn without pictures)
// rect and border are in pixels of the picture from its lower-left corner. The picture itself is
// read when the sprite is first drawn, so headless runs never decode it.
class Sprite {
 public:
  std::string name;
  std::string texturePath;  // absolute path of the picture; empty for a plain colour
  Rect rect{0, 0, 0, 0};    // pixels of the picture; width 0 = the whole picture
  SliceBorder border;
  Color color = Color::white();

  // Reads a sprite by name from content/sprites/; throws AssetError naming the file.
  static std::shared_ptr<Sprite> Load(const std::string& name);
  // A plain-colour sprite made by code.
  static std::shared_ptr<Sprite> Solid(const std::string& name, Color color);
};

}  // namespace gc::ui
