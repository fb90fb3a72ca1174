#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/character/CharacterRig.h"
#include "engine/render/components/Renderer.h"

namespace gc {

// Draws a person from the character rig, posed by the Animator on the same object (any
// PoseSource) or, without one, by the `state` it is given (a menu hero holding a rifle).
// Its material tints the whole body, so blackening it blackens the person. The attachment
// objects, when set, are moved each frame to the hands, the top of the head and the face, so a
// gun, a hat or a mask placed under them goes along.
class CharacterModel : public Renderer {
 public:
  CharacterModel();

  Color skinColor{0.93f, 0.75f, 0.60f, 1.0f};
  Color shirtColor{0.80f, 0.20f, 0.20f, 1.0f};
  Color pantsColor{0.20f, 0.25f, 0.45f, 1.0f};
  Color shoesColor{0.15f, 0.10f, 0.08f, 1.0f};
  std::string state = "Idle";  // used when no animator poses the model
  float stateSpeed = 1.0f;     // cycles of `state` per second
  Ref<Transform> rightHand, leftHand, hatPoint, maskPoint;

  // The pose shown this frame, in the model's own space (feet at the origin, facing +Z).
  const CharacterRig::Result& rig() const { return rig_; }

  void CollectDrawItems(std::vector<DrawItem>& out) override;
  void Animate(float deltaTime, bool drawing) override;

 private:
  void Pose();
  void Place(const Ref<Transform>& point, const Matrix4x4& frame) const;

  CharacterRig::Result rig_;
  std::array<Material, kBodySlotCount> dress_;
  float stateTime_ = 0.0f;
  bool posed_ = false;
};

}  // namespace gc
