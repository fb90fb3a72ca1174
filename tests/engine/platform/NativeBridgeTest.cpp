/*
 * Exercises the bridge to native classes with fakes built from NativeClass and NativeObject. A
 * test registers fake classes, marks the bridge as present, looks a class up by name and calls
 * through it, then reads the calls back as text from the shared call log. Registration and
 * presence are separate switches, and a lookup needs both.
 */
#include <gtest/gtest.h>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeObject.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

class NativeBridgeTest : public ::testing::Test {
 protected:
  // Classes, presence and the call log are static state, so they are reset after each test;
  // otherwise the checks on an absent bridge or an empty log would depend on test order.
  void TearDown() override { NativeBridge::Reset(); }
};

std::vector<std::string> LoggedCalls() {
  std::vector<std::string> calls;
  for (const NativeCall& call : NativeBridge::callLog()) calls.push_back(call.ToText());
  return calls;
}

}  // namespace

TEST_F(NativeBridgeTest, TheDesktopHasNoNativeClassesEvenWhenOneIsRegistered) {
  EXPECT_FALSE(NativeBridge::isPresent());
  EXPECT_EQ(NativeBridge::FindClass("com.example.GamePlayer"), nullptr);
  // Registering succeeds quietly while the bridge is absent, and the class can be found as soon as
  // SetPresent(true) is called, without registering it again.
  NativeBridge::Register(std::make_shared<NativeClass>("com.example.Plugin"));
  EXPECT_EQ(NativeBridge::FindClass("com.example.Plugin"), nullptr);
  NativeBridge::SetPresent(true);
  EXPECT_NE(NativeBridge::FindClass("com.example.Plugin"), nullptr);
  EXPECT_EQ(NativeBridge::FindClass("com.example.Other"), nullptr);
  NativeBridge::Unregister("com.example.Plugin");
  EXPECT_EQ(NativeBridge::FindClass("com.example.Plugin"), nullptr);
  // Lookups and registration leave no entry; the log is for calls.
  EXPECT_TRUE(NativeBridge::callLog().empty());
}

TEST_F(NativeBridgeTest, AFakeClassAnswersCallsAndEveryCallIsLogged) {
  auto activity = std::make_shared<NativeObject>("android.app.Activity");
  auto player = std::make_shared<NativeClass>("com.example.GamePlayer");
  player->SetStatic("currentActivity", activity);

  auto plugin = std::make_shared<NativeObject>("com.example.Plugin");
  int waited = 0;
  plugin->Define("updateWaitTime", [&](const NativeArgs& args) {
    waited = args.at(0).AsInt();
    return NativeValue();
  });
  plugin->Define("GetStatistics", [](const NativeArgs&) { return NativeValue("stats"); });
  auto pluginClass = std::make_shared<NativeClass>("com.example.Plugin");
  // Returns the plugin only when handed the very activity that GetStatic gave out, so the
  // ASSERT_EQ on instance also proves that object identity survives the trip through NativeValue.
  pluginClass->DefineStatic("getInstance", [&](const NativeArgs& args) {
    return args.at(0).AsObject() == activity ? NativeValue(plugin) : NativeValue();
  });
  NativeBridge::Register(player);
  NativeBridge::Register(pluginClass);
  NativeBridge::SetPresent(true);

  auto current = NativeBridge::FindClass("com.example.GamePlayer")->GetStatic("currentActivity").AsObject();
  auto instance = NativeBridge::FindClass("com.example.Plugin")->CallStatic("getInstance", {current}).AsObject();
  ASSERT_EQ(instance, plugin);
  instance->Call("updateWaitTime", {7});
  EXPECT_EQ(waited, 7);
  EXPECT_EQ(instance->Call("GetStatistics").AsString(), "stats");
  // The plugin defines no SaveStatistics, yet the call must still be logged with its arguments.
  // The mixed list covers text, int, float, bool and none, which print as id, 2048, 1.5, true and
  // null.
  instance->Call("SaveStatistics", {"id", 2048, 1.5f, true, NativeValue()});

  EXPECT_EQ(LoggedCalls(), (std::vector<std::string>{
                               "com.example.Plugin.getInstance(<android.app.Activity>)",
                               "com.example.Plugin.updateWaitTime(7)",
                               "com.example.Plugin.GetStatistics()",
                               "com.example.Plugin.SaveStatistics(id, 2048, 1.5, true, null)",
                           }));
  EXPECT_EQ(NativeBridge::callLog()[3].arguments.size(), 5u);
}

TEST_F(NativeBridgeTest, AnUnknownMethodIsAnErrorAndYieldsNone) {
  auto plugin = std::make_shared<NativeObject>("com.example.Plugin");
  test::LogCapture log;
  EXPECT_TRUE(plugin->Call("Crash").isNone());
  EXPECT_TRUE(log.Contains("com.example.Plugin has no method Crash"));
  // Reading a value as another kind does not convert it: the number 5 gives empty text, and the
  // text "5" gives 0.
  EXPECT_EQ(NativeValue(5).AsString(), "");
  EXPECT_EQ(NativeValue("5").AsInt(), 0);
}
