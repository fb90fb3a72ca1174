#pragma once
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/HeliController.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// A flat ground and a one-tonne helicopter resting on it: its origin 0.15 m above its skids, a
// pivot and a visual body below it, its body on the helicopter layer.
class HeliWorld : public TestWorld {
 protected:
  HeliWorld() {
    GameObject* ground = Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    heli = Create("Helicopter");
    heli->SetLayer(22);
    heli->transform()->SetPosition({0, 0.15f, 0});
    body = heli->AddComponent<Rigidbody>();
    body->SetMass(1000.0f);
    auto* box = heli->AddComponent<BoxCollider>();
    box->SetSize({2, 1, 4});
    box->SetCenter({0, 0.35f, 0});
    Create("HeliPivot", heli->transform());
    copterBody = Create("Body", heli->transform())->transform();
    controller = heli->AddComponent<HeliController>();
    controller->copterBody = copterBody;
  }
  ~HeliWorld() override { Sticks(0, 0, 0); }

  static void Sticks(float upDown, float horizontal, float vertical) {
    Input::SetVirtualAxis("Up/Down", upDown);
    Input::SetVirtualAxis("Horizontal", horizontal);
    Input::SetVirtualAxis("Vertical", vertical);
  }
  float Height() const { return heli->transform()->position().y; }
  // Climbs with the climb axis held for `seconds`, then lets go.
  void Climb(double seconds) {
    Sticks(1, 0, 0);
    Seconds(seconds);
    Sticks(0, 0, 0);
  }

  GameObject* heli = nullptr;
  Rigidbody* body = nullptr;
  Transform* copterBody = nullptr;
  HeliController* controller = nullptr;
};

}  // namespace gc::test
