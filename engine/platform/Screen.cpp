/*
 * Keeps one process-wide record of the display's size, density, sleep setting and full-screen
 * state, plus a one-shot request that carries a full-screen change from the game to the window.
 */
#include "engine/platform/Screen.h"

#include <utility>

namespace gc {
namespace {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
  int sleepTimeout = Screen::kSystemSetting;
  bool fullScreen = false;
  // Empty when nothing is pending; a second SetFullScreen before the window looks replaces the
  // first.
  std::optional<bool> fullScreenRequest;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
int Screen::sleepTimeout() { return State().sleepTimeout; }

void Screen::SetSize(int width, int height) {
  State().width = width;
  State().height = height;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
  State().fullScreen = fullScreen;
  State().fullScreenRequest = fullScreen;
}

std::optional<bool> Screen::TakeFullScreenRequest() { return std::exchange(State().fullScreenRequest, std::nullopt); }

// Leaves the request alone, otherwise the window would get its own report back as a new order.
void Screen::ShowFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

void Screen::Reset() { State() = ScreenState(); }

}  // namespace gc
