#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NetworkReachability.h"

namespace gc {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// The running program as the game sees it: where it runs, links it opens, quitting, and the
// pause and focus notices the window sends.
class Application {
 public:
  static RuntimePlatform platform();
  // "Linux" on the desktop.
  static std::string platformName();
  static bool isMobilePlatform();
  // Lets a test or scenario stand in for another platform.
  static void SetPlatform(RuntimePlatform platform);

  // True until the app opens a window; headless runs never start a browser.
  static bool isHeadless();
  static void SetHeadless(bool headless);

  // Opens an http, https or store link; anything else is logged and refused (false). Every
  // accepted address is added to openedUrls(); the browser starts only when a window is open
  // and launching is on.
  static bool OpenURL(std::string_view url);
  static void SetUrlLaunching(bool launch);
  static const std::vector<std::string>& openedUrls();
  static void ClearOpenedUrls();

  // The loop stops at the end of a frame in which quit was requested.
  static void Quit();
  static bool quitRequested();

  // Sent by the window; listeners hear only a change of state.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static bool isPaused();
  static bool isFocused();
  using StateListener = std::function<void(bool)>;
  static int SubscribePause(StateListener listener);
  static void UnsubscribePause(int id);
  static int SubscribeFocus(StateListener listener);
  static void UnsubscribeFocus(int id);

  // The machine's interfaces, unless a test has fixed the answer.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(std::optional<NetworkReachability> fixed);

  // Back to the state at start (platform, flags, links, network); listeners stay subscribed.
  static void Reset();
};

}  // namespace gc
