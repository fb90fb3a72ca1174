/*
 * Turns rectangles, images, partial fills, nine-sliced pictures and text into one flat list of
 * triangles, cut into commands that share a texture and a clip. Most shapes come down to DrawQuad,
 * which has Begin pick or open a command and Triangle append to it; radial fills use the same two
 * steps directly. The clip in force is the top of a stack, read when Begin runs, so PushClip must
 * come before the drawing it limits. Vertices and commands pile up in drawing order until Clear.
 */
#include "engine/render/frame/Overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text/TextLayout.h"
#include "engine/render/resources/Vertex.h"

namespace gc {

namespace {
constexpr Rect kNoClip{0, 0, -1, -1};

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give a size of 0, not a negative one, which would read as kNoClip
  // and show everything.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a ray from the centre at `degrees` leaves the rectangle. Angles are measured as if
// the rectangle were square, so a quarter turn always fills a quarter of any rectangle.
Vector2 EdgePoint(Rect rect, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  Vector2 d{std::cos(r), std::sin(r)};
  // Stretches the larger component to exactly half a side. At 45 degrees both are 0.707, reach is
  // 0.707 and the point is the top right corner. The larger one is never below 0.707, so there is
  // no division by zero.
  float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {rect.center().x + d.x * reach * rect.width, rect.center().y + d.y * reach * rect.height};
}
}  // namespace

void Overlay::Clear() {
  vertices_.clear();
  commands_.clear();
  // An unmatched PushClip must not carry over into the next frame.
  clips_.clear();
}

// Stores the intersection already worked out, so a nested clip can only shrink and PopClip just
// drops the top. Spans 0 to 100 and 80 to 150 leave 80 to 100.
void Overlay::PushClip(Rect rect) { clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect)); }

void Overlay::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Overlay::Begin(const Texture* texture) {
  Rect clip = clips_.empty() ? kNoClip : clips_.back();
  if (!commands_.empty()) {
    OverlayCommand& last = commands_.back();
    if (last.texture == texture && last.clip == clip) return;
    // A command without triangles can be retargeted: no vertex was added since it was opened, so
    // its firstVertex still holds.
    if (last.vertexCount == 0) {
      last.texture = texture;
      last.clip = clip;
      return;
    }
  }
  commands_.push_back({texture, clip, static_cast<uint32_t>(vertices_.size()), 0});
}

void Overlay::Triangle(Vector2 a, Vector2 b, Vector2 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, uint32_t color) {
  // Pictures are uploaded top row first, so a bottom-left uv turns into v = 1 - v.
  vertices_.push_back({a, {uvA.x, 1.0f - uvA.y}, color});
  vertices_.push_back({b, {uvB.x, 1.0f - uvB.y}, color});
  vertices_.push_back({c, {uvC.x, 1.0f - uvC.y}, color});
  // Needs a command to count into, so Begin must have run first; on an empty list back() is
  // undefined.
  commands_.back().vertexCount += 3;
}

