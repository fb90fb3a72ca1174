/*
 * Drives the tank template on flat ground and checks its movement, tracks, missile, collisions,
 * boarding zone and engine sound. The fixture builds the scene, boards the tank and lets it
 * settle; cases then press virtual buttons, advance time and read the transform, body or
 * controller. Button state is global, so the fixture resets it before and after each case. Firing
 * also depends on elapsed time, which is why the missile cases wait before their first shot.
 */
#include <cmath>

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/resources/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Templates.h"
#include "game/combat/DamageTargets.h"
#include "game/session/GameManager.h"
#include "game/vehicles/DetectTank.h"
#include "game/vehicles/ShakeObject.h"
#include "game/vehicles/TankController.h"
#include "game/vehicles/TankSound.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

// A car as the tank meets it: it records the damage its Blast would take.
class BlastStandIn : public Script, public BlastTarget {
 public:
  // Damage adds up over repeated contacts while the hit object is overwritten, so a test can check
  // the total and the latest target.
  void GetDamage(float damage, GameObject* hitObject) override {
    taken += damage;
    hit = hitObject;
  }
  float taken = 0.0f;
  GameObject* hit = nullptr;
};

// The game's tank on flat ground, boarded: its controls, sound and body live, a camera with a
// shake for it to shake, and a missile template to fire (a body that flies straight on).
class TankWorld : public TestWorld {
 protected:
  TankWorld() {
    Input::Reset();
    // Nine slabs of 100 m make a 300 m square centred on the origin, with their tops at y = 0
    // because each is 1 m thick and centred at -0.5.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        GameObject* g = Create("Ground");
        g->transform()->SetPosition({(i - 1) * 100.0f, -0.5f, (j - 1) * 100.0f});
        g->AddComponent<BoxCollider>()->SetSize({100.0f, 1, 100.0f});
      }
    camera = CreateWith<ShakeObject>("Camera");
    // The buttons have to be registered before the tank runs or a test presses them.
    for (const char* name : {"Throttle", "Reverse", "SteerRight", "SteerLeft", "FireMissile"})
      Input::AddVirtualButton(name);
    missile = Create("Missile");  // parked far off, out of the way
    missile->transform()->SetPosition({0, 500, 0});
    missile->AddComponent<Rigidbody>()->SetUseGravity(false);
    missile->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.8f});
    tank = Instantiate(Templates::Get("@templates/Tank"), {0, 0.8f, 0}, Quaternion::identity());
    controller = tank->GetComponent<TankController>();
    controller->mainCam = camera->transform();
    controller->missile = missile;
    body = tank->GetComponent<Rigidbody>();
    // The body must be non-kinematic for forces and collisions to move it; boarding and settling
    // follow, so tests start from a tank at rest under live controls.
    body->SetIsKinematic(false);
    controller->SetBoarded(true);
    Seconds(1.0);  // settles on its wheels
  }
  ~TankWorld() override { Input::Reset(); }

  static void Hold(const char* button, bool down) {
    if (down)
      Input::PressVirtualButton(button);
    else
      Input::ReleaseVirtualButton(button);
  }
  // Holds the buttons for `seconds`, then lets them go.
  void Drive(std::initializer_list<const char*> buttons, double seconds) {
    for (const char* b : buttons) Hold(b, true);
    Seconds(seconds);
    for (const char* b : buttons) Hold(b, false);
    // One more frame lets the controller see the released buttons before the caller reads its
    // state.
    Frames(1);
  }
  Vector3 Position() const { return tank->transform()->position(); }
  float Yaw() const { return tank->transform()->eulerAngles().y; }
  float Speed() const { return body->velocity().magnitude(); }
  // Press and release each get a frame of their own, so consecutive calls arrive as separate
  // presses rather than one long hold.
  void Fire() {
    Input::PressVirtualButton("FireMissile");
    Frames(1);
    Input::ReleaseVirtualButton("FireMissile");
    Frames(1);
  }
  int Missiles() {
    int n = 0;
    // Spawned copies are recognised by their name prefix, and the parked template, which shares
    // it, is excluded by pointer. The count covers live objects only, so a missile destroyed
    // earlier is no longer included.
    world().ForEachLiveObject([&](GameObject* go) { n += go != missile && go->name().starts_with("Missile"); });
    return n;
  }

  GameObject* tank = nullptr;
  TankController* controller = nullptr;
  Rigidbody* body = nullptr;
  ShakeObject* camera = nullptr;
  GameObject* missile = nullptr;
};

TEST_F(TankWorld, ThrottleDrivesForwardAndReverseBackAtLessTorque) {
  Vector3 start = Position();
  Drive({"Throttle"}, 4.0);
  float forward = Position().z - start.z;
  EXPECT_GT(forward, 3.0f) << "the tank drives along its own forward";
  EXPECT_LT(std::fabs(Position().x - start.x), 0.5f);
  EXPECT_EQ(controller->multiplier, -1);
  // The reverse run is measured from a fresh position after coasting, so leftover forward motion
  // does not eat into the distance compared below.
  Seconds(6.0);  // coasts to a stop
  Vector3 stopped = Position();
  Drive({"Reverse"}, 4.0);
  float back = stopped.z - Position().z;
  EXPECT_GT(back, 0.5f);
  EXPECT_LT(back, forward) << "reverse drives at two thirds of the torque";
  EXPECT_EQ(controller->multiplier, 1);
}

