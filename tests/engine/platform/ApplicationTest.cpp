/*
 * Tests what the application layer reports about its platform and network, which links it opens,
 * and how quit, pause and focus are passed on. Its state is static, so the fixture resets it
 * around each test. OpenURL checks a link, rewrites store links and records what it accepts; with
 * headless mode off and launching on, it also starts the desktop's opener. The link tables read
 * only the record and the log, and the reachability rules are tested as a plain function on
 * made-up interfaces.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/platform/Application.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/LogCapture.h"

using namespace gc;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  void TearDown() override { Application::Reset(); }
};

}  // namespace

TEST_F(ApplicationTest, DesktopPlatform) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::platformName(), "Linux");
  EXPECT_FALSE(Application::isMobilePlatform());
  // Overriding the platform lets a desktop run reach the mobile answers; the flag and the name
  // both follow it.
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_EQ(Application::platformName(), "Android");
}

TEST_F(ApplicationTest, OpenUrlAcceptsWebAndStoreLinksOnlyAndRewritesStoreLinks) {
  struct Case {
    const char* url;
    const char* opened;  // nullptr: refused
  };
  // Web links come back unchanged, capitals included, though the scheme matches in either case.
  // Store links become web addresses with their query kept, but only for a search or for details
  // with an id that is not empty.
  const Case cases[] = {
      {"https://example.com/game", "https://example.com/game"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/A", "HTTPS://Example.com/A"},
      {"market://details?id=com.example.game", "https://play.google.com/store/apps/details?id=com.example.game"},
      {"market://search?q=gangster", "https://play.google.com/store/search?q=gangster"},
      {"market://details?id=", nullptr},
      {"market://dev?id=5", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"https://", nullptr},
      {"https://example.com/a b", nullptr},
      {"https://example.com/\n--help", nullptr},
      {"--version", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The record grows over calls, so it is cleared to let each case compare the whole list with a
    // single entry.
    Application::ClearOpenedUrls();
    test::LogCapture log;
    bool accepted = Application::OpenURL(c.url);
    EXPECT_EQ(accepted, c.opened != nullptr);
    if (c.opened) {
      EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{c.opened});
      EXPECT_FALSE(log.Contains("refused"));
    } else {
      EXPECT_TRUE(Application::openedUrls().empty());
      // ASSERT rather than EXPECT, because the next line reads the first entry and must not run on
      // an empty log.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].type, LogType::Error);
      EXPECT_TRUE(log.Contains("OpenURL refused"));
    }
  }
}

TEST_F(ApplicationTest, OpenUrlRefusesBlanksInvisiblesAndDirectionMarksOfAnyAlphabetAndLogsThemEscaped) {
  struct Case {
    const char* url;
    const char* logged;  // nullptr: opened
  };
  // The second text is a fragment to find in the log line. A refused character is shown by its
  // code point, a byte that is not UTF-8 by its hex value, and a backslash is doubled so that it
  // cannot be mistaken for the start of an escape. Positions count bytes from 0: the part up to
  // and including the slash after the host takes 20 bytes, so the next character is at byte 20.
  const Case cases[] = {
      {"https://example.com/caf\u00e9/\u4f8b", nullptr},  // letters of any alphabet are fine
      {"https://example.com/\u00a0x",
       "https://example.com/\\u{00A0}x': a link may not hold blanks, invisible or "
       "direction-control characters (U+00A0 at byte 20)"},
      {"https://example.com/\u202egnp.exe", "https://example.com/\\u{202E}gnp.exe'"},
      {"https://exa\u200emple.com", "U+200E"},
      {"https://exa\u200fmple.com", "U+200F"},
      {"https://exa\u2066mple.com\u2069", "U+2066"},
      {"https://exa\u2069mple.com", "U+2069"},
      {"https://exa\u200bmple.com", "U+200B"},
      {"https://exa\u3000mple.com", "U+3000"},
      {"https://exa\ufeffmple.com", "U+FEFF"},
      {"https://exa\u0085mple.com", "U+0085"},
      {"https://example.com/\t", "https://example.com/\\u{0009}'"},
      {"https://example.com/\xc0\xaf", "https://example.com/\\xC0\\xAF': a link must be UTF-8 text (byte 20 is not)"},
      {"https://example.com/\xed\xa0\x80", "is not"},  // a surrogate
      {"https://example.com/\\\u202e", "https://example.com/\\\\\\u{202E}'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Application::ClearOpenedUrls();
    test::LogCapture log;
    EXPECT_EQ(Application::OpenURL(c.url), c.logged == nullptr);
    if (!c.logged) continue;
    EXPECT_TRUE(Application::openedUrls().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].message;
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    // This catches raw bytes from 0x80 up whether char is signed or not: they are either negative,
    // and so below 0x20, or above 0x7e.
    for (char ch : line) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "raw byte " << int(ch) << " in " << line;
  }
}

TEST_F(ApplicationTest, WithAWindowTheBrowserGetsTheAddressAsOneArgumentWithNoShell) {
  test::TempFolder folder;
  std::filesystem::path output = folder / "arguments";
  // This script is started in place of the desktop's opener. It writes its argument count and then
  // each argument on a line, and renames the file only when it is complete, so the loop below
  // cannot read half of it.
  test::WriteFile(folder / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > " + output.string() + ".tmp\nmv " +
                                           output.string() + ".tmp " + output.string() + "\n");
  // Without the execute permission the script could not be started.
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  std::string savedPath = getenv("PATH");
  // The folder goes first so that this script is found before an installed one. The old path stays
  // behind it because the script itself needs mv.
  setenv("PATH", (folder.path().string() + ":" + savedPath).c_str(), 1);
  // A shell would expand the substitution and create the file named shell, which is checked for
  // below. The IFS variable provides the blank that a link may not hold.
  std::string trap = "https://example.com/?a=1&b=$(touch${IFS}" + (folder / "shell").string() + ");x=`id`";

  Application::SetHeadless(false);
  EXPECT_TRUE(Application::OpenURL(trap));
  setenv("PATH", savedPath.c_str(), 1);
  // The script may still be running when OpenURL returns, so its output is awaited for up to 1000
  // times 10 ms, about 10 s.
  for (int i = 0; i < 1000 && !std::filesystem::exists(output); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The count of 1 shows that the link arrived whole, with its ampersand and substitutions
  // untouched.
  EXPECT_EQ(test::ReadFile(output), "1\n" + trap + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "shell"));
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{trap});
}

TEST_F(ApplicationTest, ABrowserThatCannotStartIsLogged) {
  std::string savedPath = getenv("PATH");
  // With no usable folder in PATH the opener cannot be found, so an accepted link still makes
  // OpenURL return false.
  setenv("PATH", "/nonexistent", 1);
  Application::SetHeadless(false);
  test::LogCapture log;
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  // PATH belongs to the whole process, so it is put back before anything else runs.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(log.Contains("cannot start xdg-open for https://example.com"));

  // Recording only: nothing is started even with a window.
  Application::SetUrlLaunching(false);
  EXPECT_TRUE(Application::OpenURL("https://example.com/2"));
}

TEST_F(ApplicationTest, QuitIsRecordedAndPauseAndFocusNoticesReachListenersOnChange) {
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());

  std::vector<std::string> heard;
  int pause = Application::SubscribePause([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
  int focus = Application::SubscribeFocus([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
  // The exception must be caught and logged without reaching the caller or stopping later notices.
  // Two of the three pause calls change the state, which gives the expected count of 2.
  int thrower = Application::SubscribePause([](bool) { throw std::runtime_error("listener broke"); });
  test::LogCapture log;
  // After a reset the application counts as focused and not paused, so this call and the next are
  // both changes.
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Application::NotifyPause(true);  // the same state again is no news
  Application::NotifyPause(false);
  Application::NotifyFocus(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_EQ(log.Count("listener broke"), 2);

  // The listeners hold a reference to heard, so they have to be removed before it goes out of
  // scope.
  Application::UnsubscribePause(pause);
  Application::UnsubscribePause(thrower);
  Application::UnsubscribeFocus(focus);
  Application::NotifyPause(true);
  EXPECT_EQ(heard.size(), 4u);
  // The state changes even when no listener is left.
  EXPECT_TRUE(Application::isPaused());
}

TEST(NetworkReachability, ClassifiesInterfacesByStateAndName) {
  using R = NetworkReachability;
  // The three flags are, in order, up, loopback and has an address, as the variants below show.
  NetworkInterface lo{"lo", true, true, true};
  NetworkInterface eth{"eth0", true, false, true};
  NetworkInterface ethDown{"eth0", false, false, true};
  NetworkInterface ethNoAddress{"eth0", true, false, false};
  NetworkInterface wwan{"wwan0", true, false, true};
  NetworkInterface rmnet{"rmnet_data0", true, false, true};
  NetworkInterface ppp{"ppp0", true, false, true};
  struct Case {
    std::vector<NetworkInterface> interfaces;
    R expected;
  };
  // Loopback, interfaces that are down and those without an address count for nothing. Of the
  // rest, names like wwan, rmnet and ppp mean carrier data, and one usable eth interface makes the
  // answer local even when a carrier one is listed before it.
  const Case cases[] = {
      {{}, R::NotReachable},
      {{lo}, R::NotReachable},
      {{lo, ethDown, ethNoAddress}, R::NotReachable},
      {{lo, eth}, R::ReachableViaLocalAreaNetwork},
      {{wwan}, R::ReachableViaCarrierDataNetwork},
      {{rmnet}, R::ReachableViaCarrierDataNetwork},
      {{ppp, lo}, R::ReachableViaCarrierDataNetwork},
      {{rmnet, eth}, R::ReachableViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClassifyNetwork(c.interfaces), c.expected) << c.interfaces.size() << " interfaces";
  }
  // This machine: its loopback is found and never counts.
  auto here = ListNetworkInterfaces();
  EXPECT_TRUE(std::any_of(here.begin(), here.end(), [](const NetworkInterface& i) { return i.loopback; }));
}

TEST_F(ApplicationTest, ReachabilityCanBeFixedByATest) {
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  // An empty value drops the fixed answer, so the next call looks at the machine again. The
  // expected value is worked out the same way, so the test does not depend on the network it runs
  // on.
  Application::SetInternetReachability(std::nullopt);
  EXPECT_EQ(Application::internetReachability(), ClassifyNetwork(ListNetworkInterfaces()));
}
