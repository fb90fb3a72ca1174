/*
 * Reads animator state names as motions and weapon holds, and computes joint angles for each from
 * formulas instead of stored clips. Apply is the way in for a layer: it classifies the name,
 * samples the motion and then the hold, and blends each into the caller's pose within the joints
 * its mask allows. Nothing is kept between calls, so the result depends only on the arguments and
 * the pose passed in. The order of calls matters, since each blend starts from what the earlier
 * ones left.
 */
#include "engine/render/character/RigPoseLibrary.h"

#include <cmath>
#include <cctype>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace gc {

namespace {

using J = Joint;
constexpr float kTau = Mathf::PI * 2.0f;

// Splits "RifleRun", "rifle_run" and "AK47Idle" into lower-case words: rifle run, ak47 idle.
std::vector<std::string> Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    // The character functions are undefined for negative values, which a plain char can hold,
    // hence the unsigned cast.
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) {
      flush();
      continue;
    }
    unsigned char previous = i > 0 ? static_cast<unsigned char>(name[i - 1]) : ' ';
    // A word ends where a capital follows a small letter or a letter follows a digit. A digit
    // after a letter does not split, which keeps "ak47" whole, and a run of capitals stays
    // together too. The flush comes before the append because this character belongs to the new
    // word.
    if ((std::isupper(c) && std::islower(previous)) || (std::isalpha(c) && std::isdigit(previous))) flush();
    word += static_cast<char>(std::tolower(c));
  }
  flush();
  return words;
}

// Whether some word of the name begins with one of the keys.
bool Has(const std::vector<std::string>& words, std::initializer_list<const char*> keys) {
  // Matching at the start of a word lets "Running" count as "run" and "Kick2" as "kick", while
  // "Scroll" does not count as "roll".
  for (const std::string& w : words)
    for (const char* k : keys)
      if (w.rfind(k, 0) == 0) return true;
  return false;
}

// 0 at the start, 1 at the peak (t = peak), back to 0 at the end of a one-shot move.
float Strike(float t, float peak) {
  // The peak must lie below 1, or the falling half would divide by zero. With a peak of 0.4, a
  // time of 0.2 is halfway up and gives 0.5.
  t = Mathf::Clamp01(t);
  return t < peak ? Mathf::SmoothStep(0, 1, t / peak) : Mathf::SmoothStep(1, 0, (t - peak) / (1.0f - peak));
}

void Arms(RigAngles& a, float leftPitch, float leftRoll, float leftElbow, float rightPitch, float rightRoll,
          float rightElbow) {
  a[J::LeftShoulderPitch] = leftPitch;
  a[J::LeftShoulderRoll] = leftRoll;
  a[J::LeftElbow] = leftElbow;
  a[J::RightShoulderPitch] = rightPitch;
  a[J::RightShoulderRoll] = rightRoll;
  a[J::RightElbow] = rightElbow;
}

// Hip rolls are not set here and stay at zero.
void Legs(RigAngles& a, float leftHip, float leftKnee, float rightHip, float rightKnee) {
  a[J::LeftHipPitch] = leftHip;
  a[J::LeftKnee] = leftKnee;
  a[J::RightHipPitch] = rightHip;
  a[J::RightKnee] = rightKnee;
}

// Walking and running share one gait with different reach.
RigAngles Gait(float t, float legSwing, float kneeLift, float armSwing, float elbow, float lean, float bob) {
  RigAngles a;
  // One cycle is two steps. At t = 0.25 the sine is 1, so a walk has the left leg 28 degrees
  // forward and the left arm 22 degrees back. The cosine is positive while the left leg travels
  // forwards, so that knee bends then: 8 + 30 = 38 degrees at t = 0. The body is highest as the
  // legs pass each other, twice a cycle.
  float s = std::sin(t * kTau), c = std::cos(t * kTau);
  Legs(a, -legSwing * s, 8.0f + kneeLift * std::max(0.0f, c), legSwing * s, 8.0f + kneeLift * std::max(0.0f, -c));
  Arms(a, armSwing * s, -6.0f, elbow, -armSwing * s, 6.0f, elbow);
  a[J::SpinePitch] = lean;
  a[J::SpineYaw] = 6.0f * s;
  a[J::RootLift] = bob * std::fabs(c);
  return a;
}

}  // namespace

