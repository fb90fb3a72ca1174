#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextStyle.h"
#include "engine/render/resources/Texture.h"

namespace gc {

struct OverlayVertex {
  Vector2 position;  // pixels from the bottom left of the screen
  Vector2 uv;        // texture coordinates as uploaded: v = 0 is the picture's top row
  uint32_t color;
};

// A run of triangles with one texture and one clipping rectangle.
struct OverlayCommand {
  const Texture* texture = nullptr;  // null: plain colour
  Rect clip;                         // pixels; width < 0 means no clipping
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1.0f;
  int origin = 0;
  bool clockwise = true;
};

// Borders of a nine-sliced picture in pixels of the picture: left, bottom, right, top.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// The 2D layer drawn over every camera: the interface draws into it each frame and the
// renderer draws its triangles in order. Coordinates are pixels from the bottom left; texture
// rectangles are fractions of the picture from its bottom left.
class Overlay {
 public:
  void Clear();
  void DrawRect(Rect rect, Color color);
  void DrawImage(Rect rect, const Texture* texture, Color tint = Color::white(), Rect uv = {0, 0, 1, 1});
  void DrawFilledImage(Rect rect, const Texture* texture, Color tint, const ImageFill& fill);
  void DrawSlicedImage(Rect rect, const Texture* texture, Color tint, SliceBorder border);
  // Any four corners in order around the quad (bottom left, bottom right, top right, top left).
  void DrawQuad(const Vector2 corners[4], const Texture* texture, Color tint, Rect uv = {0, 0, 1, 1});
  void DrawText(Font& font, std::string_view text, Rect box, const TextStyle& style);

  // Clips what follows to `rect` inside the current clip, until the matching PopClip.
  void PushClip(Rect rect);
  void PopClip();

  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<OverlayCommand>& commands() const { return commands_; }
  bool empty() const { return vertices_.empty(); }

 private:
  void Begin(const Texture* texture);
  void Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, uint32_t color);
  // Maps a point of `rect` to the matching point of `uv` (both bottom-left based).
  static Vector2 UvAt(Rect rect, Rect uv, Vector2 p);
  void RadialFill(Rect rect, const Texture* texture, Rect uv, uint32_t color, const ImageFill& fill);

  std::vector<OverlayVertex> vertices_;
  std::vector<OverlayCommand> commands_;
  std::vector<Rect> clips_;
};

}  // namespace gc