TEST_F(TankWorld, ThrottleAndReverseTogetherDriveForward) {
  Vector3 start = Position();
  Drive({"Throttle", "Reverse"}, 3.0);
  EXPECT_GT(Position().z - start.z, 1.5f);
  // The multiplier is -1 for forward and 1 for reverse, so this shows that the throttle wins when
  // both buttons are down.
  EXPECT_EQ(controller->multiplier, -1);
}

// A step turns the hull by `rotationSpeed` degrees whether it drives or stands.
TEST_F(TankWorld, TurnsInPlaceRightAndLeftAndRightWinsOverLeft) {
  Vector3 start = Position();
  float yaw = Yaw();
  Drive({"SteerRight"}, 1.0);  // 50 steps of one degree
  EXPECT_NEAR(Yaw() - yaw, 50.0f, 2.5f);
  EXPECT_LT(Vector3::Distance(Position(), start), 0.3f) << "it turns on the spot";
  EXPECT_NEAR(tank->transform()->eulerAngles().z, 0.0f, 0.5f) << "no roll";
  // The yaw is read again before each turn because the turns add up: about 50 after the first, 30
  // after the left turn of 20 steps, and 50 again after the last.
  yaw = Yaw();
  Drive({"SteerLeft"}, 0.4);
  EXPECT_NEAR(Yaw() - yaw, -20.0f, 2.5f);
  yaw = Yaw();
  Drive({"SteerLeft", "SteerRight"}, 0.4);
  EXPECT_NEAR(Yaw() - yaw, 20.0f, 2.5f);
}

TEST_F(TankWorld, TracksScrollWithTheDriveAndShowTheSpeedWhenCoasting) {
  auto track = controller->tankTrack;
  ASSERT_TRUE(track);
  Drive({"Throttle"}, 2.0);
  EXPECT_NEAR(track->mainTextureOffset.x, 2.0f, 0.1f) << "one unit a second of throttle";
  // Let go: the offset jumps to the speed, negative after driving forwards.
  Frames(2);
  // Scrolling adds up while the throttle is held, but coasting assigns the offset from the current
  // speed, so the value falls from about 2 to a negative one instead of continuing from 2.
  EXPECT_NEAR(track->mainTextureOffset.x, -Speed(), 0.2f);
  EXPECT_LT(track->mainTextureOffset.x, -0.5f);
  EXPECT_EQ(track->mainTextureOffset.y, 0.0f);
}

TEST_F(TankWorld, MissileLeavesTheMuzzleOncePerTwoPeriodsAndShakesTheCamera) {
  Seconds(3.0);  // past the first period
  Fire();
  ASSERT_TRUE(controller->spawnedMissile);
  Transform* muzzle = controller->missleSpawnPoint.get();
  Transform* shot = controller->spawnedMissile->transform();
  EXPECT_LT(Vector3::Distance(shot->position(), muzzle->position()), 0.05f);
  // Two unit quaternions for the same orientation have a dot product near 1, so this one number
  // compares the whole rotation.
  EXPECT_GT(Quaternion::Dot(shot->rotation(), muzzle->rotation()), 0.999f);
  EXPECT_GT(camera->shakeTimer, 0.0f);
  EXPECT_FLOAT_EQ(camera->shakeAmount, 0.15f);
  EXPECT_EQ(Missiles(), 1);
  Seconds(3.0);
  Fire();
  EXPECT_EQ(Missiles(), 1) << "3 s later is within two periods";
  // The refused press must not restart the wait: the next attempt comes about 4.2 s after the
  // first shot but only 1.2 s after the refused one, and it has to fire.
  Seconds(1.2);
  Fire();
  EXPECT_EQ(Missiles(), 2);
}

TEST_F(TankWorld, AMissileIsPushedByTheTanksOwnSpeed) {
  Seconds(3.0);
  Fire();
  EXPECT_LT(controller->spawnedMissile->GetComponent<Rigidbody>()->velocity().magnitude(), 0.01f)
      << "a standing tank gives no push";
  // The throttle is held by hand instead of through Drive, so the tank is still under power when
  // the shot leaves. The 4.5 s also outlast the wait between two shots.
  Hold("Throttle", true);
  Seconds(4.5);
  float speed = Speed();
  ASSERT_GT(speed, 1.0f);
  Fire();
  Hold("Throttle", false);
  float pushed = controller->spawnedMissile->GetComponent<Rigidbody>()->velocity().magnitude();
  float mass = controller->spawnedMissile->GetComponent<Rigidbody>()->mass();
  // An impulse changes velocity by impulse divided by mass, so multiplying back by the mass
  // recovers the impulse. For a tank at 4 m/s, a 2 kg missile would leave at 2 m/s.
  EXPECT_NEAR(pushed * mass, speed, 0.25f * speed) << "an impulse of the tank's speed";
}

