/*
 * Keeps the program-wide state behind Application's static methods: platform, window and link
 * flags, a quit request, pause and focus, and an optional fixed network answer. Most methods read
 * or set one field of the shared AppState. Pause and focus changes go through ChangeState, which
 * updates the field and then tells that notice's own listener list.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/ListenerList.h"
#include "engine/platform/UrlOpener.h"

namespace gc {
namespace {

constexpr RuntimePlatform kBuildPlatform =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#else
    RuntimePlatform::LinuxPlayer;
#endif

// The initial values matter to the notices: a program starts unpaused and focused, so a first
// NotifyFocus(true) reaches no listener.
struct AppState {
  RuntimePlatform platform = kBuildPlatform;
  bool headless = true;
  bool launchUrls = true;
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
  std::optional<NetworkReachability> fixedReachability;
};

AppState& State() {
  static AppState state;
  return state;
}

// Kept outside AppState so that Reset, which replaces that whole object, leaves the subscriptions
// alone.
ListenerList<bool>& PauseListeners() {
  static ListenerList<bool> listeners;
  return listeners;
}

ListenerList<bool>& FocusListeners() {
  static ListenerList<bool> listeners;
  return listeners;
}

void ChangeState(bool& current, bool next, ListenerList<bool>& listeners, const char* notice) {
  if (current == next) return;
  // Stored before the listeners run, so one that asks isPaused() or isFocused() gets the new
  // value. Pausing twice in a row sends one notice, as the second call finds the values equal.
  current = next;
  listeners.Notify(notice, next);
}

}  // namespace

RuntimePlatform Application::platform() { return State().platform; }

std::string Application::platformName() {
  switch (State().platform) {
    case RuntimePlatform::LinuxPlayer: return "Linux";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "iPhone";
    case RuntimePlatform::WindowsPlayer: return "Windows";
    case RuntimePlatform::OSXPlayer: return "OSX";
  }
  // Reached only by a value outside the enumerators.
  return "Linux";
}

bool Application::isMobilePlatform() {
  return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}

void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

bool Application::OpenURL(std::string_view url) {
  std::string why;
  std::optional<std::string> address = UrlOpener::Resolve(url, why);
  if (!address) {
    // The refused link is written in its escaped form, with the reason that Resolve left in why.
    Debug::LogError("OpenURL refused '" + UrlOpener::Escaped(url) + "': " + why);
    return false;
  }
  AppState& s = State();
  // Recorded before any launch, so an address stays in the list even when the browser fails to
  // start and the call returns false.
  s.openedUrls.push_back(*address);
  // Not launching counts as success here: the link was accepted and recorded.
  if (s.headless || !s.launchUrls) return true;
  return UrlOpener::Launch(*address);
}

void Application::SetUrlLaunching(bool launch) { State().launchUrls = launch; }
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }
void Application::ClearOpenedUrls() { State().openedUrls.clear(); }

// Only raises a flag, which stays up until Reset.
void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

void Application::NotifyPause(bool paused) {
  ChangeState(State().paused, paused, PauseListeners(), "Application pause notice");
}

void Application::NotifyFocus(bool focused) {
  ChangeState(State().focused, focused, FocusListeners(), "Application focus notice");
}

bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }

// Each list numbers its listeners from 1, so a pause id and a focus id can be equal. An id must go
// back to the unsubscribe method of its own kind, or it may remove a different listener.
int Application::SubscribePause(StateListener listener) { return PauseListeners().Subscribe(std::move(listener)); }
void Application::UnsubscribePause(int id) { PauseListeners().Unsubscribe(id); }
int Application::SubscribeFocus(StateListener listener) { return FocusListeners().Subscribe(std::move(listener)); }
void Application::UnsubscribeFocus(int id) { FocusListeners().Unsubscribe(id); }

NetworkReachability Application::internetReachability() {
  // A fixed answer wins; otherwise the interfaces are listed anew on each call, so the result
  // follows the machine's network.
  if (State().fixedReachability) return *State().fixedReachability;
  return ClassifyNetwork(ListNetworkInterfaces());
}

// Passing an empty optional returns to the live answer.
void Application::SetInternetReachability(std::optional<NetworkReachability> fixed) {
  State().fixedReachability = fixed;
}

// Sends no notices: if the program was paused, isPaused() turns false without the listeners
// hearing of it.
void Application::Reset() { State() = AppState(); }

}  // namespace gc
