#include "engine/render/character/CharacterRig.h"

#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/character/RigPoseLibrary.h"

namespace gc {

namespace {

// Body measures in metres.
constexpr float kHipHeight = 0.90f;
constexpr float kHipWidth = 0.11f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.42f;
constexpr float kSpine = 0.52f;
constexpr float kShoulderWidth = 0.29f;
constexpr float kUpperArm = 0.30f;
constexpr float kForearm = 0.30f;

Matrix4x4 Rot(float pitch, float yaw, float roll) { return Matrix4x4::Rotate(Quaternion::Euler(pitch, yaw, roll)); }
Matrix4x4 Move(float x, float y, float z) { return Matrix4x4::Translate({x, y, z}); }
Matrix4x4 Box(float x, float y, float z) { return Matrix4x4::Scale({x, y, z}); }

// A frame with the rotation of `orientation` and the position of `at`.
Matrix4x4 FrameAt(const Matrix4x4& orientation, Vector3 at) {
  Matrix4x4 m = orientation;
  m.At(0, 3) = at.x;
  m.At(1, 3) = at.y;
  m.At(2, 3) = at.z;
  return m;
}

}  // namespace

RigAngles CharacterRig::Angles(const CharacterPose& pose) {
  RigAngles angles;
  RigPoseLibrary::Apply("Idle", 0.0f, 1.0f, true, angles);
  for (size_t i = 0; i < pose.layers.size(); ++i) {
    const PoseLayer& layer = pose.layers[i];
    RigPoseLibrary::Apply(layer.state, layer.normalizedTime, layer.weight, i == 0, angles);
  }
  return angles;
}

CharacterRig::Result CharacterRig::Evaluate(const RigAngles& a) {
  using J = Joint;
  Result r;
  // The roll and the fall turn about the hips.
  Matrix4x4 hips = Move(0, kHipHeight + a[J::RootLift], 0) * Rot(a[J::RootPitch], a[J::RootYaw], a[J::RootRoll]);
  Matrix4x4 spine = hips * Rot(a[J::SpinePitch], a[J::SpineYaw], a[J::SpineRoll]);
  r.parts[Pelvis] = hips * Move(0, 0.02f, 0) * Box(0.38f, 0.16f, 0.22f);
  r.parts[Torso] = spine * Move(0, kSpine * 0.5f + 0.04f, 0) * Box(0.44f, kSpine - 0.04f, 0.24f);
  Matrix4x4 neck = spine * Move(0, kSpine + 0.04f, 0) * Rot(a[J::HeadPitch], a[J::HeadYaw], 0);
  r.parts[Head] = neck * Move(0, 0.14f, 0.01f) * Box(0.24f, 0.26f, 0.24f);
  r.hat = neck * Move(0, 0.27f, 0.01f);
  r.mask = neck * Move(0, 0.15f, 0.13f);

  Matrix4x4 forearms[2];
  for (int side = 0; side < 2; ++side) {
    float sign = side == 0 ? -1.0f : 1.0f;
    J pitch = side == 0 ? J::LeftShoulderPitch : J::RightShoulderPitch;
    J roll = side == 0 ? J::LeftShoulderRoll : J::RightShoulderRoll;
    J elbow = side == 0 ? J::LeftElbow : J::RightElbow;
    Matrix4x4 shoulder = spine * Move(sign * kShoulderWidth, kSpine - 0.05f, 0) * Rot(a[pitch], 0, a[roll]);
    forearms[side] = shoulder * Move(0, -kUpperArm, 0) * Rot(a[elbow], 0, 0);
    r.parts[side == 0 ? LeftUpperArm : RightUpperArm] =
        shoulder * Move(0, -kUpperArm * 0.5f, 0) * Box(0.12f, kUpperArm, 0.12f);
    r.parts[side == 0 ? LeftForearm : RightForearm] =
        forearms[side] * Move(0, -kForearm * 0.5f, 0) * Box(0.10f, kForearm, 0.10f);

    J hip = side == 0 ? J::LeftHipPitch : J::RightHipPitch;
    J hipRoll = side == 0 ? J::LeftHipRoll : J::RightHipRoll;
    J knee = side == 0 ? J::LeftKnee : J::RightKnee;
    Matrix4x4 thigh = hips * Move(sign * kHipWidth, 0, 0) * Rot(a[hip], 0, a[hipRoll]);
    Matrix4x4 shin = thigh * Move(0, -kThigh, 0) * Rot(a[knee], 0, 0);
    r.parts[side == 0 ? LeftThigh : RightThigh] = thigh * Move(0, -kThigh * 0.5f, 0) * Box(0.16f, kThigh, 0.16f);
    r.parts[side == 0 ? LeftShin : RightShin] = shin * Move(0, -kShin * 0.5f, 0) * Box(0.14f, kShin, 0.14f);
    r.parts[side == 0 ? LeftFoot : RightFoot] = shin * Move(0, -kShin - 0.02f, 0.05f) * Box(0.14f, 0.08f, 0.26f);
  }
  r.leftHand = FrameAt(spine, forearms[0].MultiplyPoint3x4({0, -kForearm, 0}));
  r.rightHand = FrameAt(spine, forearms[1].MultiplyPoint3x4({0, -kForearm, 0}));
  return r;
}

BodySlot CharacterRig::SlotOf(Part part) {
  switch (part) {
    case Head:
    case LeftForearm:
    case RightForearm: return BodySlot::Skin;
    case Torso:
    case LeftUpperArm:
    case RightUpperArm: return BodySlot::Shirt;
    case LeftFoot:
    case RightFoot: return BodySlot::Shoes;
    default: return BodySlot::Pants;
  }
}

void CharacterRig::AppendDrawItems(const Result& rig, const Matrix4x4& characterToWorld,
                                   const std::array<const Material*, kBodySlotCount>& slots, int layer,
                                   std::vector<DrawItem>& out) {
  const Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube).get();
  for (int p = 0; p < PartCount; ++p) {
    DrawItem item;
    item.mesh = cube;
    item.material = slots[static_cast<size_t>(SlotOf(static_cast<Part>(p)))];
    item.localToWorld = characterToWorld * rig.parts[static_cast<size_t>(p)];
    item.layer = layer;
    out.push_back(item);
  }
}

}  // namespace gc
