#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "game/player/GameControl.h"
#include "game/player/PlayerController.h"
#include "game/session/DataHolderScript.h"
#include "kits/driving/HeroCamera.h"
#include "kits/touchinput/VirtualInput.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// A headless world with saved keys in memory, clean input and dispatcher values, and a hero
// made on demand: his animator with the game's hero graph, his melee colliders, the action
// buttons, the aim dummy, the upper body and the follow camera's object.
class HeroFixture : public TestWorld {
 protected:
  HeroFixture() {
    PlayerPrefs::slot().Use(prefs.get());
    Input::Reset();
  }
  ~HeroFixture() override {
    Input::Reset();
    PlayerPrefs::slot().Use(nullptr);
  }

  GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
    GameObject* go = Create(name, parent->transform());
    go->SetActive(active);
    return go;
  }

  // Builds the hero inactive, so a test can set saved keys or fields before he starts.
  PlayerController* MakeHero(int hats = 4, int masks = 4) {
    hero = Create("Hero");
    hero->SetActive(false);
    hero->AddComponent<Animator>()->SetController(Assets::Load<AnimatorController>("hero"));
    hero->AddComponent<AudioSource>();
    player = hero->AddComponent<PlayerController>();
    player->punchCollider = Child("PunchCollider", hero, false);
    player->kickCollider = Child("KickCollider", hero, false);
    player->dummyUperRotation = Child("AimDummy", hero)->transform();
    player->playerUperBody = Child("Spine", hero)->transform();
    player->playerCam = CreateWith<HeroCamera>("HeroCamera");
    player->mainCharacter = hero->transform();
    GameObject* buttons = Create("Controls");
    player->btnPunch = Child("Punch", buttons);
    player->btnkick = Child("Kick", buttons);
    player->btnJumpRole = Child("RollJump", buttons);
    player->btnFlyControl = Child("FlyControl", buttons);
    player->shootingControls = Child("ShootingControls", buttons, false);
    for (int i = 0; i < hats; ++i) player->hatsList.push_back(Child("Hat" + std::to_string(i + 1), hero, false));
    for (int i = 0; i < masks; ++i) player->masksList.push_back(Child("Mask" + std::to_string(i + 1), hero, false));
    return player;
  }

  PlayerController* StartHero(int hats = 4, int masks = 4) {
    MakeHero(hats, masks);
    hero->SetActive(true);
    Frames(1);
    return player;
  }

  Animator* animator() const { return hero->GetComponent<Animator>(); }

  // Presses a virtual button; the press shows from the next frame, as a finger's would.
  static void Press(const std::string& button) { VirtualInput::SetButtonDown(button); }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  GameObject* hero = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace gc::test
