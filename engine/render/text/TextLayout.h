#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextStyle.h"

namespace gc {

// A glyph placed on the screen: pixels from the bottom left, uv in the font atlas.
struct PlacedGlyph {
  Rect rect;
  Rect uv;
};

// Lays UTF-8 text out in a box: whole characters, line breaks, word wrap and alignment.
class TextLayout {
 public:
  // Bytes that do not form a character become U+FFFD, never a split character.
  static std::u32string DecodeUtf8(std::string_view text);
  static std::vector<PlacedGlyph> Layout(Font& font, std::string_view text, Rect box, const TextStyle& style);
  // The size the text takes, wrapped at maxWidth when the style wraps.
  static Vector2 Measure(Font& font, std::string_view text, const TextStyle& style, float maxWidth);

 private:
  struct Line {
    size_t begin, end;  // code points
    float width;
  };
  static std::vector<Line> BreakLines(Font& font, const std::u32string& text, const TextStyle& style, float maxWidth);
};

}  // namespace gc
