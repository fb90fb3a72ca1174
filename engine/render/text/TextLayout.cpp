/*
 * Turns UTF-8 text into placed glyph rectangles or a measured size. Both Layout and Measure decode
 * the text first and then share BreakLines, so they agree on the lines when given the same width
 * and style. Lines are index ranges into the decoded text, not copies, and glyph sizes come from
 * the Font, which may rasterise as a result.
 */
#include "engine/render/text/TextLayout.h"

namespace gc {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each step consumes at least one byte and adds one character, so the byte count is enough room.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation or an
    // invalid lead.
    int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. For C3 A9 the mask 0x1F leaves 3, and the next byte's
    // 0x29 makes 0xE9.
    char32_t cp = length == 1 ? c : c & (0xFF >> (length + 1));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if (!IsContinuation(next)) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      // Skips just one byte, so a valid character right after a broken sequence is still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

// Splits at newlines and, when wrapping, at the last space that fits, or inside a word that has
// none. With advances of 10 and maxWidth 35, "ab cd" breaks at 'c' (30 + 10 > 35) into [0, 2) and
// [3, 5), each 20 wide. Empty text still yields one line.
std::vector<TextLayout::Line> TextLayout::BreakLines(Font& font, const std::u32string& text, const TextStyle& style,
                                                     float maxWidth) {
  std::vector<Line> lines;
  size_t begin = 0, lastSpace = std::u32string::npos;
  float width = 0.0f, widthAtSpace = 0.0f;
  auto advanceOf = [&](size_t i) { return font.GetGlyph(text[i], style.fontSize).advance; };
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({begin, i, width});
      begin = i + 1;
      width = 0.0f;
      lastSpace = std::u32string::npos;
      continue;
    }
    float advance = advanceOf(i);
    // A space may hang over the edge without breaking the line. Requiring i > begin leaves at
    // least one character on a line, even if it is wider than maxWidth.
    if (style.wrap && c != U' ' && width + advance > maxWidth && i > begin) {
      if (lastSpace != std::u32string::npos) {
        lines.push_back({begin, lastSpace, widthAtSpace});
        begin = lastSpace + 1;
        width = 0.0f;
        // The characters after the space move to the new line, so their width is summed afresh.
        for (size_t k = begin; k < i; ++k) width += advanceOf(k);
      } else {
        lines.push_back({begin, i, width});
        begin = i;
        width = 0.0f;
      }
      lastSpace = std::u32string::npos;
    }
    if (c == U' ') {
      lastSpace = i;
      widthAtSpace = width;
    }
    width += advance;
  }
  lines.push_back({begin, text.size(), width});
  // Trailing spaces take no room when a line is placed.
  for (Line& line : lines)
    while (line.end > line.begin && text[line.end - 1] == U' ') {
      --line.end;
      line.width -= advanceOf(line.end);
    }
  return lines;
}

std::vector<PlacedGlyph> TextLayout::Layout(Font& font, std::string_view utf8, Rect box, const TextStyle& style) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<Line> lines = BreakLines(font, text, style, box.width);
  float lineHeight = font.LineHeight(style.fontSize) * style.lineSpacing;
  float ascender = font.Ascender(style.fontSize);
  float total = lineHeight * static_cast<float>(lines.size());
  // The alignment's value is read as a 3 by 3 grid: 5 gives column 2, right, and row 1, middle.
  int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
  // y grows upwards. For a box from 0 to 100 and 40 of text, the top is 100, 70 or 40.
  float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total * 0.5f : box.y + total;
  std::vector<PlacedGlyph> out;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    float x = column == 0 ? box.x : column == 1 ? box.center().x - line.width * 0.5f : box.xMax() - line.width;
    float baseline = top - ascender - lineHeight * static_cast<float>(l);
    for (size_t i = line.begin; i < line.end; ++i) {
      // The reference is used only before the next GetGlyph call, which could clear the cache.
      const Glyph& g = font.GetGlyph(text[i], style.fontSize);
      if (g.width > 0.0f && g.height > 0.0f)
        out.push_back({{x + g.bearingX, baseline + g.bearingY - g.height, g.width, g.height}, g.uv});
      x += g.advance;
    }
  }
  return out;
}

Vector2 TextLayout::Measure(Font& font, std::string_view utf8, const TextStyle& style, float maxWidth) {
  std::u32string text = DecodeUtf8(utf8);
  std::vector<Line> lines = BreakLines(font, text, style, maxWidth);
  float width = 0.0f;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, font.LineHeight(style.fontSize) * style.lineSpacing * static_cast<float>(lines.size())};
}

}  // namespace gc
