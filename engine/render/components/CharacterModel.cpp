/*
 * Draws a character as coloured boxes and keeps other objects attached to its hands, head and
 * back. Animate advances the state's clock, poses the rig and moves the attached transforms;
 * CollectDrawItems then turns the same rig into draw items, posing it first if Animate skipped
 * that. The two share rig_ and the posed_ flag, which marks the rig as current for this frame.
 * After HoldParts supplies the boxes from outside, held_ stops Pose from overwriting them.
 */
#include "engine/render/components/CharacterModel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/resources/PrimitiveMesh.h"

namespace gc {

GC_REFLECT(CharacterModel, Renderer) {
  type.Field("skinColor", &CharacterModel::skinColor)
      .Field("shirtColor", &CharacterModel::shirtColor)
      .Field("pantsColor", &CharacterModel::pantsColor)
      .Field("shoesColor", &CharacterModel::shoesColor)
      .Field("hairColor", &CharacterModel::hairColor)
      .Field("glowColor", &CharacterModel::glowColor)
      .Field("height", &CharacterModel::height)
      .Range(1.2f, 2.4f, "m")
      .Field("build", &CharacterModel::build)
      .Range(0.6f, 1.6f, "")
      .Field("body", &CharacterModel::body)
      .Field("hair", &CharacterModel::hair)
      .Field("sunglasses", &CharacterModel::sunglasses)
      .Field("state", &CharacterModel::state)
      .Field("stateSpeed", &CharacterModel::stateSpeed)
      .Field("rightHand", &CharacterModel::rightHand)
      .Field("leftHand", &CharacterModel::leftHand)
      .Field("hatPoint", &CharacterModel::hatPoint)
      .Field("maskPoint", &CharacterModel::maskPoint)
      .Field("backPoint", &CharacterModel::backPoint)
      .Field("upperBody", &CharacterModel::upperBody)
      .Field("aimClamp", &CharacterModel::aimClamp);
}

namespace {

// A frame on a box of the figure: its axes without their lengths, at a point of its unit cube.
Matrix4x4 FrameOn(const Matrix4x4& box, Vector3 local) {
  // Box matrices carry the size of the part in their axes. Normalising them keeps a hung object
  // from being squashed to, say, a forearm's 0.10 by 0.30 m.
  Matrix4x4 m = Matrix4x4::identity();
  Vector3 axes[3] = {box.MultiplyVector(Vector3::right()).normalized(), box.MultiplyVector(Vector3::up()).normalized(),
                     box.MultiplyVector(Vector3::forward()).normalized()};
  Vector3 at = box.MultiplyPoint3x4(local);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) m.At(row, col) = axes[col][row];
    m.At(row, 3) = at[row];
  }
  return m;
}

// An angle as the shortest turn: 350 degrees is -10.
float Signed(float degrees) { return Mathf::DeltaAngle(0.0f, degrees); }

}  // namespace

// An empty pose evaluates to standing idle, so the rig has usable boxes and points before the
// first Animate.
CharacterModel::CharacterModel() { rig_ = CharacterRig::Evaluate(CharacterPose{}); }

// The values go in by position, so their order has to follow BodyShape.
BodyShape CharacterModel::shape() const { return {height, build, body, hair, sunglasses}; }

// Adds to the angles already blended from the layers, so it has to run after them and before
// Evaluate.
void CharacterModel::Aim(RigAngles& a) const {
  const Transform* t = upperBody.get();
  if (!t) return;
  // The aim writes its up-and-down angle either as x or as minus z, by how the rig was set up.
  Vector3 e = t->localEulerAngles();
  // Euler angles may come back as 0 to 360, so they are made signed before clamping; otherwise 350
  // would hit the upper limit instead of meaning -10. A z of 330 with x at 0 gives a pitch of 30.
  float pitch = Mathf::Clamp(Signed(e.x) - Signed(e.z), -aimClamp.x, aimClamp.x);
  float yaw = Mathf::Clamp(Signed(e.y), -aimClamp.y, aimClamp.y);
  // The spine takes half the bend and most of the turn, the head the rest; the arms ride on the
  // spine and lift with the other half, so a held gun points where the head looks.
  a[Joint::SpinePitch] += pitch * 0.5f;
  a[Joint::HeadPitch] += pitch * 0.5f;
  // With a pitch of 30 the spine bends 15 and the shoulders add 15 of their own, so the arms lift
  // by the full 30, as the head does.
  a[Joint::LeftShoulderPitch] += pitch * 0.5f;
  a[Joint::RightShoulderPitch] += pitch * 0.5f;
  a[Joint::SpineYaw] += yaw * 0.7f;
  a[Joint::HeadYaw] += yaw * 0.3f;
}

void CharacterModel::Pose() {
  // Set even when the parts are held, since the rig is then already as it should be drawn.
  posed_ = true;
  if (held_) return;
  CharacterPose pose;
  // A PoseSource on the same object takes precedence; the model's own state and clock serve only
  // when there is none.
  if (const PoseSource* source = GetComponent<PoseSource>()) {
    pose = source->CurrentPose();
  } else {
    pose.layers.push_back({state, stateTime_, 1.0f});
  }
  RigAngles angles = CharacterRig::Angles(pose);
  Aim(angles);
  rig_ = CharacterRig::Evaluate(angles, shape());
}

