/*
 * Translates each window event into a call on the engine's input, screen or application interface.
 * Route does this at once, event by event, in the order they arrive. The one thing kept here is
 * the screenshot request, which waits until the frame loop takes it after a frame has run.
 */
#include "app/WindowEventRouter.h"

#include <utility>

#include "engine/input/InputEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace gc::app {

void WindowEventRouter::Route(const WindowEvent& e) {
  switch (e.type) {
    case WindowEventType::KeyDown:
      // Key repeats are dropped, so holding a key counts as one press and holding F12 asks for one
      // picture.
      if (e.repeat) break;
      if (e.key == "F12") screenshotRequested_ = true;
      // F12 is passed on as well, like every other key.
      InputEvents::KeyDown(e.key);
      break;
    case WindowEventType::KeyUp: InputEvents::KeyUp(e.key); break;
    case WindowEventType::MouseMove: InputEvents::MouseMove(e.position); break;
    case WindowEventType::MouseDown: InputEvents::MouseButtonDown(e.button); break;
    case WindowEventType::MouseUp: InputEvents::MouseButtonUp(e.button); break;
    case WindowEventType::MouseWheel: InputEvents::MouseWheel(e.delta); break;
    // Begin, move and end narrow the finger id in the same way, so a touch keeps one id
    // throughout.
    case WindowEventType::TouchDown: InputEvents::TouchBegin(static_cast<int>(e.fingerId), e.position); break;
    case WindowEventType::TouchMove: InputEvents::TouchMove(static_cast<int>(e.fingerId), e.position); break;
    case WindowEventType::TouchUp: InputEvents::TouchEnd(static_cast<int>(e.fingerId), e.position); break;
    case WindowEventType::ControllerAdded: InputEvents::GamepadConnected(e.controller, e.text, e.mapping); break;
    case WindowEventType::ControllerRemoved: InputEvents::GamepadDisconnected(e.controller); break;
    case WindowEventType::ControllerButtonDown: InputEvents::GamepadButtonDown(e.controller, e.control); break;
    case WindowEventType::ControllerButtonUp: InputEvents::GamepadButtonUp(e.controller, e.control); break;
    case WindowEventType::ControllerAxis: InputEvents::GamepadAxisMoved(e.controller, e.control, e.value); break;
    case WindowEventType::Resized: Screen::SetSize(e.width, e.height); break;
    case WindowEventType::FocusLost:
      // The input side hears of the loss before the focus notice goes out.
      InputEvents::FocusLost();
      Application::NotifyFocus(false);
      break;
    case WindowEventType::FocusGained: Application::NotifyFocus(true); break;
    // A minimised game is a paused game: the daily bonus and the pause menu rely on the notice.
    case WindowEventType::Minimized: Application::NotifyPause(true); break;
    case WindowEventType::Restored: Application::NotifyPause(false); break;
    // Only asks for the end: the frame loop checks the request before its next frame, so the
    // current one is finished.
    case WindowEventType::CloseRequested: Application::Quit(); break;
    case WindowEventType::TextInput: break;
  }
}

// Reads and clears the flag in one step, so two presses between calls give one screenshot.
bool WindowEventRouter::TakeScreenshotRequest() { return std::exchange(screenshotRequested_, false); }

}  // namespace gc::app
