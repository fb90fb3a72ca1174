#include "game/services/CrashListener.h"

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/SceneManager.h"
#include "game/session/SavedKeys.h"

namespace gc {

std::string CrashListener::appId = "1";

namespace {

struct BridgeState {
  bool started = false;
  std::shared_ptr<NativeObject> activity;
  std::shared_ptr<NativeObject> plugin;
  int sceneListener = -1;
};

BridgeState& State() {
  static BridgeState state;
  return state;
}

bool OnAndroid() { return Application::platform() == RuntimePlatform::Android; }

}  // namespace

void CrashListener::EnsureStarted() {
  BridgeState& s = State();
  if (s.started) return;
  s.started = true;
  appId = "1";
  if (auto player = NativeBridge::FindClass(kPlayerClass)) s.activity = player->GetStatic("currentActivity").AsObject();
  if (auto pluginClass = NativeBridge::FindClass(kPluginClass))
    s.plugin = pluginClass->CallStatic("getInstance", {NativeValue(s.activity)}).AsObject();
  TrySaveStatistics();
}

// The figures go once per installation, and only once the player has said yes; the flag is set
// only when the call was really made, so a refused or skipped send is tried again later.
void CrashListener::TrySaveStatistics() {
  BridgeState& s = State();
  if (!s.plugin || !OnAndroid()) return;
  if (NativePrefs::store().GetInt(kSavedKey) != 0) return;
  if (PlayerPrefs::GetInt(SavedKeys::kIsFirstTime) != 1) return;
  // The first value was the device's unique identifier: it is never read nor sent.
  s.plugin->Call("SaveStatistics",
                 {NativeValue(std::string()), NativeValue(appId), NativeValue(SystemInfo::systemMemorySize()),
                  NativeValue(SystemInfo::processorCount()), NativeValue(SystemInfo::processorType()),
                  NativeValue(Screen::width()), NativeValue(Screen::height()), NativeValue(Screen::dpi()),
                  NativeValue(SystemInfo::graphicsDeviceName()), NativeValue(SystemInfo::graphicsDeviceVendor()),
                  NativeValue(SystemInfo::graphicsMemorySize()), NativeValue(SystemInfo::maxTextureSize())});
  NativePrefs::store().SetInt(kSavedKey, 1);
  NativePrefs::store().Save();
}

void CrashListener::ReportScene(const std::string& name) {
  BridgeState& s = State();
  if (!s.plugin) return;
  s.plugin->Call("CurrentLoadedScene",
                 {NativeValue(s.activity), NativeValue(name), NativeValue("-1"), NativeValue("-1")});
}

void CrashListener::StartListening() {
  EnsureStarted();
  BridgeState& s = State();
  ReportScene(SceneManager::GetActiveScene().name);
  if (s.sceneListener >= 0) return;
  s.sceneListener = SceneManager::SubscribeSceneLoaded([](const Scene& scene) {
    ReportScene(scene.name);
    // The consent is given in a scene of its own: the figures can go once it has been left.
    TrySaveStatistics();
  });
}

void CrashListener::SetHandler() {
  BridgeState& s = State();
  if (s.plugin && OnAndroid()) s.plugin->Call("SetHandler", {NativeValue(s.activity)});
}

void CrashListener::UpdateWaitTime(int waitTime) {
  BridgeState& s = State();
  if (s.plugin && OnAndroid()) s.plugin->Call("updateWaitTime", {NativeValue(waitTime)});
}

std::string CrashListener::GetStatistics() {
  BridgeState& s = State();
  if (s.plugin && OnAndroid()) return s.plugin->Call("GetStatistics").AsString();
  return "_" + Application::platformName();
}

void CrashListener::Reset() {
  BridgeState& s = State();
  if (s.sceneListener >= 0) SceneManager::UnsubscribeSceneLoaded(s.sceneListener);
  s = BridgeState{};
}

}  // namespace gc
