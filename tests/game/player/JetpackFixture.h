#pragma once
#include <string>

#include "engine/input/InputEvents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FlyCameraSmoothFollow.h"
#include "game/player/PlayerFlyControlScriptX.h"
#include "game/session/GameManager.h"
#include "kits/driving/ThirdPersonControl.h"
#include "tests/game/player/HeroFixture.h"

namespace gc::test {

// The hero standing on flat ground with his jetpack put away, his fly script, the foot control
// of the kit, the climb and sink buttons, and the game's camera object with the hero camera on
// and the fly camera off. The mission controller only holds the camera and the controlled
// object; its scene start is not under test.
class JetpackFixture : public HeroFixture {
 protected:
  JetpackFixture() {
    GameObject* ground = Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});

    // The movement stick's axes, as the on-screen stick declares them.
    Input::AddVirtualAxis("HorizontalJoystick");
    Input::AddVirtualAxis("VerticalJoystick");
    control = CreateWith<GameControl>("GameControl");
    control->controlMode = ControlMode::touch;
    GameObject* controller = Create("GameManager");
    game = controller->AddComponent<GameManager>();
    game->SetEnabled(false);
    camera = Create("GameplayCamera");
    heroCamera = camera->AddComponent<HeroCamera>();
    flyCamera = camera->AddComponent<FlyCameraSmoothFollow>();
    flyCamera->SetEnabled(false);
    game->CameraScript = camera;

    MakeHero();
    hero->SetLayer(11);
    hero->transform()->SetPosition({0, 0, 0});
    body = hero->AddComponent<Rigidbody>();
    body->SetMass(80.0f);
    body->SetFreezeRotation(true);
    capsule = hero->AddComponent<CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.3f);
    capsule->SetCenter({0, 0.9f, 0});
    hero->AddComponent<ThirdPersonControl>();
    fly = hero->AddComponent<PlayerFlyControlScriptX>();
    player->playerCam = heroCamera;
    heroCamera->target = hero->transform();
    GameObject* buttons = player->btnPunch->transform()->parent()->gameObject();
    player->btnFlyup = Child("FlyUp", buttons, false);
    player->btnFlyDown = Child("FlyDown", buttons, false);
    player->btnHostler = Child("Holster", buttons, false);
    player->jetPack = Child("JetPack", hero, false);
    player->jetPack->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("jetpack"));
    Child("Flames", player->jetPack.get());
    game->mainPlayers = hero->transform();
    game->SetActivePlayer(hero);
    hero->SetActive(true);
    Seconds(0.5);  // settled on the ground
  }
  ~JetpackFixture() override { Stick(0, 0); }

  static void Stick(float horizontal, float vertical) {
    Input::SetVirtualAxis("HorizontalJoystick", horizontal);
    Input::SetVirtualAxis("VerticalJoystick", vertical);
  }
  // The on-screen jetpack control, pressed and served.
  void TakeOffByScreen() {
    Press("FlyControlMode");
    Frames(1);
    VirtualInput::SetButtonUp("FlyControlMode");
    Frames(2);
  }
  void TapKey(KeyCode key) {
    InputEvents::KeyDown(key);
    Frames(1);
    InputEvents::KeyUp(key);
    Frames(2);
  }
  float Height() const { return hero->transform()->position().y; }
  Vector3 Position() const { return hero->transform()->position(); }
  bool Flying() const { return fly->flying == 1; }

  GameControl* control = nullptr;
  GameManager* game = nullptr;
  GameObject* camera = nullptr;
  HeroCamera* heroCamera = nullptr;
  FlyCameraSmoothFollow* flyCamera = nullptr;
  Rigidbody* body = nullptr;
  CapsuleCollider* capsule = nullptr;
  PlayerFlyControlScriptX* fly = nullptr;
};

}  // namespace gc::test
