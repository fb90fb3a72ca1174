/*
 * Fixes the rotation conventions the engine relies on: handedness, the order of Euler angles, and
 * the range they read back in. Most checks rotate a known axis and compare directions; the matrix
 * tests at the end cover a transform's inverse and the clip range of a projection.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace gc;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

// A positive yaw turns forward to the right, and a positive pitch tips it down.
TEST(Quaternion, AxesFollowTheLeftHandedConvention) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

// Negative angles come back plus 360, so -10 reads as 350, and 370 reads as 10. The pitches here
// stay within 90 degrees of level (300 is -60), because a steeper one can read back as a different
// but equal set of angles.
TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}},
      {{45, 180, 0}, {45, 180, 0}}, {{300, 0, 0}, {300, 0, 0}},
  };
  for (const auto& c : cases) ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 0.01f);
}

TEST(Quaternion, EulerRollPitchYawOrder) {
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor applies first: roll about z, then pitch about x, then yaw about y.
  Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(50, Vector3::forward());
  // A quaternion and its negation are the same rotation, so the angle between the two is checked,
  // not their components.
  EXPECT_NEAR(Quaternion::Angle(q, composed), 0.0f, 0.01f);
}

TEST(Quaternion, LookRotationOfZeroIsIdentityAndNeverNaN) {
  Quaternion q = Quaternion::LookRotation(Vector3::zero());
  EXPECT_EQ(q, Quaternion::identity());
  // Looking straight up is parallel to the usual up hint, where a cross product of the two
  // vanishes and could lead to NaN.
  Quaternion up = Quaternion::LookRotation(Vector3::up());
  ExpectNear(up * Vector3::forward(), Vector3::up());
  EXPECT_TRUE((up * Vector3::right()).IsFinite());
}

TEST(Quaternion, LookRotationFacesDirection) {
  Vector3 dir = Vector3{1, 0.5f, -2}.normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
}

TEST(Quaternion, SlerpHalfwayAndRotateTowards) {
  Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 45, 0}, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, b, 30), a), 30.0f, 0.05f);
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  Vector3 p{4, -5, 6};
  ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

// The near plane maps to -1 and the far plane to 1, with positive z as forward. The projection
// needs the divide by w, hence MultiplyPoint and not MultiplyPoint3x4.
TEST(Matrix4x4, PerspectiveMapsForwardIntoClipRange) {
  Matrix4x4 p = Matrix4x4::Perspective(60, 1.0f, 0.3f, 100.0f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-4f);
}
