#pragma once
#include <array>
#include <cstdint>

namespace gc {

// The joints of the character rig, in degrees (the hips' lift in metres). A positive pitch
// swings a hanging limb backwards or leans the body forwards; a positive roll swings a
// hanging limb towards the character's right.
enum class Joint : uint8_t {
  RootPitch,
  RootYaw,
  RootRoll,
  RootLift,
  SpinePitch,
  SpineYaw,
  SpineRoll,
  HeadPitch,
  HeadYaw,
  LeftShoulderPitch,
  LeftShoulderRoll,
  LeftElbow,
  RightShoulderPitch,
  RightShoulderRoll,
  RightElbow,
  LeftHipPitch,
  LeftHipRoll,
  LeftKnee,
  RightHipPitch,
  RightHipRoll,
  RightKnee,
  Count
};

struct RigAngles {
  std::array<float, static_cast<size_t>(Joint::Count)> values{};
  float& operator[](Joint j) { return values[static_cast<size_t>(j)]; }
  float operator[](Joint j) const { return values[static_cast<size_t>(j)]; }
};

// Joints a state drives: the whole body, or from the waist up so it can ride on the legs' state.
enum class RigMask { FullBody, UpperBody };

inline bool InMask(Joint j, RigMask mask) {
  return mask == RigMask::FullBody || (j >= Joint::SpinePitch && j <= Joint::RightElbow);
}

}  // namespace gc
