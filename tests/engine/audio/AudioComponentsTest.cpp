/*
 * Runs audio sources and listeners inside a test world and checks what reaches the audio server.
 * Objects are created inactive, configured, then woken; stepping frames or seconds moves playback
 * on and passes transforms and listener choice to the server, where the results are read. Tests of
 * bad input capture the log and count its lines. The scene tests reuse that fixture but point the
 * content root at a temporary folder of JSON files, so clips and settings arrive through scene
 * loading instead of setters.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

class AudioComponents : public test::TestWorld {
 protected:
  AudioServer& server() { return AudioSystem::Of(world()).server(); }
  // The object comes back inactive with its source still asleep. A test changes further settings
  // first, then calls SetActive(true), which is the moment play on awake acts.
  AudioSource* SourceWith(ClipPtr clip, const std::string& name = "Speaker") {
    GameObject* go = Create(name);
    go->SetActive(false);  // so settings are in place before it wakes
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }
  // One second long, so a playback time in these tests is also the fraction of the clip that has
  // run.
  ClipPtr second = test::SineClip("second", 1.0f);
};

// Disabling at 0.5 s drops the position as well as the sound: after enabling, the time is back
// under 0.05 s. The last 1.1 s then outlasts the one-second clip.
TEST_F(AudioComponents, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
  AudioSource* source = SourceWith(second);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  Seconds(0.5);
  EXPECT_NEAR(source->time(), 0.5f, 0.03f);
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_LT(source->time(), 0.05f) << "enabling plays from the start";
  Seconds(1.1);
  EXPECT_FALSE(source->isPlaying()) << "a non-looping clip ends by itself";
}

// Play and PlayOneShot are each refused with a log line naming the object, hence a count of 2.
// "Speaker" is the default name given by SourceWith.
TEST_F(AudioComponents, WithoutPlayOnAwakeNothingStartsAndDisabledSourcesRefuseToPlay) {
  AudioSource* source = SourceWith(second);
  source->playOnAwake = false;
  source->gameObject()->SetActive(true);
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(false);
  test::LogCapture log;
  source->Play();
  source->PlayOneShot(second);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log.Count("a disabled audio source (Speaker)"), 2);
}

TEST_F(AudioComponents, ThreeDimensionalSourceFollowsItsTransform) {
  AudioSource* source = SourceWith(second);
  source->SetSpatialBlend(1.0f);
  source->SetLoop(true);
  source->gameObject()->SetActive(true);
  source->transform()->SetPosition({4, 0, 9});
  // The move happens after the source woke, so a frame has to run before the server's copy of the
  // position is compared.
  Frames(1);
  EXPECT_EQ(server().position(source->voice()), (Vector3{4, 0, 9}));
}

TEST_F(AudioComponents, DestroyingTheObjectFreesItsVoice) {
  AudioSource* source = SourceWith(second);
  source->gameObject()->SetActive(true);
  source->PlayOneShot(second);
  // Counted after the one-shot starts, so the figure holds the source's own voice and the
  // one-shot's. Destroying the object must release both, which is the 2 subtracted below.
  int voices = server().voiceCount();
  Object::Destroy(source->gameObject());
  Frames(1);
  EXPECT_EQ(server().voiceCount(), voices - 2);
}

TEST_F(AudioComponents, AudioRunsOnRealTimeWhileTheGameIsPaused) {
  AudioSource* music = SourceWith(second);
  music->SetLoop(true);
  music->gameObject()->SetActive(true);
  // With the scale at 0 game time stands still, yet the music must still advance by the 0.5 s that
  // pass. The scale is set through a static call, so it is put back to 1 before the test ends.
  Time::SetTimeScale(0.0f);
  Seconds(0.5);
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(music->time(), 0.5f, 0.03f);
}

// What the game's pause does: mute every source, inactive ones included, then unmute them.
TEST_F(AudioComponents, EverySourceCanBeFoundAndMuted) {
  AudioSource* a = SourceWith(second, "Music");
  // This source is never activated. Finding 2 sources below therefore shows that FindAll also
  // returns those on inactive objects.
  AudioSource* b = SourceWith(second, "Car");
  a->gameObject()->SetActive(true);
  for (AudioSource* s : AudioSource::FindAll()) s->SetMute(true);
  EXPECT_EQ(AudioSource::FindAll().size(), 2u);
  EXPECT_TRUE(a->mute());
  EXPECT_TRUE(b->mute());
  EXPECT_TRUE(a->isPlaying()) << "muting keeps the music running";
  for (AudioSource* s : AudioSource::FindAll()) s->SetMute(false);
  EXPECT_FALSE(b->mute());
}

// Pitches 0 and -4 both end at kMinPitch but share a single warning, since a source reports each
// bad setting once. Volume -1 becomes 0 and has its own line.
TEST_F(AudioComponents, OutOfRangeSettingsAreClampedAndNamedAfterTheObject) {
  AudioSource* source = SourceWith(second, "Heli");
  test::LogCapture log;
  source->SetVolume(-1.0f);
  source->SetPitch(0.0f);
  source->SetPitch(-4.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_FLOAT_EQ(source->pitch(), AudioServer::kMinPitch);
  EXPECT_EQ(log.Count("Audio source 'Heli': volume -1"), 1);
  EXPECT_EQ(log.Count("Audio source 'Heli': pitch"), 1);
}

// Priorities are -1 and 5. Once the higher listener is disabled, the other takes over on the next
// frame despite its negative priority, and the server's listener position moves from x = 2 to x =
// 1.
TEST_F(AudioComponents, ListenerInUseIsTheEnabledOneWithTheHighestPriority) {
  auto* low = Create("LowCam")->AddComponent<AudioListener>();
  auto* high = Create("HighCam")->AddComponent<AudioListener>();
  low->transform()->SetPosition({1, 0, 0});
  high->transform()->SetPosition({2, 0, 0});
  low->SetPriority(-1.0f);
  high->SetPriority(5.0f);
  Frames(1);
  EXPECT_TRUE(high->isInUse());
  EXPECT_EQ(server().listenerPosition(), (Vector3{2, 0, 0}));
  high->SetEnabled(false);
  Frames(1);
  EXPECT_EQ(AudioListener::active(), low);
  EXPECT_EQ(server().listenerPosition(), (Vector3{1, 0, 0}));
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(server().masterVolume(), 0.25f);
  AudioListener::SetMute(true);
  EXPECT_TRUE(server().masterMute());
}

class AudioScenes : public AudioComponents {
 protected:
  AudioScenes() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("gc_audio_scene_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "audio");
    // Saved before the root is replaced, because the destructor needs it to put the shared content
    // root back for later tests.
    previousRoot = Content::Root();
    Content::SetRoot(dir.string());
    Write("build.json", R"({"scenes": ["Street", "Typo"]})");
    Write("audio/horn.json", R"({"layers": [{"kind": "tone", "wave": "square", "length": 0.5, "frequency": 400}]})");
    Write("scenes/Street.json", R"({"objects": [{"name": "Car", "components": [
      {"type": "AudioSource", "clip": "clip:horn", "loop": true, "volume": 0.5, "spatialBlend": 1, "maxDistance": 80}]}]})");
    Write("scenes/Typo.json",
          R"({"objects": [{"name": "Car", "components": [{"type": "AudioSource", "clip": "clip:hron"}]}]})");
  }
  ~AudioScenes() override {
    Content::SetRoot(previousRoot);
    std::filesystem::remove_all(dir);
  }
  // The folder must already exist, as an ofstream does not create one. The temporary stream closes
  // at the end of the statement, so the file is complete when the call returns.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  std::filesystem::path dir;
  std::string previousRoot;
};

TEST_F(AudioScenes, SceneFilesNameClipsAndSettings) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Street"));
  auto* source = GameObject::Find("Car")->GetComponent<AudioSource>();
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->name(), "horn");
  EXPECT_NEAR(source->clip()->length(), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(source->volume(), 0.5f);
  EXPECT_FLOAT_EQ(source->maxDistance(), 80.0f);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake by default";
  // Twice the 0.5 s length of the horn clip, so the source can still be playing only if "loop" was
  // read from the scene.
  Seconds(1.0);
  EXPECT_TRUE(source->isPlaying());
}

// "hron" is a misspelling of "horn" with no file behind it. The load must fail as a whole, and the
// log must name the component, the field and the clip so that the author can find the typo.
TEST_F(AudioScenes, AClipNameWithNoFileRefusesTheScene) {
  test::LogCapture log;
  EXPECT_FALSE(SceneManager::LoadSceneNow("Typo"));
  EXPECT_TRUE(log.Contains("component AudioSource: field clip")) << (log.lines().empty() ? "" : log.lines()[0].message);
  EXPECT_TRUE(log.Contains("no audio clip 'hron'"));
}

}  // namespace
}  // namespace gc
