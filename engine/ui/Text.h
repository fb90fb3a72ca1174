#pragma once
#include <string>

#include "engine/render/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace gc::ui {

// A label. Its text is UTF-8 and is counted, grown and drawn by whole characters. Labels do not
// catch pointers unless raycastTarget is set, so a button's caption never blocks the button.
class Text final : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The number of characters (not bytes) of the text.
  size_t characterCount() const;

  int fontSize = 14;  // canvas units; scaled with the canvas
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.0f;
  std::string font;  // a font file under content/ or an absolute path; empty = the default font

  void Populate(UiDrawList& out, Rect screenRect, const UiDrawState& state) const override;

 private:
  std::string text_;
};

}  // namespace gc::ui
