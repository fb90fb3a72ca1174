/*
 * Swaps a character's animated pose for eleven jointed physics bodies. Until then Update only
 * measures how fast the character moves. GoLimpPushed takes the pose and the speed, builds the
 * bodies and joints, and sets limp_, after which LateUpdate copies the bodies' poses back to the
 * model through Place. The bodies live in the physics server and not in the scene's objects, so
 * Release has to destroy them.
 */
#include "game/actors/Ragdoll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/CharacterModel.h"

namespace gc {

GC_REFLECT(Ragdoll, Script) {
  type.Field("mass", &Ragdoll::mass)
      .Range(1, 500, "kg")
      .Field("partLayer", &Ragdoll::partLayer)
      .Range(0, 31, "")
      .Field("settleDrag", &Ragdoll::settleDrag)
      .Range(0, 10, "")
      .Field("velocity", &Ragdoll::velocity)
      .Method("GoLimp", &Ragdoll::GoLimp);
}

namespace {

using Rig = CharacterRig;

Vector3 Axis(const Matrix4x4& box, Vector3 local) { return box.MultiplyVector(local); }
Vector3 At(const Matrix4x4& box, Vector3 local) { return box.MultiplyPoint3x4(local); }
// A box matrix maps the unit cube to the part, so the length of each transformed unit axis is the
// part's edge along it.
Vector3 SizeOf(const Matrix4x4& box) {
  return {Axis(box, Vector3::right()).magnitude(), Axis(box, Vector3::up()).magnitude(),
          Axis(box, Vector3::forward()).magnitude()};
}
// The axes are normalized first because they carry the box's size as well as its direction.
Quaternion TurnOf(const Matrix4x4& box) {
  return Quaternion::LookRotation(Axis(box, Vector3::forward()).normalized(), Axis(box, Vector3::up()).normalized());
}

// The segments in the order they are made; a joint names its parent by this index.
constexpr Rig::Part kSegmentParts[] = {Rig::Pelvis,      Rig::Torso,         Rig::Head,         Rig::LeftUpperArm,
                                       Rig::LeftForearm, Rig::RightUpperArm, Rig::RightForearm, Rig::LeftThigh,
                                       Rig::LeftShin,    Rig::RightThigh,    Rig::RightShin};
// Has to keep the order of kSegmentParts: MakeSegments fills segments_ by that array's index, and
// Join looks bodies up by these values.
enum Segment {
  kPelvis,
  kTorso,
  kHead,
  kLeftUpperArm,
  kLeftForearm,
  kRightUpperArm,
  kRightForearm,
  kLeftThigh,
  kLeftShin,
  kRightThigh,
  kRightShin
};

}  // namespace

void Ragdoll::Update() {
  // A walker moved by its agent has no body velocity of its own: take it from its steps.
  Vector3 now = transform()->position();
  float dt = Time::deltaTime();
  // A zero lastPosition_ means no step has been recorded. Without the test, a character starting
  // 100 m from the origin would seem to move at 5000 m/s in a first frame of 0.02 s.
  if (dt > 0.0f && lastPosition_ != Vector3::zero()) movedVelocity_ = (now - lastPosition_) / dt;
  lastPosition_ = now;
}

void Ragdoll::GoLimp() { GoLimpPushed(Vector3::zero()); }

void Ragdoll::GoLimpPushed(Vector3 impulse) {
  if (limp_) return;
  auto* model = GetComponent<CharacterModel>();
  if (!model) {
    Debug::LogWarning("Ragdoll on \"" + gameObject()->path() + "\": no CharacterModel to go limp");
    return;
  }
  limp_ = true;
  std::array<Matrix4x4, Rig::PartCount> parts;
  const Matrix4x4& toWorld = transform()->localToWorldMatrix();
  // The rig's boxes are relative to the character; this puts them in world space, where the bodies
  // are made.
  for (size_t p = 0; p < parts.size(); ++p) parts[p] = toWorld * model->rig().parts[p];
  // The standing capsule gives way to the parts; triggers (a robot's detection sphere) stay.
  for (Collider* c : GetComponents<Collider>())
    if (!c->isTrigger()) c->SetEnabled(false);
  // A body the physics moves has its own velocity; one an agent or a script moves, its steps'.
  Vector3 start = velocity + movedVelocity_;
  if (auto* body = GetComponent<Rigidbody>()) {
    // The velocity is read before the body is made kinematic on the next line, as from then on the
    // physics no longer moves it.
    if (!body->isKinematic()) start = velocity + body->velocity();
    body->SetIsKinematic(true);
  }
  MakeSegments(parts, start);
  // Comes after MakeSegments because the push needs the torso's body to exist.
  if (impulse != Vector3::zero())
    PhysicsScene::Of().server().AddForce(segments_[kTorso].body, impulse, ForceMode::Impulse);
  // Fills world_ at once, so parts() and the model have the limp pose without waiting for
  // LateUpdate.
  Place();
}

void Ragdoll::MakeSegments(const std::array<Matrix4x4, Rig::PartCount>& parts, Vector3 startVelocity) {
  PhysicsWorld& server = PhysicsScene::Of().server();
  float volume = 0.0f;
  // The whole volume is needed before the first body is made, since each mass is a share of it.
  for (Rig::Part p : kSegmentParts) {
    Vector3 s = SizeOf(parts[p]);
    volume += s.x * s.y * s.z;
  }
  for (int i = 0; i < kSegments; ++i) {
    Rig::Part p = kSegmentParts[i];
    const Matrix4x4& box = parts[p];
    Vector3 size = SizeOf(box);
    BodyDesc desc;
    desc.name = gameObject()->name() + " ragdoll " + std::to_string(i);
    desc.type = BodyType::Dynamic;
    desc.pose = {At(box, Vector3::zero()), TurnOf(box)};
    // Shares the mass out by volume: with 70 kg, a box of 0.03 in a total of 0.07 cubic metres
    // weighs 30 kg. The floor of 0.5 keeps small parts from becoming very light, and may bring the
    // sum slightly above mass.
    desc.mass = std::max(0.5f, mass * size.x * size.y * size.z / volume);
    desc.drag = settleDrag;
    desc.angularDrag = 0.8f;
    desc.maxAngularVelocity = 20.0f;
    BodyId body = server.CreateBody(desc);
    ShapeDesc shape;
    shape.type = ShapeType::Box;
    shape.size = size;
    shape.layer = partLayer;
    server.AddShape(body, shape);
    // All parts start with the same velocity, so the joints are not pulled apart in the first
    // step.
    server.SetVelocity(body, startVelocity);
    segments_[static_cast<size_t>(i)] = {p, body, size};
  }
  // Pivots where each child box meets its parent, twist along the child.
  auto top = [&](Rig::Part p) { return At(parts[p], {0, 0.5f, 0}); };
  // Arms and legs hang from their top face, so their axis points down, away from the parent; the
  // torso and head stand on their bottom face and use the up axis. A shin 0.4 m long, upright and
  // centred at height 0.3, has its pivot at 0.3 + 0.5 * 0.4 = 0.5.
  auto down = [&](Rig::Part p) { return -Axis(parts[p], Vector3::up()); };
  Join(kPelvis, kTorso, At(parts[Rig::Torso], {0, -0.5f, 0}), Axis(parts[Rig::Torso], Vector3::up()), 25, 15);
  Join(kTorso, kHead, At(parts[Rig::Head], {0, -0.5f, 0}), Axis(parts[Rig::Head], Vector3::up()), 35, 30);
  Join(kTorso, kLeftUpperArm, top(Rig::LeftUpperArm), down(Rig::LeftUpperArm), 80, 30);
  Join(kTorso, kRightUpperArm, top(Rig::RightUpperArm), down(Rig::RightUpperArm), 80, 30);
  Join(kLeftUpperArm, kLeftForearm, top(Rig::LeftForearm), down(Rig::LeftForearm), 60, 5);
  Join(kRightUpperArm, kRightForearm, top(Rig::RightForearm), down(Rig::RightForearm), 60, 5);
  Join(kPelvis, kLeftThigh, top(Rig::LeftThigh), down(Rig::LeftThigh), 55, 15);
  Join(kPelvis, kRightThigh, top(Rig::RightThigh), down(Rig::RightThigh), 55, 15);
  Join(kLeftThigh, kLeftShin, top(Rig::LeftShin), down(Rig::LeftShin), 55, 5);
  Join(kRightThigh, kRightShin, top(Rig::RightShin), down(Rig::RightShin), 55, 5);
  // Keeps each foot's box in its shin's frame as it was on going limp. Place multiplies the shin's
  // new frame by this, so the foot follows rigidly without a body.
  leftFootOnShin_ = parts[Rig::LeftShin].inverse() * parts[Rig::LeftFoot];
  rightFootOnShin_ = parts[Rig::RightShin].inverse() * parts[Rig::RightFoot];
}

// Both bodies must already be in segments_. The pivot and axis are in world space, taken from the
// pose the bodies were made in.
void Ragdoll::Join(int parent, int child, Vector3 pivot, Vector3 axis, float swing, float twist) {
  JointDesc j;
  j.a = segments_[static_cast<size_t>(parent)].body;
  j.b = segments_[static_cast<size_t>(child)].body;
  j.pivot = pivot;
  j.axis = axis;
  j.swing = swing;
  j.twist = twist;
  PhysicsScene::Of().server().CreateJoint(j);
}

void Ragdoll::Place() {
  PhysicsScene* scene = PhysicsScene::Find();
  // The physics scene may be gone already, for instance while everything is being torn down; the
  // last frames then stay.
  if (!scene) return;
  for (const Segment& s : segments_) {
    Pose pose = scene->server().pose(s.body);
    // A body's pose has no scale, so the stored size is put back to make the unit cube the part's
    // box again.
    world_[s.part] = Matrix4x4::TRS(pose.position, pose.rotation, s.size);
  }
  // The feet come after the loop because they are built from the shins' new frames.
  world_[Rig::LeftFoot] = world_[Rig::LeftShin] * leftFootOnShin_;
  world_[Rig::RightFoot] = world_[Rig::RightShin] * rightFootOnShin_;
  if (auto* model = GetComponent<CharacterModel>()) model->HoldParts(world_);
}

// Runs after the frame's Update calls, so the model is handed the pose of the bodies last.
void Ragdoll::LateUpdate() {
  if (limp_) Place();
}

float Ragdoll::fastestPartSpeed() const {
  PhysicsScene* scene = PhysicsScene::Find();
  if (!limp_ || !scene) return 0.0f;
  float fastest = 0.0f;
  for (const Segment& s : segments_) fastest = std::max(fastest, scene->server().velocity(s.body).magnitude());
  return fastest;
}

void Ragdoll::OnDestroy() { Release(); }

// Without limp_ no bodies were made and the ids in segments_ are only defaults, so there is
// nothing to destroy.
void Ragdoll::Release() {
  if (!limp_) return;
  if (PhysicsScene* scene = PhysicsScene::Find())
    for (const Segment& s : segments_) scene->server().DestroyBody(s.body);
  if (auto* model = GetComponent<CharacterModel>()) model->ReleaseParts();
}

}  // namespace gc
