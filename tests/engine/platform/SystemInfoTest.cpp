/*
 * Compares what SystemInfo reports with what the operating system says directly, and checks how
 * Screen passes size, sleep and fullscreen wishes between game and window. Hardware facts differ
 * between machines, so those checks use tolerances or ask only for a plausible answer. The
 * graphics fields and Screen are static state, which the tests set back to their starting values.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "tests/engine/platform/TempFolder.h"

using namespace gc;

TEST(SystemInfo, DescribesThisMachine) {
  long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  double megabytes = static_cast<double>(pages) * pageSize / (1024.0 * 1024.0);
  // Allows 2 percent plus 1 MB for rounding: on a machine with 8192 MB the answer may be off by
  // about 165.
  EXPECT_NEAR(SystemInfo::systemMemorySize(), megabytes, megabytes * 0.02 + 1);
  EXPECT_GE(SystemInfo::processorCount(), 1);
  EXPECT_FALSE(SystemInfo::processorType().empty());
  EXPECT_GE(SystemInfo::processorFrequency(), 0);
  // rfind with position 0 tests for a prefix, without searching the rest of the text.
  EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::operatingSystem();
  EXPECT_FALSE(SystemInfo::deviceModel().empty());
  // Zero-filled and passed one byte short, so the name stays terminated even if gethostname cuts
  // it off.
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  EXPECT_EQ(SystemInfo::deviceName(), host);
}

TEST(SystemInfo, TheDeviceIdentifierIsStableAndNotTheMachineIdItself) {
  const std::string& id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::string machineId = test::ReadFile("/etc/machine-id");
  // ReadFile gives empty text when the file is missing, and then there is nothing to compare.
  // Searching for just the first 16 characters also catches an identifier that copies only part of
  // the machine id.
  if (!machineId.empty()) {
    EXPECT_EQ(machineId.find(id.substr(0, 16)), std::string::npos);
  }
}

TEST(SystemInfo, GraphicsFieldsSayNoneUntilTheRendererReports) {
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "none");
  EXPECT_EQ(SystemInfo::graphicsDeviceVendor(), "none");
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
  SystemInfo::SetGraphicsDevice("llvmpipe", "Mesa", 512, 16384);
  EXPECT_EQ(SystemInfo::graphicsDeviceName(), "llvmpipe");
  EXPECT_EQ(SystemInfo::graphicsDeviceVendor(), "Mesa");
  EXPECT_EQ(SystemInfo::maxTextureSize(), 16384);
  // Puts back the values that the start of this test expects, so it also passes when run again in
  // the same process.
  SystemInfo::SetGraphicsDevice("none", "none", 0, 0);
}

TEST(Screen, KeepsTheReferenceSizeUntilTheWindowSetsOne) {
  Screen::Reset();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
  Screen::SetSize(1920, 1080);
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  Screen::Reset();
}

TEST(Screen, AFullscreenRequestIsTakenOnceAndWhatTheWindowShowsWins) {
  Screen::Reset();
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_FALSE(Screen::TakeFullScreenRequest().has_value());
  Screen::SetFullScreen(true);
  EXPECT_TRUE(Screen::fullScreen());  // as asked, headless or until the window answers
  // Taking the request uses it up, so a window that polls each frame changes mode once for each
  // SetFullScreen.
  EXPECT_EQ(Screen::TakeFullScreenRequest(), std::optional<bool>(true));
  EXPECT_FALSE(Screen::TakeFullScreenRequest().has_value());
  // Reports the window's real state, which replaces the wish made by SetFullScreen.
  Screen::ShowFullScreen(false);  // the window could not, or F11 took it back
  EXPECT_FALSE(Screen::fullScreen());
  Screen::Reset();
}
