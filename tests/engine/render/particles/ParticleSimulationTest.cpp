/*
 * Moves particle systems on by hand in steps of a sixtieth of a second, and checks how many
 * particles are emitted, how they age, fall and bounce, and when a system counts as finished. The
 * settings are filled in first; then either Play starts emission over time or Emit makes particles
 * at once, and Run moves the time on. The last test hands two systems to the renderer instead and
 * checks the picture and the draw count.
 */
#include "engine/render/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace gc::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

class ParticleSimulationTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // The slack keeps rounding in the summed t from adding a step: 0.2 s gives 12 steps, not 13.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) system.Simulate(kStep, emitter);
  }
  ParticleSimulation system;
  // The falling tests work out their heights and times from this 5 m.
  Matrix4x4 emitter = Matrix4x4::Translate({0, 5, 0});
};

TEST_F(ParticleSimulationTest, BurstsAndRateEmitTheirCountsEachCycle) {
  system.settings.rateOverTime = 30;
  system.settings.bursts = {{0.0f, 12}, {0.5f, 5}};
  system.settings.duration = 1.0f;
  // Far longer than the time simulated, so no particle dies and the live count equals the number
  // emitted.
  system.settings.startLifetime = 10.0f;
  system.Play();
  system.Simulate(kStep, emitter);
  EXPECT_EQ(system.particleCount(), 12);  // the burst at 0, and half a particle of rate
  Run(0.8f);                              // 49 steps: both bursts and 30/s for 0.82 s
  EXPECT_NEAR(system.particleCount(), 12 + 5 + 24, 1);
  Run(1.0f);  // looping: the second cycle bursts again
  // By now 109 steps, or 1.82 s, have passed: the second cycle is beyond its own burst at 0.5 s,
  // and the rate has given 30 x 1.82, about 54.
  EXPECT_NEAR(system.particleCount(), 2 * (12 + 5) + 54, 1);
}

TEST_F(ParticleSimulationTest, OneShotFinishesWhenItsParticlesDie) {
  system.settings.looping = false;
  system.settings.duration = 0.5f;
  system.settings.rateOverTime = 0;
  system.settings.bursts = {{0.0f, 20}};
  // The checks follow from this range: at 0.2 s none can have died, at 0.8 s emission is over but
  // the longest-lived remain, and at 1.3 s all are gone.
  system.settings.startLifetime = {0.3f, 1.0f};
  system.Play();
  Run(0.2f);
  EXPECT_EQ(system.particleCount(), 20);
  EXPECT_TRUE(system.isPlaying());
  Run(0.6f);
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.IsAlive());
  Run(0.5f);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSimulationTest, StopEndsEmissionButLetsLiveParticlesFlyOn) {
  system.settings.rateOverTime = 100;
  system.settings.startLifetime = 1.0f;
  system.Play();
  Run(0.2f);
  int live = system.particleCount();
  ASSERT_GT(live, 10);
  system.Stop();
  EXPECT_FALSE(system.isPlaying());
  Run(0.3f);
  // Another 0.3 s of emission at 100 a second would add 30, so a count no higher than before shows
  // that none came.
  EXPECT_LE(system.particleCount(), live);
  EXPECT_GT(system.particleCount(), 0);
  system.Stop(true);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSimulationTest, GravitySizeAndColourChangeOverLife) {
  system.settings.startSpeed = 0.0f;
  system.settings.gravityModifier = 1.0f;
  system.settings.startLifetime = 2.0f;
  system.settings.startSize = 2.0f;
  system.settings.endSize = 0.5f;
  system.settings.colorOverLifetime = true;
  system.settings.startColor = Color::yellow();
  system.settings.endColor = {1, 0, 0, 0};
  system.Emit(1, emitter);
  Run(1.0f);
  const Particle& p = system.particles()[0];
  // Sixty finite steps can land about 0.08 m off the exact curve, which the tolerance allows for.
  EXPECT_NEAR(p.position.y, 5.0f - 0.5f * 9.81f, 0.2f);  // fell half g t^2
  EXPECT_NEAR(p.size, 2.0f * 0.75f, 0.05f);              // halfway from 1x to 0.5x
  EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
  EXPECT_NEAR(p.color.g, 0.46f, 0.02f);
}

TEST_F(ParticleSimulationTest, CollisionBouncesOffWhatTheRayCastFindsAndReportsIt) {
  system.settings.startSpeed = 0.0f;
  system.settings.gravityModifier = 1.0f;
  system.settings.collision = true;
  system.settings.bounce = 0.5f;
  int hits = 0;
  uint64_t lastHit = 0;
  // A floor at y = 0 with id 7.
  system.raycast = [](Vector3 from, Vector3 to, ParticleHit& hit) {
    // Only a downward crossing counts. Past this line from.y is at least 0 and to.y below it, so
    // the division cannot be by zero: from 0.1 to -0.1 gives t = 0.5.
    if (from.y < 0.0f || to.y >= 0.0f) return false;
    float t = from.y / (from.y - to.y);
    hit = {Vector3::Lerp(from, to, t), Vector3::up(), 7};
    return true;
  };
  system.onCollision = [&](const ParticleHit& hit) {
    ++hits;
    lastHit = hit.userId;
  };
  system.Emit(1, emitter);
  // Falling 5 m from rest takes about 1.01 s, so this run takes in the first hit.
  Run(1.2f);
  EXPECT_GE(hits, 1);
  EXPECT_EQ(lastHit, 7u);
  EXPECT_GE(system.particles()[0].position.y, 0.0f);

  system.settings.lifetimeLoss = 1.0f;  // a hit ends the particle
  // Removes the particle that bounced, so the last count tells of the new one alone.
  system.Clear();
  system.Emit(1, emitter);
  Run(1.2f);
  EXPECT_EQ(system.particleCount(), 0);
}

class ParticlePixelTest : public RenderFixture {};

TEST_F(ParticlePixelTest, ParticlesAreDrawnAsGlowingDotsInOneDraw) {
  ParticleSimulation a, b;
  for (ParticleSimulation* s : {&a, &b}) {
    s->settings.startSpeed = 0.0f;
    s->settings.startSize = 1.5f;
    s->settings.shape = ParticleShape::Sphere;
    s->settings.shapeRadius = 2.0f;
    s->settings.startColor = {1, 0.5f, 0, 1};
    s->Emit(30, Matrix4x4::identity());
    scene.particles.push_back({s, nullptr, RenderMode::Additive, 0});
  }
  Image frame = Draw();
  EXPECT_GT(At(frame, kWidth / 2, kHeight / 2).r, 0.5f);
  EXPECT_EQ(renderer_->stats().particles, 60);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

}  // namespace
}  // namespace gc::test
