#pragma once
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavGeometrySource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/session/GameManager.h"
#include "game/session/UIManager.h"
#include "tests/game/player/HeroFixture.h"

namespace gc::test {

// A flat 300 m square of walkable ground, handed to the navigation mesh as the city would.
class OpenGround : public Behaviour, public NavGeometrySource {
 public:
  void CollectNavGeometry(NavGeometry& into) const override { into.AddFloor({0, 0, 0}, 300, 300, NavArea::Ground); }
};

// The hero (with a body the robots' spheres can notice), the mission controller and its
// interface as far as the actors use them, on open ground tagged "Ground".
class ActorsFixture : public HeroFixture {
 protected:
  ActorsFixture() {
    GameObject* ground = Create("Ground");
    ground->SetTag("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({300.0f, 1.0f, 300.0f});
    ground->AddComponent<OpenGround>();

    GameObject* controller = Create("GameManager");
    game = controller->AddComponent<GameManager>();
    game->SetEnabled(false);
    game->levelNum = 3;
    ui = controller->AddComponent<UIManager>();
    ui->SetEnabled(false);
    ui->damageSprite = Create("Damage");
    game->uiManRef = ui;
    game->healthSlider = Create("Health")->AddComponent<ui::Slider>();
    game->healthSlider->SetMaxValue(100.0f);
    game->healthSlider->SetValue(100.0f);

    MakeHero();
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    hero->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    hero->SetTag("Player");
    player->targetHitPoint = Child("HitPoint", hero)->transform();
    player->targetHitPoint->SetLocalPosition({0, 1.2f, 0});
    PlaceHero({0, 0, 200});
    hero->SetActive(true);
    game->SetActivePlayer(hero);
  }

  void PlaceHero(Vector3 at) { hero->transform()->SetPosition(at); }

  GameManager* game = nullptr;
  UIManager* ui = nullptr;
};

}  // namespace gc::test
