// Pads through SDL, with SDL's virtual joystick standing in for a plugged-in pad: the connect
// notice names it and gives SDL's mapping, buttons and axes arrive by name, unplugging frees
// its number, and the input layer logs one line each way.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputEvents.h"
#include "engine/render/context/ControllerEvents.h"
#include "tests/support/LogCapture.h"

namespace gc::test {
namespace {

class ControllerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Input::Reset();
  }
  void TearDown() override {
    events.CloseAll();
    for (int index : attached) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    Input::Reset();
  }
  int Attach(const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    attached.push_back(index);
    return index;
  }
  // Every window event SDL has for us now, handed on to the input layer as the game's window
  // router does.
  std::vector<WindowEvent> Pump() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e))
      events.Translate(e, [&](const WindowEvent& w) {
        out.push_back(w);
        if (w.type == WindowEventType::ControllerAdded) InputEvents::GamepadConnected(w.controller, w.text, w.mapping);
        if (w.type == WindowEventType::ControllerRemoved) InputEvents::GamepadDisconnected(w.controller);
        if (w.type == WindowEventType::ControllerButtonDown) InputEvents::GamepadButtonDown(w.controller, w.control);
      });
    return out;
  }

  ControllerEvents events;
  std::vector<int> attached;
};

TEST_F(ControllerEventsTest, APluggedInPadIsNamedAndMappedAndItsUnplugFreesItsNumber) {
  LogCapture logs;
  int index = Attach("Test Pad");
  std::vector<WindowEvent> added = Pump();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].type, WindowEventType::ControllerAdded);
  EXPECT_EQ(added[0].controller, 0);
  EXPECT_EQ(added[0].text, "Test Pad");
  EXPECT_NE(added[0].mapping.find("a:b0"), std::string::npos) << added[0].mapping;
  EXPECT_TRUE(logs.Contains("gamepad 0 connected: \"Test Pad\" (mapping "));
  EXPECT_TRUE(Input::IsGamepadConnected(0));

  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickUpdate();
  bool start = false, trigger = false;
  for (const WindowEvent& w : Pump()) {
    start = start || (w.type == WindowEventType::ControllerButtonDown && w.control == "start");
    trigger = trigger || (w.type == WindowEventType::ControllerAxis && w.control == "righttrigger" && w.value > 0.99f);
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(trigger);
  SDL_JoystickClose(stick);

  Attach("Second Pad");
  ASSERT_EQ(Pump().at(0).controller, 1);
  SDL_JoystickDetachVirtual(index);
  attached.erase(attached.begin());
  // The pad's last button and axis news may come first; then its removal.
  std::vector<WindowEvent> removed = Pump();
  ASSERT_FALSE(removed.empty());
  EXPECT_EQ(removed.back().type, WindowEventType::ControllerRemoved);
  EXPECT_EQ(removed.back().controller, 0);
  EXPECT_TRUE(logs.Contains("gamepad 0 disconnected: \"Test Pad\""));
  EXPECT_FALSE(Input::IsGamepadConnected(0));
  EXPECT_EQ(Input::lastGamepadChange().serial, 3);
  Attach("Third Pad");
  EXPECT_EQ(Pump().at(0).controller, 0) << "the freed number is taken again";
}

}  // namespace
}  // namespace gc::test
