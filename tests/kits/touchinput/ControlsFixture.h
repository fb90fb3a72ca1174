#pragma once
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Screen.h"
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
};

}  // namespace gc::test
