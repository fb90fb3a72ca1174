#pragma once
#include <array>

#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/character/CharacterRig.h"

namespace gc {

class CharacterModel;

// Lets a character go limp: the boxes of its rig become bodies joined at the neck, spine,
// shoulders, elbows, hips and knees, and from then on the physics, not the animation, places
// them. A limp body falls as a whole from where the character stood, moving as it moved.
// Its own standing capsule stops colliding (triggers stay), and the parts lie on the
// "Ignore Raycast" layer, so shots pass through a corpse and no ray hits a part without an
// object. Call GoLimp once on death; later calls do nothing.
class Ragdoll : public Script {
 public:
  float mass = 70.0f;       // kg, over the whole body
  int partLayer = 2;        // physics layer of the parts ("Ignore Raycast")
  float settleDrag = 0.4f;  // linear drag on the parts, so a fall ends in a heap, not a roll
  Vector3 velocity;         // given to every part when it goes limp, m/s (added to its own)

  void GoLimp();
  void GoLimpPushed(Vector3 impulse);  // with an extra push at the chest, in N s
  bool limp() const { return limp_; }
  // How fast the fastest part still moves (m/s); 0 before going limp.
  float fastestPartSpeed() const;
  // World frames of the parts' boxes (unit cube to world), as last placed.
  const std::array<Matrix4x4, CharacterRig::PartCount>& parts() const { return world_; }

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Segment {
    CharacterRig::Part part;
    BodyId body;
    Vector3 size;
  };
  static constexpr int kSegments = 11;  // every part but the feet, which ride on the shins

  void MakeSegments(const std::array<Matrix4x4, CharacterRig::PartCount>& parts, Vector3 startVelocity);
  void Join(int parent, int child, Vector3 pivot, Vector3 axis, float swing, float twist);
  void Place();
  void Release();

  std::array<Segment, kSegments> segments_{};
  std::array<Matrix4x4, CharacterRig::PartCount> world_{};
  Matrix4x4 leftFootOnShin_, rightFootOnShin_;
  Vector3 lastPosition_;
  Vector3 movedVelocity_;
  bool limp_ = false;
};

}  // namespace gc
