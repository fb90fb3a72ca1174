/*
 * Turns animation layers into a posed set of boxes and attachment frames by forward kinematics.
 * Angles blends the layers into one set of joint angles, and Evaluate walks those angles outwards
 * from the hips: the spine and thighs hang from the hips, the neck and arms from the spine, the
 * forearms and shins from the limb above. Each joint frame is free of scale and a box size is
 * multiplied in only at the end of a chain, so a child joint never inherits its parent's
 * thickness. Everything is built at average size first and scaled to the wanted height last.
 */
#include "engine/render/character/CharacterRig.h"

#include "engine/render/character/RigPoseLibrary.h"

namespace gc {

namespace {

// Body measures of an average 1.8 m person, in metres.
constexpr float kHeight = 1.80f;
constexpr float kHipHeight = 0.90f;
constexpr float kHipWidth = 0.11f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.42f;
constexpr float kSpine = 0.52f;
constexpr float kShoulderWidth = 0.29f;
constexpr float kUpperArm = 0.30f;
constexpr float kForearm = 0.30f;

// In a product of these helpers the rightmost acts first, so Move * Rot turns a limb about its own
// joint and then carries it to its place on the parent. Swapping the two would swing the joint
// itself around the parent's origin.
Matrix4x4 Rot(float pitch, float yaw, float roll) { return Matrix4x4::Rotate(Quaternion::Euler(pitch, yaw, roll)); }
Matrix4x4 Move(float x, float y, float z) { return Matrix4x4::Translate({x, y, z}); }
Matrix4x4 Box(float x, float y, float z) { return Matrix4x4::Scale({x, y, z}); }

// A frame with the rotation of `orientation` and the position of `at`.
Matrix4x4 FrameAt(const Matrix4x4& orientation, Vector3 at) {
  // Copies the whole matrix and overwrites only the translation column, so whatever the other
  // columns hold is kept.
  Matrix4x4 m = orientation;
  m.At(0, 3) = at.x;
  m.At(1, 3) = at.y;
  m.At(2, 3) = at.z;
  return m;
}

// How thick each kind of box is for a shape: a heavy build widens the trunk most, a robot is
// plated (thicker limbs, a broad square head).
struct Thickness {
  float trunk, limb, head, headDepth, headHeight;
};
// Limbs follow the build at 0.4 of its rate: a build of 1.6 gives a trunk factor of 1.6 but a limb
// factor of 0.6 + 0.64 = 1.24, or 1.55 for a robot.
Thickness ThicknessOf(const BodyShape& shape) {
  bool robot = shape.style == BodyStyle::Robot;
  return {shape.build, (0.6f + 0.4f * shape.build) * (robot ? 1.25f : 1.0f), robot ? 1.3f : 1.0f, robot ? 1.15f : 1.0f,
          robot ? 0.95f : 1.0f};
}

}  // namespace

const char* CharacterRig::PointName(Point point) {
  switch (point) {
    case RightHand: return "RightHand";
    case LeftHand: return "LeftHand";
    case HatPoint: return "HatPoint";
    case MaskPoint: return "MaskPoint";
    case BackPoint: return "BackPoint";
    default: return "";
  }
}

RigAngles CharacterRig::Angles(const CharacterPose& pose) {
  RigAngles angles;
  // A full-weight idle goes in first, so a pose without layers still stands, and a first layer
  // that is partly weighted or drives only the upper body has sensible legs beneath it.
  RigPoseLibrary::Apply("Idle", 0.0f, 1.0f, true, angles);
  for (size_t i = 0; i < pose.layers.size(); ++i) {
    const PoseLayer& layer = pose.layers[i];
    RigPoseLibrary::Apply(layer.state, layer.normalizedTime, layer.weight, i == 0, angles);
  }
  return angles;
}

CharacterRig::Result CharacterRig::Evaluate(const RigAngles& a, const BodyShape& shape) {
  using J = Joint;
  Result r;
  r.shape = shape;
  const Thickness t = ThicknessOf(shape);
  const float shoulderWidth = kShoulderWidth * (0.75f + 0.25f * t.trunk) * (shape.style == BodyStyle::Robot ? 1.1f : 1);
  const float hipWidth = kHipWidth * (0.7f + 0.3f * t.trunk);
  // The roll and the fall turn about the hips.
  Matrix4x4 hips = Move(0, kHipHeight + a[J::RootLift], 0) * Rot(a[J::RootPitch], a[J::RootYaw], a[J::RootRoll]);
  // The spine turns on top of the hips while the thighs hang from the hips directly, so bending
  // the spine moves the head and arms and leaves the legs alone.
  Matrix4x4 spine = hips * Rot(a[J::SpinePitch], a[J::SpineYaw], a[J::SpineRoll]);
  r.parts[Pelvis] = hips * Move(0, 0.02f, 0) * Box(0.38f * t.trunk, 0.16f, 0.22f * t.trunk);
  // A heavy build carries its weight in front: the torso deepens more than it widens.
  r.parts[Torso] = spine * Move(0, kSpine * 0.5f + 0.04f, 0.02f * (t.trunk - 1.0f)) *
                   Box(0.44f * (0.6f + 0.4f * t.trunk), kSpine - 0.04f, 0.24f * t.trunk);
  Matrix4x4 neck = spine * Move(0, kSpine + 0.04f, 0) * Rot(a[J::HeadPitch], a[J::HeadYaw], 0);
  r.parts[Head] =
      neck * Move(0, 0.14f * t.headHeight, 0.01f) * Box(0.24f * t.head, 0.26f * t.headHeight, 0.24f * t.headDepth);
  // The head box is centred 0.14 up and is 0.26 tall, so its top lies at 0.14 + 0.13 = 0.27 and
  // the hat rests exactly on it, whatever the head height factor.
  r.points[HatPoint] = neck * Move(0, 0.27f * t.headHeight, 0.01f);
  r.points[MaskPoint] = neck * Move(0, 0.15f, 0.13f * t.headDepth);
  r.points[BackPoint] = spine * Move(0, kSpine * 0.6f, -0.13f * t.trunk) * Rot(0, 180, 0);

  Matrix4x4 forearms[2];
  for (int side = 0; side < 2; ++side) {
    float sign = side == 0 ? -1.0f : 1.0f;
    J pitch = side == 0 ? J::LeftShoulderPitch : J::RightShoulderPitch;
    J roll = side == 0 ? J::LeftShoulderRoll : J::RightShoulderRoll;
    J elbow = side == 0 ? J::LeftElbow : J::RightElbow;
    Matrix4x4 shoulder = spine * Move(sign * shoulderWidth, kSpine - 0.05f, 0) * Rot(a[pitch], 0, a[roll]);
    // The forearm starts at the lower end of the upper arm. A negative elbow angle folds it
    // forwards, as a positive knee angle folds the shin backwards.
    forearms[side] = shoulder * Move(0, -kUpperArm, 0) * Rot(a[elbow], 0, 0);
    r.parts[side == 0 ? LeftUpperArm : RightUpperArm] =
        shoulder * Move(0, -kUpperArm * 0.5f, 0) * Box(0.12f * t.limb, kUpperArm, 0.12f * t.limb);
    r.parts[side == 0 ? LeftForearm : RightForearm] =
        forearms[side] * Move(0, -kForearm * 0.5f, 0) * Box(0.10f * t.limb, kForearm, 0.10f * t.limb);

    J hip = side == 0 ? J::LeftHipPitch : J::RightHipPitch;
    J hipRoll = side == 0 ? J::LeftHipRoll : J::RightHipRoll;
    J knee = side == 0 ? J::LeftKnee : J::RightKnee;
    Matrix4x4 thigh = hips * Move(sign * hipWidth, 0, 0) * Rot(a[hip], 0, a[hipRoll]);
    Matrix4x4 shin = thigh * Move(0, -kThigh, 0) * Rot(a[knee], 0, 0);
    r.parts[side == 0 ? LeftThigh : RightThigh] =
        thigh * Move(0, -kThigh * 0.5f, 0) * Box(0.16f * t.limb, kThigh, 0.16f * t.limb);
    r.parts[side == 0 ? LeftShin : RightShin] =
        shin * Move(0, -kShin * 0.5f, 0) * Box(0.14f * t.limb, kShin, 0.14f * t.limb);
    r.parts[side == 0 ? LeftFoot : RightFoot] = shin * Move(0, -kShin - 0.02f, 0.05f) * Box(0.14f, 0.08f, 0.26f);
  }
  // Only the position comes from the arm; the rotation is the spine's, so bending an elbow moves a
  // held object without tilting it.
  r.points[LeftHand] = FrameAt(spine, forearms[0].MultiplyPoint3x4({0, -kForearm, 0}));
  r.points[RightHand] = FrameAt(spine, forearms[1].MultiplyPoint3x4({0, -kForearm, 0}));

  // Taller and shorter people are the average one scaled: a child's proportions are not needed.
  float s = shape.height / kHeight;
  if (s != 1.0f) {
    // Scaling on the left works about the origin at the feet: at 2.4 m, s is 1.333 and the hips
    // rise from 0.9 to 1.2 m. Points have only their position scaled, because a scaled frame would
    // also stretch whatever hangs on it.
    Matrix4x4 grow = Matrix4x4::Scale({s, s, s});
    for (Matrix4x4& m : r.parts) m = grow * m;
    for (Matrix4x4& m : r.points) {
      Vector3 at = grow.MultiplyPoint3x4(m.MultiplyPoint3x4(Vector3::zero()));
      m = FrameAt(m, at);
    }
  }
  return r;
}

BodySlot CharacterRig::SlotOf(Part part, BodyStyle style) {
  switch (part) {
    case Head:
    case LeftForearm:
    case RightForearm: return BodySlot::Skin;
    case Torso:
    case LeftUpperArm:
    case RightUpperArm: return BodySlot::Shirt;
    case LeftFoot:
    case RightFoot: return BodySlot::Shoes;
    case LeftShin:
    case RightShin: return style == BodyStyle::Robot ? BodySlot::Skin : BodySlot::Pants;
    // Takes in the pelvis and both thighs.
    default: return BodySlot::Pants;
  }
}

}  // namespace gc
