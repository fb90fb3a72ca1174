#pragma once
#include "engine/render/frame/Overlay.h"
#include "engine/ui/UiDrawList.h"

namespace gc::ui {

// Writes the interface's draw list into the renderer's overlay: sprites and pictures through
// the shared texture library, text through its font (the default one unless named).
class UiOverlayWriter {
 public:
  static void Write(const UiDrawList& list, Overlay& overlay);
};

}  // namespace gc::ui
