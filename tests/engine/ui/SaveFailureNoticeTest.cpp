#include "engine/ui/SaveFailureNotice.h"

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

class SaveFailureNoticeTest : public gc::test::TestWorld {
 protected:
  SaveFailureNoticeTest() { PlayerPrefs::slot().Use(PrefsStore::InMemory()); }
  ~SaveFailureNoticeTest() override { PlayerPrefs::slot().Use(nullptr); }

  // Whether the frame's overlay holds anything: the test world has no interface of its own.
  bool OverlayDrawn() {
    RenderScene scene;
    RenderService::Of(world()).BuildScene(scene, 1280, 720);
    return !scene.overlay.empty();
  }
};

}  // namespace

TEST_F(SaveFailureNoticeTest, TheFirstRefusedWriteShowsTheBannerForAWhileAndOnlyOnce) {
  auto& notice = ui::SaveFailureNotice::Of(world());
  Frames(1);
  EXPECT_FALSE(OverlayDrawn());
  EXPECT_TRUE(PlayerPrefs::slot().Check(true));  // a write that reached the file says nothing

  EXPECT_FALSE(PlayerPrefs::slot().Check(false));  // the save file refused a write
  Frames(1);
  EXPECT_TRUE(notice.showing());
  EXPECT_TRUE(OverlayDrawn());

  Seconds(ui::SaveFailureNotice::kShowSeconds + 0.5);
  EXPECT_FALSE(notice.showing());
  EXPECT_FALSE(OverlayDrawn());

  PlayerPrefs::slot().Check(false);
  Frames(1);
  EXPECT_FALSE(notice.showing());
}
