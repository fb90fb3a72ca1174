#pragma once
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/touchinput/VirtualInput.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// On-screen controls in a headless world with a 1000 x 500 screen.
class ControlsTest : public TestWorld {
 protected:
  ControlsTest() { Screen::SetSize(1000, 500); }
  ~ControlsTest() override { Screen::Reset(); }

  // Makes a control on its own object, configured before it first comes on.
  template <class T>
  T* MakeControl(const std::string& name, Rect area, const std::function<void(T&)>& setup = {}) {
    GameObject* go = Create(name);
    go->SetActive(false);
    T* control = go->AddComponent<T>();
    control->area = area;
    if (setup) setup(*control);
    go->SetActive(true);
    return control;
  }

  // An interface canvas for widgets placed by Widget.
  GameObject* MakeCanvas() {
    GameObject* canvas = Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    return canvas;
  }
  // An image at a rectangle of pixels from the lower left of its parent on a canvas.
  GameObject* Widget(const std::string& name, Rect r, GameObject* parent) {
    GameObject* go = Create(name, parent->transform());
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({r.x, r.y});
    rect->SetSizeDelta({r.width, r.height});
    go->AddComponent<ui::Image>();
    return go;
  }
};

}  // namespace gc::test
