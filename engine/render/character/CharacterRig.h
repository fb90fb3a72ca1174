#pragma once
#include <array>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/character/CharacterPose.h"
#include "engine/render/frame/DrawItem.h"
#include "engine/render/resources/Material.h"
#include "engine/render/character/RigAngles.h"

namespace gc {

// Which material a body part wears.
enum class BodySlot { Skin, Shirt, Pants, Shoes };
inline constexpr int kBodySlotCount = 4;

// A low-poly person of boxes (1.8 m, feet at the origin, facing +Z) posed procedurally
// from the animator's layers, with points to hang a gun, a hat and a mask on.
class CharacterRig {
 public:
  enum Part {
    Pelvis,
    Torso,
    Head,
    LeftUpperArm,
    LeftForearm,
    RightUpperArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    PartCount
  };

  struct Result {
    std::array<Matrix4x4, PartCount> parts;  // unit cube to character space
    // Frames in character space: the right hand faces where the chest faces, so a gun held
    // there points ahead; the hat sits on top of the head; the mask on the front of the face.
    Matrix4x4 rightHand, leftHand, hat, mask;
  };

  static RigAngles Angles(const CharacterPose& pose);
  static Result Evaluate(const RigAngles& angles);
  static Result Evaluate(const CharacterPose& pose) { return Evaluate(Angles(pose)); }
  static BodySlot SlotOf(Part part);
  // Appends one draw item per part, placed by `characterToWorld`, dressed by `slots`.
  static void AppendDrawItems(const Result& rig, const Matrix4x4& characterToWorld,
                              const std::array<const Material*, kBodySlotCount>& slots, int layer,
                              std::vector<DrawItem>& out);
};

}  // namespace gc
