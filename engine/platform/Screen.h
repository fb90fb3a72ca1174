#pragma once
#include <optional>

namespace gc {

// The display the game draws on. Headless runs keep the reference size of 1280 x 720 at 96 dpi
// so layouts come out the same; the window sets the real size when it opens or is resized.
class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static int width();
  static int height();
  static float dpi();
  static int sleepTimeout();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // kNeverSleep, kSystemSetting, or seconds; the window applies it to the screen saver.
  static void SetSleepTimeout(int timeout);
  // Whether the game fills the whole screen: as the window shows it, or as last asked until the
  // window takes the request. F11 / Alt+Enter in the window change it too.
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  // The window's side: a change asked since it last looked (once), and what it really shows.
  static std::optional<bool> TakeFullScreenRequest();
  static void ShowFullScreen(bool fullScreen);
  static void Reset();
};

}  // namespace gc
