// What OpenAL Soft really mixes, read back from the loopback device.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioServer.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace gc {
namespace {

struct Loudness {
  float left = 0.0f;
  float right = 0.0f;
  float total() const { return left + right; }
};

class AudioMix : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server.output() != AudioOutput::Loopback) GTEST_SKIP() << "OpenAL Soft's loopback device is unavailable";
    voice = server.CreateVoice("test");
    server.SetClip(voice, test::SineClip("tone", 2.0f));
    server.SetLoop(voice, true);
  }

  // RMS of each channel over 0.1 s, after letting OpenAL's gain ramps settle.
  Loudness Measure() {
    server.device().Render(2048);
    auto samples = server.device().Render(4800);
    Loudness l;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      l.left += samples[i] * samples[i];
      l.right += samples[i + 1] * samples[i + 1];
    }
    size_t frames = samples.size() / 2;
    return {std::sqrt(l.left / frames), std::sqrt(l.right / frames)};
  }

  AudioServer server{AudioOutput::Loopback};
  VoiceId voice;
};

TEST_F(AudioMix, PlayingVoiceIsHeardAndMuteSilencesIt) {
  EXPECT_LT(Measure().total(), 1e-4f);
  server.Play(voice);
  float playing = Measure().total();
  EXPECT_GT(playing, 0.1f);
  server.SetMute(voice, true);
  EXPECT_LT(Measure().total(), 1e-4f);
  server.SetMute(voice, false);
  EXPECT_NEAR(Measure().total(), playing, playing * 0.05f);
  server.Pause(voice);
  EXPECT_LT(Measure().total(), 1e-4f);
  server.UnPause(voice);
  EXPECT_GT(Measure().total(), 0.1f);
}

TEST_F(AudioMix, MasterVolumeAndMuteScaleEverything) {
  server.Play(voice);
  float full = Measure().total();
  server.SetMasterVolume(0.5f);
  EXPECT_NEAR(Measure().total(), full * 0.5f, full * 0.05f);
  server.SetMasterMute(true);
  EXPECT_LT(Measure().total(), 1e-4f);
  server.SetMasterMute(false);
  EXPECT_NEAR(Measure().total(), full * 0.5f, full * 0.05f);
}

// The player's two volume settings: the music group and the sound group scale only their own.
TEST_F(AudioMix, EachGroupVolumeScalesItsOwnVoicesAndTheirOneShots) {
  server.SetGroup(voice, AudioGroup::Music);
  server.Play(voice);
  float music = Measure().total();
  server.SetGroupVolume(AudioGroup::Sound, 0.0f);
  EXPECT_NEAR(Measure().total(), music, music * 0.05f);
  server.SetGroupVolume(AudioGroup::Music, 0.5f);
  EXPECT_NEAR(Measure().total(), music * 0.5f, music * 0.05f);
  EXPECT_FLOAT_EQ(server.gain(voice), 0.5f);

  VoiceId effects = server.CreateVoice();
  server.PlayOneShot(effects, test::SineClip("shot", 1.0f));
  server.Stop(voice);
  EXPECT_LT(Measure().total(), 1e-4f);  // the sound group is silent
  server.SetGroupVolume(AudioGroup::Sound, 1.0f);
  float shot = Measure().total();
  EXPECT_GT(shot, 0.1f);
  // A one-shot follows its owner's group when the owner moves.
  server.SetGroup(effects, AudioGroup::Music);
  EXPECT_NEAR(Measure().total(), shot * 0.5f, shot * 0.05f);
  server.SetGroupVolume(AudioGroup::Music, 7.0f);  // out of range: clamped
  EXPECT_FLOAT_EQ(server.groupVolume(AudioGroup::Music), 1.0f);
}

TEST_F(AudioMix, OneShotIsMixedAtItsVolumeScale) {
  VoiceId quiet = server.CreateVoice();
  server.PlayOneShot(quiet, test::SineClip("shot", 1.0f), 0.25f);
  float shot = Measure().total();
  server.Play(voice);
  server.Stop(quiet);
  float clip = Measure().total();
  EXPECT_NEAR(shot / clip, 0.25f, 0.03f);
}

TEST_F(AudioMix, ThreeDimensionalVoiceFallsOffWithDistance) {
  server.SetSpatialBlend(voice, 1.0f);
  server.SetDistances(voice, 1.0f, 100.0f);
  server.SetPosition(voice, {0, 0, 1});
  server.Play(voice);
  float near = Measure().total();
  server.SetPosition(voice, {0, 0, 10});
  float far = Measure().total();
  EXPECT_NEAR(far / near, 0.1f, 0.02f);  // inverse distance: min / distance
  server.SetPosition(voice, {0, 0, 400});
  EXPECT_NEAR(Measure().total() / near, 0.01f, 0.005f);  // clamped at the max distance
  server.SetSpatialBlend(voice, 0.0f);
  EXPECT_NEAR(Measure().total(), near, near * 0.05f);  // 2D ignores distance
}

TEST_F(AudioMix, ListenerOrientationDecidesLeftAndRight) {
  server.SetSpatialBlend(voice, 1.0f);
  server.SetPosition(voice, {5, 0, 0});  // +X is to the right of a listener facing +Z
  server.Play(voice);
  Loudness facingForward = Measure();
  EXPECT_GT(facingForward.right, facingForward.left * 2.0f);
  server.SetListener({0, 0, 0}, Quaternion::Euler(0, 180, 0));
  Loudness facingBack = Measure();
  EXPECT_GT(facingBack.left, facingBack.right * 2.0f);
  server.SetListener({10, 0, 0}, Quaternion::identity());  // now the voice is to the left
  Loudness movedPast = Measure();
  EXPECT_GT(movedPast.left, movedPast.right * 2.0f);
}

// OpenAL Soft mixes at most 256 sources; a voice holds one only while it is started.
TEST_F(AudioMix, IdleVoicesHoldNoOpenALSource) {
  for (int i = 0; i < 300; ++i) server.SetClip(server.CreateVoice(), test::SineClip("idle", 0.1f));
  VoiceId late = server.CreateVoice();
  server.SetClip(late, test::SineClip("late", 1.0f));
  server.Play(late);
  EXPECT_GT(Measure().total(), 0.1f);
}

}  // namespace
}  // namespace gc
