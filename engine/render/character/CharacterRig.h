#pragma once
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/render/character/BodyShape.h"
#include "engine/render/character/CharacterPose.h"
#include "engine/render/character/RigAngles.h"

namespace gc {

// A low-poly person of boxes (1.8 m unless its shape says otherwise, feet at the origin, facing
// +Z) posed procedurally from the animator's layers, with named points to hang things on.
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

  // Frames in character space that other objects hang on, by the names scenes use.
  enum Point { RightHand, LeftHand, HatPoint, MaskPoint, BackPoint, PointCount };
  static const char* PointName(Point point);

  struct Result {
    std::array<Matrix4x4, PartCount> parts;  // unit cube to character space
    // The right hand faces where the chest faces, so a gun held there points ahead; the hat
    // sits on top of the head; the mask on the front of the face; the back point between the
    // shoulder blades, facing back, for a jetpack.
    std::array<Matrix4x4, PointCount> points;
    const Matrix4x4& point(Point p) const { return points[static_cast<size_t>(p)]; }
    BodyShape shape;
  };

  static RigAngles Angles(const CharacterPose& pose);
  static Result Evaluate(const RigAngles& angles, const BodyShape& shape = {});
  static Result Evaluate(const CharacterPose& pose, const BodyShape& shape = {}) {
    return Evaluate(Angles(pose), shape);
  }
  static BodySlot SlotOf(Part part, BodyStyle style = BodyStyle::Person);
};

}  // namespace gc
