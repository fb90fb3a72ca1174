/*
 * Checks that an icon's index picks the link to open, and that an index outside the list is logged
 * and opens nothing.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/frontend/IconAd.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

using IconAdTest = test::TestWorld;

TEST_F(IconAdTest, AnIconOpensItsLinkAndAnIndexOutsideTheListOpensNothing) {
  // The record of opened addresses is shared, so it is cleared before and after the test.
  Application::ClearOpenedUrls();
  auto* ad = CreateWith<IconAd>("Icons");
  ad->links = {"https://gangcity.example.com/a", "https://gangcity.example.com/b"};
  test::LogCapture log;
  // Indices start at 0, so 1 is the second link; 2 is the first index past the end, and -1 lies
  // before the start.
  ad->IconButton(1);
  ad->IconButton(2);
  ad->IconButton(-1);
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://gangcity.example.com/b"});
  EXPECT_TRUE(log.Contains("IconAd.IconButton: link 2 is out of range (0..1)"));
  EXPECT_TRUE(log.Contains("IconAd.IconButton: link -1 is out of range (0..1)"));
  Application::ClearOpenedUrls();
}

}  // namespace
}  // namespace gc
