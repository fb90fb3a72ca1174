/*
 * Checks the audio server's bookkeeping directly, without game objects: voices are created, given
 * clips and advanced by explicit updates, then asked for their state, position and counts. The
 * play-state cases run once with no device and once with a loopback device, and must give the same
 * answers on both. Time passes for a voice only through Update, so each test controls exactly how
 * far a clip has run. Separate tests cover opening the speakers, clamping of bad settings with
 * their warnings, and distance limits.
 */
#include "engine/audio/AudioServer.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/LogCapture.h"

namespace gc {
namespace {

using test::SineClip;

// Play state is tracked the same way with no device and with OpenAL Soft mixing into a loopback
// buffer, so every case runs on both.
class AudioServerPlayState : public ::testing::TestWithParam<AudioOutput> {
 protected:
  AudioServer server{GetParam()};
  ClipPtr second = SineClip("second", 1.0f);

  // Feeds the server frame-sized updates, 30 of them for 0.5 s at the default step. The small
  // margin in the loop condition absorbs rounding in t that could otherwise add a step. A time
  // that is no multiple of the step overshoots by less than one step, which is why most positions
  // are compared within 0.02 s.
  void Advance(float seconds, float step = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += step) server.Update(step);
  }
};

TEST_P(AudioServerPlayState, OpensTheOutputAskedFor) { EXPECT_EQ(server.output(), GetParam()); }

TEST_P(AudioServerPlayState, NonLoopingClipEndsByItself) {
  VoiceId v = server.CreateVoice("gun");
  server.SetClip(v, second);
  EXPECT_FALSE(server.isPlaying(v));
  server.Play(v);
  EXPECT_TRUE(server.isPlaying(v));
  Advance(0.5f);
  EXPECT_TRUE(server.isPlaying(v));
  EXPECT_NEAR(server.time(v), 0.5f, 0.02f);
  // 1.1 s in total, past the end of the one-second clip. An ended voice reports time 0, not the
  // clip's length.
  Advance(0.6f);
  EXPECT_FALSE(server.isPlaying(v));
  EXPECT_FLOAT_EQ(server.time(v), 0.0f);
}

TEST_P(AudioServerPlayState, LoopingClipWrapsAndKeepsPlaying) {
  VoiceId v = server.CreateVoice("engine");
  server.SetClip(v, second);
  server.SetLoop(v, true);
  server.Play(v);
  // Two and a half passes leave the position at 0.5 s. With looping switched off during playback,
  // the next 0.6 s would reach 1.1 s, so the voice ends at the clip's end.
  Advance(2.5f);
  EXPECT_TRUE(server.isPlaying(v));
  EXPECT_NEAR(server.time(v), 0.5f, 0.02f);
  server.SetLoop(v, false);
  Advance(0.6f);
  EXPECT_FALSE(server.isPlaying(v));
}

// At pitch 2, 0.25 s of updates covers 0.5 s of the clip, and 0.55 s would cover 1.1 s, past its
// end. Each update moves the position by 1/30 s, so the tolerance is doubled too.
TEST_P(AudioServerPlayState, PitchChangesHowFastTheClipRuns) {
  VoiceId v = server.CreateVoice();
  server.SetClip(v, second);
  server.SetPitch(v, 2.0f);
  server.Play(v);
  Advance(0.25f);
  EXPECT_NEAR(server.time(v), 0.5f, 0.04f);
  Advance(0.3f);
  EXPECT_FALSE(server.isPlaying(v));
}

TEST_P(AudioServerPlayState, PauseKeepsPositionAndPlayRestarts) {
  VoiceId v = server.CreateVoice();
  server.SetClip(v, second);
  server.Play(v);
  Advance(0.3f);
  server.Pause(v);
  EXPECT_FALSE(server.isPlaying(v));
  EXPECT_TRUE(server.isPaused(v));
  // Longer than the whole clip, so a pause that let time run on would end the voice here.
  Advance(2.0f);
  EXPECT_NEAR(server.time(v), 0.3f, 0.02f);
  server.UnPause(v);
  EXPECT_TRUE(server.isPlaying(v));
  Advance(0.2f);
  EXPECT_NEAR(server.time(v), 0.5f, 0.02f);
  // Play on a voice that is already running starts again from 0, whereas UnPause above carried on
  // from 0.3 s.
  server.Play(v);
  EXPECT_FLOAT_EQ(server.time(v), 0.0f);
  server.Stop(v);
  EXPECT_FALSE(server.isPlaying(v));
  server.UnPause(v);  // nothing to resume after a stop
  EXPECT_FALSE(server.isPlaying(v));
}

TEST_P(AudioServerPlayState, TimeSetWhileStoppedIsWherePlayStarts) {
  VoiceId v = server.CreateVoice();
  server.SetClip(v, second);
  server.SetTime(v, 0.75f);
  server.Play(v);
  // From 0.75 s, another 0.3 s passes the end at 1 s. Had Play started from 0, the voice would
  // still be playing.
  Advance(0.3f);
  EXPECT_FALSE(server.isPlaying(v));
}

TEST_P(AudioServerPlayState, ChangingTheClipStops) {
  VoiceId v = server.CreateVoice();
  server.SetClip(v, second);
  server.Play(v);
  server.SetClip(v, SineClip("other", 1.0f));
  EXPECT_FALSE(server.isPlaying(v));
}

// The voice has no clip of its own, so isPlaying is true here purely because of its one-shots. The
// 0.2 s shot is gone at 0.3 s and the 0.4 s shot at 0.5 s; the voice itself outlives both.
TEST_P(AudioServerPlayState, OneShotsPlayOverTheClipAndEndByThemselves) {
  VoiceId v = server.CreateVoice("hero");
  server.PlayOneShot(v, SineClip("shot", 0.2f));
  server.PlayOneShot(v, SineClip("shot2", 0.4f), 0.5f);
  EXPECT_TRUE(server.isPlaying(v));
  EXPECT_EQ(server.oneShotCount(), 2);
  Advance(0.3f);
  EXPECT_EQ(server.oneShotCount(), 1);
  EXPECT_TRUE(server.isPlaying(v));
  Advance(0.2f);
  EXPECT_EQ(server.oneShotCount(), 0);
  EXPECT_FALSE(server.isPlaying(v));
  EXPECT_EQ(server.voiceCount(), 1);
}

// A paused one-shot keeps its place: after 1 s of updates the 0.5 s shot still counts. Stop
// discards one-shots, so there is nothing left to resume, and destroying the owner removes them
// along with its voice.
TEST_P(AudioServerPlayState, OneShotsFollowPauseStopAndDestroy) {
  VoiceId v = server.CreateVoice();
  ClipPtr shot = SineClip("shot", 0.5f);
  server.PlayOneShot(v, shot);
  server.Pause(v);
  EXPECT_FALSE(server.isPlaying(v));
  Advance(1.0f);
  EXPECT_EQ(server.oneShotCount(), 1);
  server.UnPause(v);
  EXPECT_TRUE(server.isPlaying(v));
  server.Stop(v);
  EXPECT_EQ(server.oneShotCount(), 0);
  server.PlayOneShot(v, shot);
  server.DestroyVoice(v);
  EXPECT_EQ(server.oneShotCount(), 0);
  EXPECT_EQ(server.voiceCount(), 0);
}

TEST_P(AudioServerPlayState, OneShotPoolCutsTheOldestBeyondItsSize) {
  VoiceId v = server.CreateVoice();
  ClipPtr shot = SineClip("shot", 0.5f);
  for (int i = 0; i < AudioServer::kMaxOneShots + 10; ++i) server.PlayOneShot(v, shot);
  EXPECT_EQ(server.oneShotCount(), AudioServer::kMaxOneShots);
  // A clip played at a point has no owning voice but draws on the same pool, so the count stays at
  // the limit.
  server.PlayClipAtPoint(shot, {3, 0, 0});
  EXPECT_EQ(server.oneShotCount(), AudioServer::kMaxOneShots);
  Advance(0.6f);
  EXPECT_EQ(server.oneShotCount(), 0);
  EXPECT_EQ(server.voiceCount(), 1);
}

TEST_P(AudioServerPlayState, StaleHandlesAreIgnored) {
  VoiceId v = server.CreateVoice();
  server.DestroyVoice(v);
  VoiceId reused = server.CreateVoice();
  // The slot is handed out again with the same index, so the index alone cannot tell the two
  // handles apart. Calls through the old handle must leave the new voice untouched.
  EXPECT_EQ(reused.index, v.index);
  server.SetClip(v, second);
  server.Play(v);
  EXPECT_FALSE(server.IsAlive(v));
  EXPECT_FALSE(server.isPlaying(reused));
  EXPECT_EQ(server.clip(reused), nullptr);
}

TEST_P(AudioServerPlayState, EmptyClipEndsAtOnce) {
  VoiceId v = server.CreateVoice();
  server.SetClip(v, AudioClip::Silent("broken"));
  server.Play(v);
  // One update is enough, so a clip without sound does not leave its voice reported as playing.
  server.Update(1.0f / 60.0f);
  EXPECT_FALSE(server.isPlaying(v));
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioServerPlayState, ::testing::Values(AudioOutput::None, AudioOutput::Loopback),
                         [](const auto& info) { return info.param == AudioOutput::None ? "NoDevice" : "Loopback"; });

TEST(AudioServer, SpeakersOnAMachineWithoutSoundRunSilentWithOneLine) {
  test::LogCapture log;
  AudioServer server(AudioOutput::Speakers);
  // The outcome depends on the machine. With a real device there is no fallback to observe, so the
  // test skips.
  if (server.output() == AudioOutput::Speakers) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(server.output(), AudioOutput::None);
  EXPECT_EQ(log.Count("no sound device"), 1);
  VoiceId v = server.CreateVoice();
  server.SetClip(v, SineClip("s", 0.1f));
  server.Play(v);
  EXPECT_TRUE(server.isPlaying(v));
}

// Each bad value, what it becomes, and the words of the one warning it earns.
struct ClampCase {
  // Used twice: Apply picks the setter by it, and the test looks for the same word in the warning.
  const char* setting;
  float value;
  float expected;
};

class AudioServerClamping : public ::testing::TestWithParam<ClampCase> {};

// Returns the value read back from the server, which shows the clamping. Any setting other than
// "volume" is treated as pitch.
float Apply(AudioServer& server, VoiceId v, const ClampCase& c, float value) {
  if (std::string(c.setting) == "volume") {
    server.SetVolume(v, value);
    return server.volume(v);
  }
  server.SetPitch(v, value);
  return server.pitch(v);
}

TEST_P(AudioServerClamping, ClampsWithOneLinePerSource) {
  const ClampCase& c = GetParam();
  AudioServer server(AudioOutput::Loopback);
  VoiceId a = server.CreateVoice("heli");
  VoiceId b = server.CreateVoice("tank");
  test::LogCapture log;
  EXPECT_FLOAT_EQ(Apply(server, a, c, c.value), c.expected);
  Apply(server, a, c, c.value);
  Apply(server, a, c, c.value);
  EXPECT_EQ(log.Count("'heli': " + std::string(c.setting)), 1);
  Apply(server, b, c, c.value);
  EXPECT_EQ(log.Count("'tank': " + std::string(c.setting)), 1);
  // 0.5 is in range for both volume and pitch, so it is kept as given and logs nothing. The total
  // stays at two lines, one per voice, although four bad values were set.
  EXPECT_FLOAT_EQ(Apply(server, a, c, 0.5f), 0.5f);
  EXPECT_EQ(log.lines().size(), 2u);
}

// NaN needs its own rule because comparisons with it are false: volume falls to 0 but pitch goes
// to 1. Infinity is treated as merely too large and becomes kMaxPitch.
INSTANTIATE_TEST_SUITE_P(Values, AudioServerClamping,
                         ::testing::Values(ClampCase{"volume", -0.5f, 0.0f}, ClampCase{"volume", NAN, 0.0f},
                                           ClampCase{"volume", 3.0f, 1.0f},
                                           ClampCase{"pitch", 0.0f, AudioServer::kMinPitch},
                                           ClampCase{"pitch", -2.0f, AudioServer::kMinPitch},
                                           ClampCase{"pitch", NAN, 1.0f},
                                           ClampCase{"pitch", INFINITY, AudioServer::kMaxPitch}));

TEST(AudioServer, DistancesStayUsable) {
  AudioServer server(AudioOutput::None);
  VoiceId v = server.CreateVoice();
  // A zero minimum must be raised above zero and a negative maximum brought up to at least the
  // minimum. The valid pair set afterwards is kept exactly.
  server.SetDistances(v, 0.0f, -5.0f);
  EXPECT_GT(server.minDistance(v), 0.0f);
  EXPECT_GE(server.maxDistance(v), server.minDistance(v));
  server.SetDistances(v, 2.0f, 50.0f);
  EXPECT_FLOAT_EQ(server.minDistance(v), 2.0f);
  EXPECT_FLOAT_EQ(server.maxDistance(v), 50.0f);
}

}  // namespace
}  // namespace gc