TEST_F(TankWorld, RunningIntoACarWrecksIt) {
  GameObject* car = Create("Car");
  car->SetTag("Vehicle");
  car->transform()->SetPosition({0, 0.8f, 9});
  car->AddComponent<Rigidbody>()->SetMass(1200);
  car->AddComponent<BoxCollider>()->SetSize({4.3f, 1.4f, 1.8f});
  auto* blast = car->AddComponent<BlastStandIn>();
  GameObject* wall = Create("Wall");  // not a vehicle: nothing to wreck
  wall->transform()->SetPosition({0, 1, -9});
  wall->AddComponent<BoxCollider>()->SetSize({6, 2, 1});
  // The wall carries the same recorder as the car, so damage wrongly dealt to an untagged object
  // would show up in its total.
  wall->AddComponent<BlastStandIn>();
  Drive({"Throttle"}, 5.0);
  EXPECT_GE(blast->taken, 500.0f);
  EXPECT_EQ(blast->hit, car);
  // Reverse is held longer than the throttle was, since the tank must first win back the ground it
  // covered before it can near the wall.
  Drive({"Reverse"}, 8.0);
  EXPECT_EQ(wall->GetComponent<BlastStandIn>()->taken, 0.0f);
}

// The template's zone tells the mission controller about itself while the hero (layer 11)
// stands in it; anyone else coming and going changes nothing.
TEST_F(TankWorld, TheBoardingZoneOffersTheTankToTheHeroOnly) {
  auto* manager = CreateWith<GameManager>("GameManager");
  manager->SetEnabled(false);  // no level to start here
  manager->btnTank = Create("BoardTank");
  manager->btnTank->SetActive(false);
  auto* zone = tank->GetComponentInChildren<DetectTank>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(tank->transform()->GetChild(0), zone->transform()) << "the zone is the tank's first child";
  ASSERT_GT(zone->transform()->childCount(), 0) << "its first child is the exit";
  GameObject* hero = Create("Hero");
  hero->SetLayer(11);
  auto* heroShape = hero->AddComponent<CapsuleCollider>();
  GameObject* walker = Create("Civilian");
  walker->SetLayer(19);
  auto* walkerShape = walker->AddComponent<CapsuleCollider>();

  // The trigger handlers are called directly, so no physics overlap is needed. The walker enters
  // before the hero and leaves while the hero is still inside, which shows that it can neither
  // raise the offer nor withdraw it.
  zone->OnTriggerEnter(walkerShape);
  EXPECT_FALSE(manager->btnTank->activeSelf());
  EXPECT_FALSE(manager->detectedtank);
  zone->OnTriggerEnter(heroShape);
  EXPECT_TRUE(manager->btnTank->activeSelf());
  // What the manager receives is the zone's object, not the tank's root, so code starting from
  // detectedtank has to go up to the parent to reach the tank.
  EXPECT_EQ(manager->detectedtank.get(), zone->gameObject());
  zone->OnTriggerExit(walkerShape);
  EXPECT_TRUE(manager->btnTank->activeSelf());
  zone->OnTriggerExit(heroShape);
  EXPECT_FALSE(manager->btnTank->activeSelf());
}

// The sign is dropped before folding, so -45 gives 45 and -300 gives 300 - 360 = -60. The fold
// starts above 270, which is itself left alone.
TEST(TankAngles, ClampAngle) {
  struct Case {
    float in, out;
  } cases[] = {{0, 0}, {45, 45}, {-45, 45}, {270, 270}, {300, -60}, {-300, -60}, {359, -1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(TankController::ClampAngle(c.in), c.out) << c.in;
}

// The engine note follows the speed in a straight line, beyond its limits too, and the sound
// source keeps what it plays within range, saying so once.
TEST_F(TankWorld, EngineNoteRisesWithSpeedAndStaysWithinTheAudioRange) {
  auto* sound = tank->GetComponent<TankSound>();
  ASSERT_TRUE(sound && sound->isActiveAndEnabled());
  sound->minPitch = 0.5f;
  sound->maxPitch = 1.5f;
  sound->minVelocity = 0.0f;
  sound->maxVelocity = 10.0f;
  EXPECT_FLOAT_EQ(sound->PitchAt(5.0f), 1.0f);
  // The line runs on past maxVelocity: 0.5 + (1.5 - 0.5) x 20 / 10 = 2.5, so the limits set the
  // slope and do not cap the result.
  EXPECT_FLOAT_EQ(sound->PitchAt(20.0f), 2.5f);
  auto* source = tank->GetComponent<AudioSource>();
  Frames(1);
  EXPECT_NEAR(source->pitch(), sound->PitchAt(Speed()), 1e-3f);
  LogCapture logs;
  sound->maxPitch = 1000.0f;
  // At speed 5 the steep line asks for 0.5 + 999.5 x 0.5, about 500, far out of range. Three
  // frames of that must still give a single log line.
  body->SetVelocity({0, 0, 5});
  Frames(3);
  EXPECT_FLOAT_EQ(source->pitch(), AudioServer::kMaxPitch);
  EXPECT_EQ(logs.Count("pitch"), 1) << "one line, the first time";
}

}  // namespace
}  // namespace gc::test
