#include <gtest/gtest.h>

#include "game/actors/GangsterInOpenWorld.h"
#include "tests/game/actors/ActorsFixture.h"

namespace gc::test {
namespace {

// The spawner with two gangster patterns kept switched off, and their posts.
class GangsterSpawnTest : public ActorsFixture {
 protected:
  GangsterSpawnTest() {
    spawner = CreateWith<GangsterInOpenWorld>("Spawner");
    for (int i = 0; i < 2; ++i) {
      GameObject* pattern = Create(i == 0 ? "GangsterA" : "GangsterB");
      pattern->SetActive(false);
      (i == 0 ? spawner->gangstar1 : spawner->gangstar2) = pattern;
      GameObject* post = Create("Post");
      post->transform()->SetPosition({10.0f * (i + 1), 0, 0});
      post->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
      (i == 0 ? spawner->postion1 : spawner->postion2) = post->transform();
    }
  }
  int CountAwake(const char* name) {
    int n = 0;
    world().ForEachLiveObject([&](GameObject* go) { n += go->name().rfind(name, 0) == 0 && go->activeSelf() ? 1 : 0; });
    return n;
  }

  GangsterInOpenWorld* spawner = nullptr;
};

TEST_F(GangsterSpawnTest, EverySecondKillBringsAPairThirtySecondsLater) {
  EXPECT_EQ(GangsterInOpenWorld::instance.get(), spawner);
  spawner->killingGangsterOpenWorld();
  Seconds(31.0);
  EXPECT_EQ(CountAwake("GangsterA"), 0);  // one kill brings nobody
  spawner->killingGangsterOpenWorld();
  Seconds(10.0);
  spawner->killingGangsterOpenWorld();  // the third and fourth inside the wait schedule nothing
  spawner->killingGangsterOpenWorld();
  Seconds(19.9);
  EXPECT_EQ(CountAwake("GangsterA"), 0);
  Seconds(0.2);
  EXPECT_EQ(CountAwake("GangsterA"), 1);
  EXPECT_EQ(CountAwake("GangsterB"), 1);
  EXPECT_EQ(spawner->count, 0);
  Seconds(40.0);
  EXPECT_EQ(CountAwake("GangsterA"), 1);  // the extra kills were spent
  world().ForEachLiveObject([&](GameObject* go) {
    if (go->name().rfind("GangsterB", 0) == 0 && go->activeSelf()) {
      EXPECT_EQ(go->transform()->position(), Vector3(20, 0, 0));
      EXPECT_EQ(go->transform()->rotation(), Quaternion::identity());  // unrotated, not turned like his post
    }
  });
  spawner->killingGangsterOpenWorld();
  spawner->killingGangsterOpenWorld();
  Seconds(30.1);
  EXPECT_EQ(CountAwake("GangsterA"), 2);  // after a pair the count starts again
}

}  // namespace
}  // namespace gc::test
