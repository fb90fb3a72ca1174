#include "engine/render/components/CharacterModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/components/RenderEnumNames.h"

namespace gc {

GC_REFLECT(CharacterModel, Renderer) {
  type.Field("skinColor", &CharacterModel::skinColor)
      .Field("shirtColor", &CharacterModel::shirtColor)
      .Field("pantsColor", &CharacterModel::pantsColor)
      .Field("shoesColor", &CharacterModel::shoesColor)
      .Field("state", &CharacterModel::state)
      .Field("stateSpeed", &CharacterModel::stateSpeed)
      .Field("rightHand", &CharacterModel::rightHand)
      .Field("leftHand", &CharacterModel::leftHand)
      .Field("hatPoint", &CharacterModel::hatPoint)
      .Field("maskPoint", &CharacterModel::maskPoint);
}

CharacterModel::CharacterModel() { rig_ = CharacterRig::Evaluate(CharacterPose{}); }

void CharacterModel::Pose() {
  CharacterPose pose;
  if (const PoseSource* source = GetComponent<PoseSource>()) {
    pose = source->CurrentPose();
  } else {
    pose.layers.push_back({state, stateTime_, 1.0f});
  }
  rig_ = CharacterRig::Evaluate(pose);
  posed_ = true;
}

void CharacterModel::Place(const Ref<Transform>& point, const Matrix4x4& frame) const {
  Transform* t = point.get();
  if (!t) return;
  Matrix4x4 world = transform()->localToWorldMatrix() * frame;
  t->SetPosition(world.MultiplyPoint3x4(Vector3::zero()));
  Vector3 forward = world.MultiplyVector(Vector3::forward()), up = world.MultiplyVector(Vector3::up());
  t->SetRotation(Quaternion::LookRotation(forward, up));
}

void CharacterModel::Animate(float deltaTime, bool drawing) {
  stateTime_ += deltaTime * stateSpeed;
  bool attached = rightHand || leftHand || hatPoint || maskPoint;
  posed_ = false;
  // Headless runs pose only what something hangs on.
  if (!drawing && !attached) return;
  Pose();
  Place(rightHand, rig_.rightHand);
  Place(leftHand, rig_.leftHand);
  Place(hatPoint, rig_.hat);
  Place(maskPoint, rig_.mask);
}

void CharacterModel::CollectDrawItems(std::vector<DrawItem>& out) {
  if (!posed_) Pose();
  const Material& tint = *DrawMaterial(0);
  const Color slotColors[kBodySlotCount] = {skinColor, shirtColor, pantsColor, shoesColor};
  for (int s = 0; s < kBodySlotCount; ++s) {
    Material& m = dress_[static_cast<size_t>(s)];
    m.CopyPropertiesFromMaterial(tint);
    m.color = slotColors[s] * tint.color;
  }
  const Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube).get();
  const Matrix4x4& world = transform()->localToWorldMatrix();
  for (int p = 0; p < CharacterRig::PartCount; ++p) {
    auto part = static_cast<CharacterRig::Part>(p);
    const Material* m = &dress_[static_cast<size_t>(CharacterRig::SlotOf(part))];
    out.push_back(MakeItem(cube, m, world * rig_.parts[static_cast<size_t>(p)]));
  }
}

}  // namespace gc
