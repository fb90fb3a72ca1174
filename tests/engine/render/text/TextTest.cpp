/*
 * Tests text from bytes to pixels. Decoding is checked on plain strings, layout on the rectangles
 * of the placed glyphs, and drawing on the brightness of a rendered frame. The layout tests share
 * one font and a style that each test changes before calling Layout, so a setting stays in force
 * for the later calls of the same test. The pixel tests queue text on the scene's overlay first
 * and then draw the frame.
 */
#include <gtest/gtest.h>

#include "engine/render/text/TextLayout.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

// A broken byte costs one U+FFFD and decoding resumes at the next byte: in E2 28 A1 78 the lead
// byte is replaced, 28 survives as an opening bracket, the stray A1 is replaced and x is kept.
TEST(TextLayoutTest, Utf8DecodesWholeCharactersAndReplacesBrokenBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  } cases[] = {
      {"Gang", U"Gang"},
      {"caf\xC3\xA9", U"caf\u00E9"},
      {"\xE2\x82\xAC 5", U"\u20AC 5"},
      {"\xF0\x9F\x92\xB0", U"\U0001F4B0"},
      {"a\xC3", U"a\uFFFD"},                 // cut short at the end
      {"\xE2\x28\xA1x", U"\uFFFD(\uFFFDx"},  // a continuation byte missing
      {"\xFF!", U"\uFFFD!"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextLayout::DecodeUtf8(c.text), c.expected) << c.text;
}

class TextBoxTest : public ::testing::Test {
 protected:
  Font& font = *Font::Default();
  TextStyle style;
  // Lines told apart by the heights of the glyphs' middles.
  int LineCount(const std::vector<PlacedGlyph>& glyphs) {
    // Glyphs of one line differ in height, a comma sitting lower than a capital, so middles closer
    // than 0.6 of a line height count as the same line, while the next line is a full line height
    // away.
    float tolerance = font.LineHeight(style.fontSize) * 0.6f;
    std::vector<float> middles;
    for (const PlacedGlyph& g : glyphs) {
      bool known = false;
      for (float m : middles) known = known || std::fabs(m - g.rect.center().y) < tolerance;
      if (!known) middles.push_back(g.rect.center().y);
    }
    return static_cast<int>(middles.size());
  }
};

TEST_F(TextBoxTest, WrapsAtSpacesToStayInsideTheBox) {
  ASSERT_FALSE(font.isPlaceholder());
  style.fontSize = 16;
  Rect box{0, 0, 120, 200};
  std::string text = "Mission complete, the cash is yours";
  auto glyphs = TextLayout::Layout(font, text, box, style);
  EXPECT_GE(LineCount(glyphs), 3);
  for (const PlacedGlyph& g : glyphs) EXPECT_LE(g.rect.xMax(), box.xMax() + 1.0f);

  // With wrapping off only a newline starts a new line, even where the text is wider than the box.
  style.wrap = false;
  EXPECT_EQ(LineCount(TextLayout::Layout(font, text, box, style)), 1);
  EXPECT_EQ(LineCount(TextLayout::Layout(font, "one\ntwo", box, style)), 2);
}

TEST_F(TextBoxTest, AlignmentPlacesTheLineInTheBox) {
  style.fontSize = 20;
  Rect box{100, 100, 400, 200};
  // Returns the smallest rectangle round all glyphs of the word; it needs at least one glyph,
  // since it starts from the first. It also leaves the anchor set in the shared style.
  auto extent = [&](TextAnchor anchor) {
    style.alignment = anchor;
    auto glyphs = TextLayout::Layout(font, "Play", box, style);
    Rect r{glyphs.front().rect.x, glyphs.front().rect.y, 0, 0};
    float x1 = r.x, y1 = r.y;
    for (const PlacedGlyph& g : glyphs) {
      r.x = std::min(r.x, g.rect.x);
      r.y = std::min(r.y, g.rect.y);
      x1 = std::max(x1, g.rect.xMax());
      y1 = std::max(y1, g.rect.yMax());
    }
    return Rect{r.x, r.y, x1 - r.x, y1 - r.y};
  };
  Rect upperLeft = extent(TextAnchor::UpperLeft);
  EXPECT_NEAR(upperLeft.x, box.x, 3.0f);
  // Layout has y pointing up, so the top of the box is yMax and the lower anchor is compared with
  // y.
  EXPECT_NEAR(upperLeft.yMax(), box.yMax(), 8.0f);
  Rect middle = extent(TextAnchor::MiddleCenter);
  EXPECT_NEAR(middle.center().x, box.center().x, 2.0f);
  EXPECT_NEAR(middle.center().y, box.center().y, 6.0f);
  Rect lowerRight = extent(TextAnchor::LowerRight);
  EXPECT_NEAR(lowerRight.xMax(), box.xMax(), 3.0f);
  EXPECT_NEAR(lowerRight.y, box.y, 8.0f);
}

class TextPixelTest : public RenderFixture {
 protected:
  // Counts whole pixels from the box's lower edges up to, but not including, its upper ones; a
  // pixel is bright above half brightness.
  int BrightPixelsIn(const Image& frame, Rect box) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x)
        n += Brightness(At(frame, x, y)) > 0.5f;
    return n;
  }
};

TEST_F(TextPixelTest, Utf8TextLeavesGlyphPixelsInsideItsBoxOnly) {
  TextStyle style;
  style.fontSize = 18;
  style.color = Color::white();
  Rect box{10, 60, 140, 40};
  scene.overlay.DrawText(*Font::Default(), "G\xC3\xA4ng \xE2\x82\xAC 50", box, style);
  Image frame = Draw();
  EXPECT_GT(BrightPixelsIn(frame, box), 60);
  // Rows 0 to 54 must stay dark; the five rows between them and the box at 60 are not checked.
  EXPECT_EQ(BrightPixelsIn(frame, {0, 0, kWidth, 55}), 0);
}

TEST_F(TextPixelTest, MissingFontDrawsBoxesAndSaysSo) {
  LogCapture log;
  // A failed load still returns a font object, so callers can draw with it and need no null check.
  auto font = Font::Load("/no/such/font.ttf");
  EXPECT_TRUE(font->isPlaceholder());
  EXPECT_EQ(log.Count("/no/such/font.ttf"), 1);
  TextStyle style;
  style.fontSize = 20;
  style.color = Color::white();
  Rect box{10, 40, 140, 40};
  scene.overlay.DrawText(*font, "Shop", box, style);
  // Asks for an average of 80 bright pixels for each of the four letters.
  EXPECT_GT(BrightPixelsIn(Draw(), box), 4 * 80);
}

}  // namespace
}  // namespace gc::test
