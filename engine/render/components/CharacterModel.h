#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/character/CharacterFigure.h"
#include "engine/render/character/CharacterRig.h"
#include "engine/render/components/Renderer.h"

namespace gc {

// Draws a person (or a robot) from the character rig, posed by the Animator on the same object
// (any PoseSource) or, without one, by the `state` it is given (a menu hero holding a rifle).
// Its shape (height, build, hair, glasses) and its clothes' colours tell one character from
// another; its material tints the whole body, so blackening it blackens the person.
//
// Attachment points: the objects set in rightHand, leftHand, hatPoint, maskPoint and backPoint
// are moved each frame to the hands, the top of the head, the face and the back, so a gun, a
// hat, a mask or a jetpack placed under them goes along.
//
// Upper-body aim: when `upperBody` is set, its local Euler angles (x up and down, y left and
// right, as the hero's aim writes them) turn the spine, head and arms after the animation,
// each within `aimClamp`.
//
// A far figure is drawn with fewer boxes (see CharacterFigure), judged from the main camera.
class CharacterModel : public Renderer {
 public:
  CharacterModel();

  Color skinColor{0.93f, 0.75f, 0.60f, 1.0f};
  Color shirtColor{0.80f, 0.20f, 0.20f, 1.0f};
  Color pantsColor{0.20f, 0.25f, 0.45f, 1.0f};
  Color shoesColor{0.15f, 0.10f, 0.08f, 1.0f};
  Color hairColor{0.18f, 0.12f, 0.08f, 1.0f};
  Color glowColor{1.0f, 0.15f, 0.1f, 1.0f};  // a robot's visor and chest light
  float height = 1.8f;                       // metres
  float build = 1.0f;                        // 0.8 lean .. 1.4 heavy
  BodyStyle body = BodyStyle::Person;
  HairStyle hair = HairStyle::Short;
  bool sunglasses = false;
  std::string state = "Idle";  // used when no animator poses the model
  float stateSpeed = 1.0f;     // cycles of `state` per second
  Ref<Transform> rightHand, leftHand, hatPoint, maskPoint, backPoint;
  Ref<Transform> upperBody;
  Vector2 aimClamp{50.0f, 70.0f};  // the most the aim bends up or down, and turns aside (degrees)

  BodyShape shape() const;
  // The pose shown this frame, in the model's own space (feet at the origin, facing +Z).
  const CharacterRig::Result& rig() const { return rig_; }
  // Draws the parts where `worldParts` puts them (unit cube to world, one per rig part) instead
  // of posing them: a ragdoll drives the body this way. Cleared by ReleaseParts.
  void HoldParts(const std::array<Matrix4x4, CharacterRig::PartCount>& worldParts);
  void ReleaseParts() { held_ = false; }
  bool partsHeld() const { return held_; }

  void CollectDrawItems(std::vector<DrawItem>& out) override;
  void Animate(float deltaTime, bool drawing) override;

 private:
  void Pose();
  void Aim(RigAngles& angles) const;
  void Dress();
  FigureDetail DetailSeen() const;
  void Place(const Ref<Transform>& point, CharacterRig::Point which) const;

  CharacterRig::Result rig_;
  std::array<Material, kBodySlotCount> dress_;
  CharacterFigure::Boxes boxes_;
  float stateTime_ = 0.0f;
  bool posed_ = false;
  bool held_ = false;
};

}  // namespace gc
