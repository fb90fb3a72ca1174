#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace gc::ui::test {

// Records the calls widgets make to it, as "Method(argument)".
class CallRecorder : public Script {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping()"); }
  void TakeBool(bool b) { calls.push_back(std::string("TakeBool(") + (b ? "true" : "false") + ")"); }
  void TakeInt(int i) { calls.push_back("TakeInt(" + std::to_string(i) + ")"); }
  void TakeFloat(float f) { calls.push_back("TakeFloat(" + std::to_string(f) + ")"); }
  void TakeText(std::string s) { calls.push_back("TakeText(" + s + ")"); }
  void TakeObject(GameObject* go) { calls.push_back("TakeObject(" + (go ? go->name() : std::string("null")) + ")"); }
  void Throw() { throw std::runtime_error("recorder refused"); }
};

void RegisterCallRecorder();

// A headless world with a 1280 x 720 screen and helpers that lay widgets out in pixels.
class UiTest : public gc::test::TestWorld {
 protected:
  UiTest() {
    RegisterCallRecorder();
    Screen::Reset();
    Screen::SetSize(1280, 720);
    Input::Reset();
  }
  ~UiTest() override { Screen::Reset(); }

  EventSystem& events() { return EventSystem::current(); }

  // A screen canvas of one pixel per unit.
  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* canvas = Create(name)->AddComponent<Canvas>();
    canvas->SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  // An object placed at a rectangle of pixels of its parent (from the parent's lower left).
  GameObject* Place(const std::string& name, GameObject* parent, Rect r) {
    GameObject* go = Create(name, parent->transform());
    RectTransform* rt = RectTransform::Of(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return go;
  }
  Image* MakeImage(const std::string& name, GameObject* parent, Rect r) {
    return Place(name, parent, r)->AddComponent<Image>();
  }
  Button* MakeButton(const std::string& name, GameObject* parent, Rect r) {
    GameObject* go = Place(name, parent, r);
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  }
  void Tap(Vector2 at, int pointer = 0) {
    events().PointerDown(pointer, at);
    events().PointerUp(pointer, at);
  }
};

}  // namespace gc::ui::test
