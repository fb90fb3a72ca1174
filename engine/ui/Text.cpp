/*
 * Turns a label into at most one text command of the frame's draw list, and exposes its settings
 * to scene text.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflection.h"
#include "engine/ui/UiEnums.h"
#include "engine/ui/Utf8.h"

namespace gc::ui {

// Labels let presses through to what they label unless told otherwise.
Text::Text() { raycastTarget = false; }

size_t Text::characterCount() const { return Utf8::Length(text_); }

void Text::Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const {
  if (text_.empty()) return;
  // Add has already multiplied the canvas groups' alpha into c.color, so the style below copies
  // that colour; drawColor() would lose the fade.
  UiDrawCommand& c = out.Add(UiDrawKind::Text, screenRect, drawColor(), state);
  c.text = text_;
  c.fontPath = font;
  // Rounds to the nearest pixel: 14 units at scale 1.25 give 17.5, plus 0.5, so 18. The floor of 1
  // keeps a tiny canvas from asking for size 0.
  c.textStyle.fontSize = std::max(1, static_cast<int>(fontSize * state.pixelScale + 0.5f));
  c.textStyle.color = c.color;
  c.textStyle.alignment = alignment;
  c.textStyle.wrap = wrap;
  c.textStyle.lineSpacing = lineSpacing;
}

GC_REFLECT(Text, Graphic) {
  type.Property<std::string>("text", &Text::text, &Text::SetText)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("font", &Text::font);
}

}  // namespace gc::ui