Vector2 Overlay::UvAt(Rect rect, Rect uv, Vector2 p) {
  float u = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
  float v = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void Overlay::DrawRect(Rect rect, Color color) { DrawImage(rect, nullptr, color); }

void Overlay::DrawImage(Rect rect, const Texture* texture, Color tint, Rect uv) {
  Vector2 corners[4] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
  DrawQuad(corners, texture, tint, uv);
}

void Overlay::DrawQuad(const Vector2 corners[4], const Texture* texture, Color tint, Rect uv) {
  if (tint.a <= 0.0f) return;
  Begin(texture);
  uint32_t color = Vertex::PackColor(tint);
  Vector2 t[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
  // Both triangles share the diagonal from corner 0 to corner 2, so corners out of order would
  // make the quad fold over itself.
  Triangle(corners[0], corners[1], corners[2], t[0], t[1], t[2], color);
  Triangle(corners[0], corners[2], corners[3], t[0], t[2], t[3], color);
}

void Overlay::DrawFilledImage(Rect rect, const Texture* texture, Color tint, const ImageFill& fill) {
  float amount = Mathf::Clamp01(fill.amount);
  if (amount <= 0.0f) return;
  Rect uv{0, 0, 1, 1};
  switch (fill.method) {
    case FillMethod::Horizontal: {
      // The picture is cropped, not squeezed. With x 10, width 200, amount 0.25 and origin 1, the
      // part starts at 160, is 50 wide and shows u from 0.75 to 1.
      float w = rect.width * amount;
      Rect part{fill.origin == 0 ? rect.x : rect.xMax() - w, rect.y, w, rect.height};
      DrawImage(part, texture, tint, {fill.origin == 0 ? 0.0f : 1.0f - amount, 0, amount, 1});
      return;
    }
    case FillMethod::Vertical: {
      float h = rect.height * amount;
      Rect part{rect.x, fill.origin == 0 ? rect.y : rect.yMax() - h, rect.width, h};
      DrawImage(part, texture, tint, {0, fill.origin == 0 ? 0.0f : 1.0f - amount, 1, amount});
      return;
    }
    case FillMethod::Radial360:
      // A full turn is just the rectangle, so two triangles do instead of a fan.
      if (amount >= 1.0f) {
        DrawImage(rect, texture, tint, uv);
        return;
      }
      RadialFill(rect, texture, uv, Vertex::PackColor(tint), fill);
      return;
  }
}

void Overlay::RadialFill(Rect rect, const Texture* texture, Rect uv, uint32_t color, const ImageFill& fill) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  static constexpr float kOriginDegrees[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  float start = kOriginDegrees[std::clamp(fill.origin, 0, 3)];
  // Angles grow counterclockwise, so a clockwise fill sweeps negative. From the top (90) a
  // clockwise quarter ends at 0, the right edge.
  float sweep = 360.0f * Mathf::Clamp01(fill.amount) * (fill.clockwise ? -1.0f : 1.0f);
  float end = start + sweep;
  // Fan steps, with the rectangle's corners as steps so every edge lies on the border.
  std::vector<float> angles{start, end};
  for (float base : {45.0f, 135.0f, 225.0f, 315.0f})
    for (float turn : {-720.0f, -360.0f, 0.0f, 360.0f}) {
      float a = base + turn;
      // Keeps corners strictly between start and end, whichever is larger; one lying on either end
      // would add an empty triangle. For 90 to 0 only 45 passes, giving two triangles. The extra
      // turns are needed because the sweep can reach from -450 to 540.
      if ((a - start) * (a - end) < 0.0f) angles.push_back(a);
    }
  std::sort(angles.begin(), angles.end());
  Begin(texture);
  Vector2 c = rect.center();
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vector2 a = EdgePoint(rect, angles[i]), b = EdgePoint(rect, angles[i + 1]);
    Triangle(c, a, b, UvAt(rect, uv, c), UvAt(rect, uv, a), UvAt(rect, uv, b), color);
  }
}

void Overlay::DrawSlicedImage(Rect rect, const Texture* texture, Color tint, SliceBorder border) {
  // Border fractions divide by the texture's size, so without one the picture is drawn whole.
  if (!texture || texture->width() == 0 || texture->height() == 0) {
    DrawImage(rect, texture, tint);
    return;
  }
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  // Borders shrink together when the rectangle is smaller than they are.
  float sx = std::min(1.0f, rect.width / std::max(1.0f, border.left + border.right));
  float sy = std::min(1.0f, rect.height / std::max(1.0f, border.bottom + border.top));
  // With borders 20 and 40 in a width of 30, sx is 0.5: the sides take 10 and 20 and the middle
  // column has no width.
  float xs[4] = {rect.x, rect.x + border.left * sx, rect.xMax() - border.right * sx, rect.xMax()};
  float ys[4] = {rect.y, rect.y + border.bottom * sy, rect.yMax() - border.top * sy, rect.yMax()};
  // Texture cuts use the unshrunk borders, so a shrunk corner still shows its whole part of the
  // picture. A left border of 16 in a 64 pixel texture cuts at 0.25.
  float us[4] = {0, border.left / tw, 1 - border.right / tw, 1};
  float vs[4] = {0, border.bottom / th, 1 - border.top / th, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.width <= 0.0f || part.height <= 0.0f) continue;
      DrawImage(part, texture, tint, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
    }
}

void Overlay::DrawText(Font& font, std::string_view text, Rect box, const TextStyle& style) {
  if (text.empty() || style.color.a <= 0.0f) return;
  std::vector<PlacedGlyph> glyphs = TextLayout::Layout(font, text, box, style);
  // Every glyph uses this one texture, so the whole text fits in a single command. The command
  // keeps the bare pointer and does not own the atlas.
  const Texture* atlas = font.atlas().get();
  for (const PlacedGlyph& g : glyphs) {
    // Glyph rectangles in the atlas count rows from the top; DrawImage wants them from the bottom.
    Rect uv{g.uv.x, 1.0f - g.uv.yMax(), g.uv.width, g.uv.height};
    DrawImage(g.rect, atlas, style.color, uv);
  }
}

}  // namespace gc