RigStateName RigPoseLibrary::Classify(std::string_view stateName) {
  std::vector<std::string> n = Words(stateName);
  RigStateName out;
  if (Has(n, {"pistol", "handgun"}))
    out.hold = RigState::HoldPistol;
  else if (Has(n, {"heavy", "bazooka", "minigun", "rocket", "rpg"}))
    out.hold = RigState::HoldHeavy;
  else if (Has(n, {"rifle", "ak47", "shotgun", "sniper", "machinegun"}))
    out.hold = RigState::HoldRifle;
  // The first match wins, so the order of the tests is a priority: "JumpKick" is a kick and
  // "CrouchWalk" a crouch. Moving a test changes how names with two motions are read.
  if (Has(n, {"die", "dying", "death", "dead"}))
    out.motion = RigState::Die;
  else if (Has(n, {"roll"}))
    out.motion = RigState::Roll;
  else if (Has(n, {"kick"}))
    out.motion = RigState::Kick;
  else if (Has(n, {"punch", "melee"}))
    out.motion = RigState::Punch;
  else if (Has(n, {"shoot", "fire", "firing", "aim"}))
    out.motion = RigState::Shoot;
  else if (Has(n, {"fly", "jetpack"}))
    out.motion = RigState::Fly;
  else if (Has(n, {"crouch", "duck", "cover"}))
    out.motion = RigState::Crouch;
  else if (Has(n, {"jump", "fall"}))
    out.motion = RigState::Jump;
  else if (Has(n, {"run", "sprint"}))
    out.motion = RigState::Run;
  else if (Has(n, {"walk"}))
    out.motion = RigState::Walk;
  else if (Has(n, {"idle", "stand"}))
    out.motion = RigState::Idle;
  else if (out.hold) {
    // A name with a weapon and no motion, such as "Pistol", makes the hold its motion. Clearing
    // the hold keeps Apply from blending the same pose twice.
    out.motion = *out.hold;
    out.hold.reset();
  }
  return out;
}

// Upper-body states leave the root and the legs as they were, so a punch can be layered over a
// run.
RigMask RigPoseLibrary::MaskOf(RigState state) {
  switch (state) {
    case RigState::Punch:
    case RigState::Shoot:
    case RigState::HoldPistol:
    case RigState::HoldRifle:
    case RigState::HoldHeavy: return RigMask::UpperBody;
    default: return RigMask::FullBody;
  }
}

