#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "kits/driving/DrivingLayers.h"
#include "kits/driving/HeroCamera.h"
#include "tests/kits/driving/DrivingFixture.h"

namespace gc::test {
namespace {

// The hero on flat ground facing north, the follow camera behind him and his stick relative to it.
class HeroCameraWorld : public DrivingWorld {
 protected:
  HeroCameraWorld() {
    Ground();
    hero = Hero({0, 0.05f, 0})->gameObject();
    camera = CreateWith<HeroCamera>("Camera");
    camera->target = hero->transform();
    camera->controller = hero->GetComponent<Rigidbody>();
    hero->GetComponent<ThirdPersonControl>()->cameraTransform = camera->transform();
    Seconds(0.5);
  }
  ~HeroCameraWorld() override { Stick(0.0f, 0.0f); }

  static void Stick(float h, float v) {
    Input::SetVirtualAxis("HorizontalJoystick", h);
    Input::SetVirtualAxis("VerticalJoystick", v);
  }
  Vector3 Pivot() const { return hero->transform()->position() + Vector3::up() * camera->lookHeight; }
  // Nothing solid between the camera and the hero's head: no wall, no vehicle.
  bool SeesTheHero() const {
    return !Physics::Linecast(Pivot(), camera->transform()->position(), DrivingLayers::DefaultWithout({"Hero"}),
                              QueryTriggerInteraction::Ignore);
  }

  GameObject* hero = nullptr;
  HeroCamera* camera = nullptr;
};

struct StickCase {
  const char* name;
  float h, v;
};

class WalkingBackOrAside : public HeroCameraWorld, public ::testing::WithParamInterface<StickCase> {};

// Walking back towards the camera or sideways, the camera keeps its heading, so the hero goes
// straight the way the stick points instead of round in circles.
TEST_P(WalkingBackOrAside, KeepsTheCamerasHeadingAndGoesStraight) {
  StickCase c = GetParam();
  Stick(c.h, c.v);
  Seconds(3.0);
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, camera->yaw()), 0.0f, 2.0f) << "the camera swung round";
  Vector3 moved = hero->transform()->position();
  moved.y = 0.0f;
  EXPECT_GT(moved.magnitude(), 8.0f);
  EXPECT_GT(Vector3::Dot(moved.normalized(), Vector3{c.h, 0.0f, c.v}.normalized()), 0.98f)
      << "he went " << moved.x << ", " << moved.z;
}

INSTANTIATE_TEST_SUITE_P(Stick, WalkingBackOrAside,
                         ::testing::Values(StickCase{"Back", 0.0f, -1.0f}, StickCase{"Left", -1.0f, 0.0f},
                                           StickCase{"Right", 1.0f, 0.0f}, StickCase{"BackRight", 0.7f, -0.7f},
                                           StickCase{"ForwardLeft", -0.7f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroCameraWorld, ASlightPushOffStraightAheadSteersTheCameraRoundBehindHim) {
  Stick(0.25f, 1.0f);
  Seconds(2.0);
  EXPECT_GT(camera->yaw(), 10.0f);
}

TEST_F(HeroCameraWorld, StaysOutOfAParkedCarBetweenItAndTheHero) {
  // The game's saloon broadside just behind him; the camera lowered to look level past its cabin.
  Instantiate(Templates::Get("Saloon"), {0.0f, 0.9f, -3.5f}, Quaternion::Euler(0, 90, 0));
  Input::SetVirtualAxis("Camera Y", camera->pitch() / camera->orbitSensitivity / 10.0f);
  Frames(10);
  Input::SetVirtualAxis("Camera Y", 0.0f);
  Seconds(1.0);
  ASSERT_NEAR(camera->pitch(), 0.0f, 0.5f);  // over the hull, level with the cabin
  Vector3 at = camera->transform()->position();
  EXPECT_GT(at.z, -2.6f) << "the camera is in or behind the car";
  EXPECT_TRUE(
      Physics::OverlapSphere(at, 0.05f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore).empty());
  EXPECT_TRUE(SeesTheHero());
}

TEST_F(HeroCameraWorld, EasingAfterTheHeroNeverLeavesItBehindAWall) {
  GameObject* wall = Create("Wall");
  wall->transform()->SetPosition({5.0f, 3.0f, -2.5f});
  wall->AddComponent<BoxCollider>()->SetSize({10.0f, 6.0f, 0.5f});
  hero->transform()->SetPosition({-3.0f, 0.05f, 0.0f});  // beside the wall's end, seen past it
  Seconds(1.0);
  ASSERT_TRUE(SeesTheHero());
  hero->transform()->SetPosition({3.0f, 0.05f, 0.0f});  // in front of it now
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    ASSERT_TRUE(SeesTheHero()) << "frame " << frame << ": the camera is behind the wall";
  }
}

}  // namespace
}  // namespace gc::test
