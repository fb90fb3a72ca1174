#pragma once
#include <memory>
#include <string>

namespace gc {

class NativeObject;

// The bridge to the maker's native reporting plug-in: a one-time record of the machine's figures
// (after the player has accepted the consent dialog, and never a device identifier), the name of
// every scene loaded, and the plug-in's crash handler. Where the plug-in is absent (the desktop)
// every call is skipped.
class CrashListener {
 public:
  static constexpr const char* kPluginClass = "com.larkspin.UnityInitializer";
  // The native class whose static field "currentActivity" is the running activity.
  static constexpr const char* kPlayerClass = "com.gangcity.GamePlayer";
  static constexpr const char* kSavedKey = "isSavedStatistis";

  static std::string appId;

  // Finds the plug-in (first use) and hands it the figures if that is still due.
  static void EnsureStarted();
  // Reports the active scene, then every scene loaded from now on.
  static void StartListening();
  static void SetHandler();
  static void UpdateWaitTime(int waitTime);
  static std::string GetStatistics();
  static std::string getLoadedLevel() { return "-1"; }
  static std::string getUnlockedLevels() { return "-1"; }

  // Forgets the plug-in and the listeners (a new world, a test).
  static void Reset();

 private:
  static void TrySaveStatistics();
  static void ReportScene(const std::string& name);
};

}  // namespace gc