RigAngles RigPoseLibrary::Sample(RigState state, float normalizedTime) {
  // Looping states use the fraction and one-shot states the clamped time: 2.25 gives a cycle of
  // 0.25 and a once of 1. Because of the floor, a negative time still lands within the cycle,
  // -0.25 becoming 0.75.
  float cycle = normalizedTime - std::floor(normalizedTime);
  float once = Mathf::Clamp01(normalizedTime);  // one-shot moves hold their last pose
  RigAngles a;
  switch (state) {
    case RigState::Idle:
      Arms(a, 2.0f, -7.0f, -10.0f, 2.0f, 7.0f, -10.0f);
      a[J::SpinePitch] = 1.5f * std::sin(cycle * kTau);
      // The head tips against the spine, which cancels most of the sway of the breath.
      a[J::HeadPitch] = -1.0f * std::sin(cycle * kTau);
      break;
    case RigState::Walk: a = Gait(cycle, 28.0f, 30.0f, 22.0f, -15.0f, 3.0f, 0.03f); break;
    case RigState::Run: a = Gait(cycle, 48.0f, 75.0f, 45.0f, -85.0f, 14.0f, 0.07f); break;
    case RigState::Jump:
      Legs(a, -45.0f - 10.0f * once, 75.0f, -20.0f, 40.0f);
      Arms(a, -150.0f, -15.0f, -20.0f, -150.0f, 15.0f, -20.0f);
      a[J::RootLift] = 0.1f;
      break;
    case RigState::Punch: {
      // The left arm keeps its guard while the right goes from the same guard to straight ahead at
      // 0.4 of the move and back again.
      float hit = Strike(once, 0.4f);
      Arms(a, -45.0f, 15.0f, -115.0f, Mathf::Lerp(-45.0f, -90.0f, hit), Mathf::Lerp(-15.0f, -5.0f, hit),
           Mathf::Lerp(-115.0f, -2.0f, hit));
      a[J::SpineYaw] = -22.0f * hit;
      break;
    }
    case RigState::Kick: {
      float hit = Strike(once, 0.45f);
      // The last factor grows from 0 to 1 over the first sixth of the move. Without it the right
      // knee would snap to 90 degrees on the first frame.
      Legs(a, 5.0f, 12.0f, -95.0f * hit, Mathf::Lerp(90.0f, 5.0f, hit) * std::min(1.0f, once * 6.0f));
      Arms(a, -20.0f, -35.0f, -40.0f, 10.0f, 35.0f, -40.0f);
      a[J::SpinePitch] = -14.0f * hit;
      break;
    }
    case RigState::Roll: {
      // The tuck runs from 0.3 up to 1 at mid-roll and back, so the knees go from 39 to 130
      // degrees. The root makes one full turn, and the 360 degrees it ends on stand the body
      // upright again.
      float tuck = Strike(once, 0.5f) * 0.7f + 0.3f;
      Legs(a, -110.0f * tuck, 130.0f * tuck, -110.0f * tuck, 130.0f * tuck);
      Arms(a, -70.0f, 10.0f, -100.0f, -70.0f, -10.0f, -100.0f);
      a[J::SpinePitch] = 45.0f * tuck;
      a[J::RootPitch] = 360.0f * once;
      a[J::RootLift] = -0.45f * Strike(once, 0.5f);
      break;
    }
    case RigState::Shoot: {
      // Each cycle is one shot: the right arm jumps up to -78 degrees and sinks back towards -90.
      // A tenth of the way through, the recoil is down to about 0.3.
      float recoil = std::exp(-cycle * 12.0f);
      Arms(a, -80.0f, 28.0f, -35.0f, -90.0f + 12.0f * recoil, 0.0f, -4.0f);
      break;
    }
    case RigState::Fly:
      Legs(a, 12.0f + 4.0f * std::sin(cycle * kTau), 12.0f, 16.0f - 4.0f * std::sin(cycle * kTau), 15.0f);
      Arms(a, 25.0f, -18.0f, -10.0f, 25.0f, 18.0f, -10.0f);
      // The body leans 65 degrees forwards and the head bends back 50, leaving the face only 15
      // degrees below level.
      a[J::RootPitch] = 65.0f;
      a[J::HeadPitch] = -50.0f;
      a[J::RootLift] = 0.05f * std::sin(cycle * kTau);
      break;
    case RigState::Die: {
      // The fall is over at 0.6 of the time, and the body then lies still, which relies on
      // SmoothStep holding its end value. The root tips backwards and the hips sink from 0.90 to
      // 0.18 m.
      float fall = Mathf::SmoothStep(0, 1, once / 0.6f);
      Arms(a, -20.0f * fall, -65.0f * fall, -20.0f, -20.0f * fall, 65.0f * fall, -20.0f);
      Legs(a, -15.0f * fall, 25.0f * fall, 5.0f * fall, 10.0f * fall);
      a[J::RootPitch] = -88.0f * fall;
      a[J::RootLift] = -0.72f * fall;
      a[J::HeadYaw] = 25.0f * fall;
      break;
    }
    case RigState::Crouch:  // down on his heels behind cover, head low, a slow breath
      Legs(a, -100.0f, 150.0f, -85.0f, 135.0f);
      a[J::SpinePitch] = 28.0f + 2.0f * std::sin(cycle * kTau);
      a[J::HeadPitch] = -12.0f;
      a[J::RootLift] = -0.45f;
      break;
    // Joints a pose does not set are zero, and they are blended like the rest: at full weight this
    // hold also straightens the spine and the head.
    case RigState::HoldPistol: Arms(a, 3.0f, -7.0f, -8.0f, -85.0f, -4.0f, -8.0f); break;
    case RigState::HoldRifle:
      Arms(a, -78.0f, 32.0f, -30.0f, -55.0f, 10.0f, -75.0f);
      a[J::HeadPitch] = 5.0f;
      break;
    case RigState::HoldHeavy:
      Arms(a, -40.0f, 26.0f, -62.0f, -22.0f, 6.0f, -80.0f);
      a[J::SpinePitch] = -5.0f;
      break;
  }
  return a;
}

void RigPoseLibrary::Apply(std::string_view stateName, float normalizedTime, float weight, bool baseLayer,
                           RigAngles& pose) {
  RigStateName name = Classify(stateName);
  // Moves each joint in the mask the given share of the way to its target: from 10 towards 50
  // degrees at a weight of 0.25 gives 20. Clamping the weight prevents overshoot.
  auto blend = [&](RigState state) {
    RigAngles target = Sample(state, normalizedTime);
    RigMask mask = MaskOf(state);
    float w = Mathf::Clamp01(weight);
    for (size_t i = 0; i < pose.values.size(); ++i)
      if (InMask(static_cast<Joint>(i), mask)) pose.values[i] += (target.values[i] - pose.values[i]) * w;
  };
  if (baseLayer || name.motion != RigState::Idle) blend(name.motion);
  // The hold goes in after the motion, so in "PistolWalk" it replaces the swinging arms while the
  // legs keep walking.
  if (name.hold) blend(*name.hold);
}

}  // namespace gc