void CharacterModel::HoldParts(const std::array<Matrix4x4, CharacterRig::PartCount>& worldParts) {
  // Drawing multiplies each box by the model's world matrix, so world-space parts are stored with
  // its inverse applied. They therefore move along with the transform until new parts are given.
  Matrix4x4 toModel = transform()->localToWorldMatrix().inverse();
  for (size_t p = 0; p < worldParts.size(); ++p) rig_.parts[p] = toModel * worldParts[p];
  using R = CharacterRig;
  auto part = [&](R::Part p) -> const Matrix4x4& { return rig_.parts[static_cast<size_t>(p)]; };
  // There are no joint angles to derive the points from here, so they are read off the boxes. In
  // unit-cube coordinates -0.5 in y is the lower end of the forearm, where the hand is, and 0.5 is
  // the top of the head.
  rig_.points[R::RightHand] = FrameOn(part(R::RightForearm), {0, -0.5f, 0});
  rig_.points[R::LeftHand] = FrameOn(part(R::LeftForearm), {0, -0.5f, 0});
  rig_.points[R::HatPoint] = FrameOn(part(R::Head), {0, 0.5f, 0});
  rig_.points[R::MaskPoint] = FrameOn(part(R::Head), {0, 0, 0.5f});
  rig_.points[R::BackPoint] = FrameOn(part(R::Torso), {0, 0.1f, -0.5f});
  rig_.shape = shape();
  held_ = true;
}

void CharacterModel::Place(const Ref<Transform>& point, CharacterRig::Point which) const {
  Transform* t = point.get();
  if (!t) return;
  Matrix4x4 world = transform()->localToWorldMatrix() * rig_.point(which);
  // Rebuilding the rotation from two directions leaves the model's scale out of the attached
  // object's transform.
  Vector3 forward = world.MultiplyVector(Vector3::forward()), up = world.MultiplyVector(Vector3::up());
  t->SetPositionAndRotation(world.MultiplyPoint3x4(Vector3::zero()), Quaternion::LookRotation(forward, up));
}

void CharacterModel::Animate(float deltaTime, bool drawing) {
  // The clock runs even when nothing is posed, so a character that is drawn again later is at the
  // right moment of its state.
  stateTime_ += deltaTime * stateSpeed;
  bool attached = rightHand || leftHand || hatPoint || maskPoint || backPoint;
  // Clearing the flag before the early return lets CollectDrawItems pose on demand if the model is
  // drawn after all.
  posed_ = false;
  // Headless runs pose only what something hangs on.
  if (!drawing && !attached) return;
  Pose();
  Place(rightHand, CharacterRig::RightHand);
  Place(leftHand, CharacterRig::LeftHand);
  Place(hatPoint, CharacterRig::HatPoint);
  Place(maskPoint, CharacterRig::MaskPoint);
  Place(backPoint, CharacterRig::BackPoint);
}

FigureDetail CharacterModel::DetailSeen() const {
  const Camera* camera = Camera::main();
  if (!camera) return FigureDetail::Full;
  // Screen pixels per metre at the character's distance, as the main camera projects it.
  float screenHeight = static_cast<float>(Screen::height());
  float perMetre;
  if (camera->orthographic) {
    perMetre = screenHeight / std::max(2.0f * camera->orthographicSize, 1e-3f);
  } else {
    float distance = Vector3::Distance(camera->transform()->position(), transform()->position());
    // The divisor is the height in metres visible at that distance. With a 60 degree view, 720
    // pixels and 20 m it is about 23.1, so a metre covers 31 pixels and a 1.8 m figure 56. At 40 m
    // the figure is 28 pixels tall, below the 40 where it gets coarser. The lower bound avoids
    // dividing by zero when the camera is at the character's position.
    perMetre = screenHeight / std::max(2.0f * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad) * distance, 1e-3f);
  }
  return CharacterFigure::DetailFor(height * perMetre);
}

void CharacterModel::Dress() {
  const Material& tint = *DrawMaterial(0);
  // Indexed by BodySlot value, so the colours must stay in the order of that enum.
  const Color slotColors[kBodySlotCount] = {
      skinColor, shirtColor, pantsColor, shoesColor, hairColor, glowColor, {0.05f, 0.05f, 0.06f, 1.0f}};
  for (int s = 0; s < kBodySlotCount; ++s) {
    Material& m = dress_[static_cast<size_t>(s)];
    // The copy comes first because it would otherwise overwrite the slot's own colour. Running
    // this for each collection lets changes to the tint or the colours show at once.
    m.CopyPropertiesFromMaterial(tint);
    m.color = slotColors[s] * tint.color;
  }
  // The visor and chest light shine in the dark; the lenses are glossy black.
  Material& glow = dress_[static_cast<size_t>(BodySlot::Glow)];
  glow.emissionColor = glowColor * tint.color;
}

void CharacterModel::CollectDrawItems(std::vector<DrawItem>& out) {
  if (!posed_) Pose();
  Dress();
  // Held parts are drawn in full detail whatever their distance.
  int count = CharacterFigure::Build(rig_, held_ ? FigureDetail::Full : DetailSeen(), boxes_);
  const Mesh* cube = PrimitiveMesh::Get(PrimitiveType::Cube).get();
  const Matrix4x4& world = transform()->localToWorldMatrix();
  // Build reports how many entries it filled; those beyond the count may be left from an earlier,
  // finer figure and must not be drawn.
  for (int i = 0; i < count; ++i) {
    const FigureBox& b = boxes_[static_cast<size_t>(i)];
    out.push_back(MakeItem(cube, &dress_[static_cast<size_t>(b.slot)], world * b.box));
  }
}

}  // namespace gc
