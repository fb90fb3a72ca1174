/*
 * Runs the crash reporting bridge against a native layer made of plain objects, and the
 * connectivity check against a reachability set by hand. The fixture registers a player class and
 * a plug-in class, a test starts the bridge on the game clock, and the evidence is NativeBridge's
 * log of calls in order. Platform, preferences and log are reached through static calls, so the
 * tests depend on the fixture putting them back between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"
#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/services/CheckNetworkConnectivity.h"
#include "game/services/CrashListener.h"
#include "game/services/UseOfCrashListner.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

// A stand-in for the maker's plug-in under its real class name, and the player class that hands
// out the running activity.
class ReportingBridgeTest : public test::TestWorld {
 protected:
  ReportingBridgeTest() {
    auto player = std::make_shared<NativeClass>(CrashListener::kPlayerClass);
    player->SetStatic("currentActivity", activity);
    auto pluginClass = std::make_shared<NativeClass>(CrashListener::kPluginClass);
    // The lambda reads the plugin member through this at the time of the call, so the registration
    // must not outlive the fixture; the destructor's NativeBridge::Reset ends it.
    pluginClass->DefineStatic("getInstance", [this](const NativeArgs&) { return NativeValue(plugin); });
    for (const char* method : {"SaveStatistics", "CurrentLoadedScene", "SetHandler", "updateWaitTime"})
      plugin->Define(method, [](const NativeArgs&) { return NativeValue(); });
    plugin->Define("GetStatistics", [](const NativeArgs&) { return NativeValue("figures"); });
    NativeBridge::Register(player);
    NativeBridge::Register(pluginClass);
    NativeBridge::SetPresent(true);
    // Consent and the already-sent flag sit in two different stores, and a value left in either
    // would decide whether the figures go.
    PlayerPrefs::DeleteKey("IsFirstTime");
    NativePrefs::store().DeleteKey(CrashListener::kSavedKey);
  }
  ~ReportingBridgeTest() override {
    CrashListener::Reset();
    NativeBridge::Reset();
    Application::Reset();
  }

  void StartBridge() {
    CreateWith<UseOfCrashListner>("CrashListener");
    // Long enough for all four SetHandler calls the first test expects to reach the log.
    Seconds(4.1);
  }
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const NativeCall& c : NativeBridge::callLog()) calls.push_back(c.method);
    return calls;
  }

  std::shared_ptr<NativeObject> activity = std::make_shared<NativeObject>("android.app.Activity");
  std::shared_ptr<NativeObject> plugin = std::make_shared<NativeObject>(CrashListener::kPluginClass);
};

TEST_F(ReportingBridgeTest, OnAPhoneAfterConsentTheCallsGoInOrderAndTheFiguresCarryNoDeviceId) {
  Application::SetPlatform(RuntimePlatform::Android);
  PlayerPrefs::SetInt("IsFirstTime", 1);
  StartBridge();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"getInstance", "SaveStatistics", "CurrentLoadedScene", "SetHandler",
                                               "SetHandler", "SetHandler", "SetHandler"}));
  // Index 1 is SaveStatistics and index 2 is CurrentLoadedScene only while the order checked above
  // holds.
  const NativeCall& figures = NativeBridge::callLog()[1];
  ASSERT_EQ(figures.arguments.size(), 12u);
  EXPECT_EQ(figures.arguments[0], "");
  EXPECT_EQ(figures.arguments[1], "1");
  const NativeCall& scene = NativeBridge::callLog()[2];
  EXPECT_EQ(scene.arguments.size(), 4u);
  EXPECT_EQ(scene.arguments[2], "-1");
  EXPECT_EQ(NativePrefs::store().GetInt(CrashListener::kSavedKey), 1);
  EXPECT_EQ(CrashListener::GetStatistics(), "figures");
}

TEST_F(ReportingBridgeTest, WithoutConsentTheFiguresWaitAndGoOnceAfterTheNextSceneLoad) {
  Application::SetPlatform(RuntimePlatform::Android);
  StartBridge();
  std::vector<std::string> calls = Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveStatistics"), 0);
  EXPECT_EQ(NativePrefs::store().GetInt(CrashListener::kSavedKey), 0);

  PlayerPrefs::SetInt("IsFirstTime", 1);
  // From here index 0 is the first call caused by the scene load, not one left from the start.
  NativeBridge::ClearCallLog();
  SceneManager::LoadScene("Empty");
  Frames(2);
  // After a load the scene notice goes first, the reverse of the order at the start.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"CurrentLoadedScene", "SaveStatistics"}));
  EXPECT_EQ(NativeBridge::callLog()[0].arguments[1], "Empty");
  EXPECT_EQ(NativePrefs::store().GetInt(CrashListener::kSavedKey), 1);

  // The saved flag is 1 by now, so a second load sends the scene notice alone.
  NativeBridge::ClearCallLog();
  SceneManager::LoadScene("Empty");
  Frames(2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"CurrentLoadedScene"}));
}

TEST_F(ReportingBridgeTest, OffThePhoneOnlyTheSceneNoticesGoAndWithoutThePluginNothingDoes) {
  // Consent is given and the plug-in is present, so only the platform can be holding the figures
  // back.
  PlayerPrefs::SetInt("IsFirstTime", 1);
  StartBridge();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"getInstance", "CurrentLoadedScene"}));
  EXPECT_EQ(NativePrefs::store().GetInt(CrashListener::kSavedKey), 0);
  EXPECT_EQ(CrashListener::GetStatistics(), "_" + Application::platformName());

  CrashListener::Reset();
  NativeBridge::Reset();
  // Now the platform is right but no class is registered, and the three calls below must end
  // without a native call.
  Application::SetPlatform(RuntimePlatform::Android);
  CrashListener::StartListening();
  CrashListener::SetHandler();
  CrashListener::UpdateWaitTime(3);
  EXPECT_TRUE(NativeBridge::callLog().empty());
}

using NetworkCheckTest = test::TestWorld;

TEST_F(NetworkCheckTest, LogsTheReachabilityFromOneSecondOnEveryFiveSeconds) {
  struct Case {
    NetworkReachability reach;
    const char* text;
  };
  for (Case c : {Case{NetworkReachability::NotReachable, "Not Reachable."},
                 Case{NetworkReachability::ReachableViaCarrierDataNetwork, "Reachable via carrier data network."},
                 Case{NetworkReachability::ReachableViaLocalAreaNetwork, "Reachable via Local Area Network."}}) {
    Application::SetInternetReachability(c.reach);
    // Emptying the shared reference makes Instance() set up a new check, so each round counts its
    // first second afresh.
    CheckNetworkConnectivity::instance = {};
    test::LogCapture log;
    CheckNetworkConnectivity* check = CheckNetworkConnectivity::Instance();
    Seconds(0.9);
    EXPECT_EQ(log.Count(std::string("Internet : ") + c.text), 0);
    // This reaches 1.1 s and the next step 6.1 s, either side of reports due at 1 s and 6 s.
    Seconds(0.2);
    EXPECT_EQ(log.Count(std::string("Internet : ") + c.text), 1);
    Seconds(5.0);
    EXPECT_EQ(log.Count(std::string("Internet : ") + c.text), 2);
    EXPECT_EQ(check->m_ReachabilityText, c.text);
    Object::Destroy(check->gameObject());
    Frames(1);
  }
  // This fixture is a plain TestWorld without the bridge fixture's destructor, so the reachability
  // is put back here.
  Application::Reset();
}

}  // namespace
}  // namespace gc
