/*
 * Tests the values that images, sliders, labels and scroll areas keep when given input at or
 * beyond their limits, and how pointer input changes them. Pointer events go straight to the event
 * system, and the results are read without running a frame. Most cases reuse one widget, so a case
 * can depend on what the one before it left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, FillAmountIsClampedToZeroToOne) {
  auto* image = MakeImage("Bar", MakeCanvas()->gameObject(), {0, 0, 100, 10});
  // NaN fails every ordered comparison, so it needs a result of its own, here 0, while infinity
  // clamps to 1.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.7f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
  for (auto [given, kept] : cases) {
    image->SetFillAmount(given);
    EXPECT_EQ(image->fillAmount(), kept) << "given " << given;
  }
}

TEST_F(WidgetsTest, SliderClampsItsValueAndMovesItsFill) {
  Canvas* canvas = MakeCanvas();
  GameObject* go = Place("Volume", canvas->gameObject(), {100, 100, 200, 20});
  go->AddComponent<Image>();
  auto* slider = go->AddComponent<Slider>();
  auto* fill = RectTransform::Of(Place("Fill", go, {0, 0, 0, 0}));
  slider->fillRect = fill;
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  // The order matters: a NaN is ignored and the slider keeps its value, so the last case expects
  // the 13 left by 12.6 rounded.
  struct Case {
    bool whole;
    float given, kept;
  } cases[] = {{false, 15.5f, 15.5f}, {false, 5, 10},    {false, 99, 20},
               {true, 12.4f, 12},     {true, 12.6f, 13}, {false, NAN, 13}};
  for (const Case& c : cases) {
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.given);
    EXPECT_EQ(slider->value(), c.kept) << "given " << c.given << (c.whole ? " (whole numbers)" : "");
  }
  slider->SetValue(15);
  // 15 is halfway from 10 to 20, so the fill's right anchor is at 0.5.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f) << "the fill reaches the value";
  // A press along the slider sets the value there; bindings without an argument get it.
  slider->SetWholeNumbers(false);
  slider->onValueChanged.AddBinding(Create("Rx")->AddComponent<CallRecorder>()->gameObject(), "TakeFloat");
  // The slider covers x 100 to 300, so 250 is three quarters along: 10 + 0.75 x 10 = 17.5. Whole
  // numbers would have rounded that.
  Tap({250, 110});
  EXPECT_FLOAT_EQ(slider->value(), 17.5f);
  // std::to_string writes six decimals. A single entry also shows that the release at the same
  // point did not report the value again.
  EXPECT_EQ(GameObject::Find("Rx")->GetComponent<CallRecorder>()->calls,
            std::vector<std::string>{"TakeFloat(17.500000)"});
}

TEST_F(WidgetsTest, TextCountsAndGrowsByWholeCharacters) {
  struct Case {
    const char* text;
    size_t characters;
    const char* firstTwo;
  } cases[] = {
      {"", 0, ""},
      {"CASH", 4, "CA"},
      {"héros", 5, "hé"},
      {"日本語", 3, "日本"},
      {"\xF0\x9F\x94\xAB gun", 5, "\xF0\x9F\x94\xAB "},
      {"a\xE6\x97", 3, "a\xE6"},  // a cut-off character: each stray byte counts once
  };
  auto* label = Place("Label", MakeCanvas()->gameObject(), {0, 0, 100, 20})->AddComponent<Text>();
  for (const Case& c : cases) {
    label->SetText(c.text);
    EXPECT_EQ(label->characterCount(), c.characters) << c.text;
    EXPECT_EQ(Utf8::Left(c.text, 2), c.firstTwo) << c.text;
  }
  // Typing a text out one character a frame never shows half a character.
  std::string line = "¡Olé, 日本!";
  // Runs up to and including the full length, so both the empty and the complete text are checked.
  for (size_t n = 0; n <= Utf8::Length(line); ++n) EXPECT_TRUE(Utf8::IsValid(Utf8::Left(line, n))) << n;
  // Counts characters from 0, not bytes: the comma is 4, the space 5, and the two last letters
  // before the mark are 6 and 7.
  EXPECT_EQ(Utf8::CharAt(line, 7), "本");
  EXPECT_FALSE(Utf8::IsValid("a\xE6\x97"));
}

class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Canvas* canvas = MakeCanvas();
    GameObject* view = Place("Store", canvas->gameObject(), {100, 100, 400, 300});
    view->AddComponent<Image>();
    scroll = view->AddComponent<ScrollRect>();
    viewport = Place("Viewport", view, {0, 0, 400, 300});
    scroll->viewport = RectTransform::Of(viewport);
    scroll->vertical = false;
    // Both panels start at the viewport's left edge. It is 400 wide, so Guns can scroll by 1200 -
    // 400 = 800 and Hats by 800 - 400 = 400.
    guns = Panel("Guns", 1200);
    hats = Panel("Hats", 800);
    scroll->content = guns;
    // On the screen the item covers 120 to 220 both ways, so a press at 170, 170 hits it and one
    // at 300, 200 misses.
    item = MakeButton("Item", guns->gameObject(), {20, 20, 100, 100});
    item->onClick.AddListener([this] { ++clicks; });
  }
  RectTransform* Panel(const std::string& name, float width) {
    return RectTransform::Of(Place(name, viewport, {0, 0, width, 300}));
  }
  // Moves in four equal steps measured from the start, then releases at the full distance; -300
  // passes -75, -150 and -225.
  void Drag(Vector2 from, float dx) {
    events().PointerDown(0, from);
    for (int i = 1; i <= 4; ++i) events().PointerMove(0, from + Vector2{dx * i / 4, 0});
    events().PointerUp(0, from + Vector2{dx, 0});
  }

  ScrollRect* scroll;
  GameObject* viewport;
  RectTransform* guns;
  RectTransform* hats;
  Button* item;
  int clicks = 0;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsEdgesAndCancelsTheClick) {
  Drag({170, 170}, -300);  // starts on the item
  EXPECT_FLOAT_EQ(guns->anchoredPosition().x, -300);
  EXPECT_EQ(clicks, 0) << "a drag is not a click";
  // Adds to the -300 already scrolled, so it would reach -2300 without the stop at -800.
  Drag({300, 200}, -2000);
  EXPECT_FLOAT_EQ(guns->anchoredPosition().x, -800) << "stops at the content's right edge";
  Drag({300, 200}, 5000);
  EXPECT_FLOAT_EQ(guns->anchoredPosition().x, 0) << "and at its left edge";
  EXPECT_FLOAT_EQ(guns->anchoredPosition().y, 0) << "vertical scrolling is off";
  // The content is back at 0 here, so the item lies under this point again.
  Tap({170, 170});
  EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(ScrollTest, SwitchedContentIsWhatScrolls) {
  Drag({300, 200}, -200);
  // Guns is left part way, so any later movement of it would show.
  scroll->content = hats;
  Drag({300, 200}, -1000);
  EXPECT_FLOAT_EQ(guns->anchoredPosition().x, -200) << "the old content stays where it was";
  EXPECT_FLOAT_EQ(hats->anchoredPosition().x, -400) << "the new content moves, up to its own edge";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
  scroll->SetNormalizedPosition({0.5f, 0});
  // Half of the 400 that Hats can scroll, to the left.
  EXPECT_FLOAT_EQ(hats->anchoredPosition().x, -200);
}

}  // namespace
}  // namespace gc::ui::test
