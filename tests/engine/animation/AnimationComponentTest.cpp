/*
 * Plays small object clips on a marker in a test world and reads the result from the marker's
 * local height. Most tests share one rising clip whose height equals its time in seconds, so
 * elapsed time can be checked directly as a position. The last test gets its component from scene
 * JSON instead.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationJson.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

// The track's empty path stands for the animated object itself. It rises from 0 to 1 over one
// second, and the wrap mode alone decides what follows.
std::shared_ptr<ObjectClip> Clip(const std::string& name, const std::string& wrap) {
  static const std::string file = "test clip";
  nlohmann::json json = nlohmann::json::parse(R"({"wrap": ")" + wrap + R"(", "tracks": [
      {"path": "", "position": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]})");
  return std::make_shared<ObjectClip>(ObjectClip::FromJson(AnimationJson(json, file), name));
}

class AnimationComponent : public test::TestWorld {
 protected:
  GameObject* marker = Create("Marker");
  Animation* animation = marker->AddComponent<Animation>();
  float height() const { return marker->transform()->localPosition().y; }
};

}  // namespace

TEST_F(AnimationComponent, PlayRunsTheDefaultClipAndALoopGoesOn) {
  animation->clip = Clip("pulse", "loop");
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(animation->Play());
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_TRUE(animation->IsPlaying("pulse"));
  Seconds(0.5);
  EXPECT_NEAR(height(), 0.5f, 0.02f);
  // 1.5 s have now run, which the loop wraps to 0.5 s, so the height is the same as before.
  Seconds(1.0);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_NEAR(height(), 0.5f, 0.04f) << "one loop later";
  animation->Stop();
  float stopped = height();
  Seconds(0.3);
  EXPECT_EQ(height(), stopped);
}

// The checks fall on both sides of the clip's 1 s end, at 0.9 s and 1.1 s. The clip is found by
// name in clips, with no default set.
TEST_F(AnimationComponent, AOnceClipStopsAtItsEndHoldingTheLastPose) {
  animation->clips = {Clip("rise", "once")};
  EXPECT_TRUE(animation->Play("rise"));
  Seconds(0.9);
  EXPECT_TRUE(animation->isPlaying());
  Seconds(0.2);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(height(), 1.0f);
}

TEST_F(AnimationComponent, UnknownClipsAndAMissingDefaultAreRefusedWithOneLine) {
  test::LogCapture log;
  EXPECT_FALSE(animation->Play());
  EXPECT_FALSE(animation->Play("spin"));
  // The repeat is deliberate: the log must still hold a single line for this name.
  EXPECT_FALSE(animation->Play("spin"));
  EXPECT_EQ(log.Count("Animation on \"Marker\" has no clip \"spin\""), 1);
  EXPECT_TRUE(log.Contains("has no default clip"));
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationComponent, PlaysAutomaticallyEachTimeItsObjectIsShown) {
  animation->clip = Clip("pulse", "clampForever");
  // The clip was assigned while the marker was already active, so hiding and showing it brings
  // about the automatic start.
  marker->SetActive(false);
  marker->SetActive(true);
  Seconds(2.0);
  EXPECT_TRUE(animation->isPlaying()) << "clampForever keeps playing at its end";
  EXPECT_FLOAT_EQ(height(), 1.0f);
  marker->SetActive(false);
  marker->SetActive(true);
  // No frame runs between the showing and this check, so the first pose must already be in place.
  EXPECT_FLOAT_EQ(height(), 0.0f) << "shown again, it starts over";
}

TEST_F(AnimationComponent, SceneFilesNameObjectClips) {
  SceneBuilder builder("scene.json");
  Json strike = Json::parse(R"({"name": "Strike", "children": [{"name": "Marker", "components": [
      {"type": "Animation", "clip": "objectclip:strike_marker", "playAutomatically": false}]}]})");
  GameObject* go = builder.BuildObject(strike, nullptr);
  builder.Finish();
  Animation* a = go->transform()->Find("Marker")->gameObject()->GetComponent<Animation>();
  ASSERT_TRUE(a && a->clip);
  // The scene JSON gives no wrap mode, so Loop has to come from the named clip.
  EXPECT_EQ(a->clip->wrapMode(), ObjectClip::WrapMode::Loop);
  EXPECT_FALSE(a->playAutomatically);
  // Calls Play by its name with no arguments, which starts the default clip even though automatic
  // play is off.
  EXPECT_TRUE(TypeRegistry::Call(a, "Play", {}));
  EXPECT_TRUE(a->IsPlaying("strike_marker"));
}
