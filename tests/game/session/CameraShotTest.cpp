#include "game/session/CameraShot.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

using CameraShotTest = test::TestWorld;

// A shot that films itself, and one that moves another camera: each starts again from the
// shot's own pose whenever it comes on, halfway at half its time, at its end from then on.
TEST_F(CameraShotTest, EasesFromItsPoseToItsEndAndStartsAgainOnEachEnable) {
  for (bool filmsItself : {true, false}) {
    SCOPED_TRACE(filmsItself ? "films itself" : "moves another camera");
    GameObject* end = Create("End");
    end->transform()->SetPosition({10.0f, 4.0f, 0.0f});
    GameObject* camera = Create("Camera");
    GameObject* shotObject = Create("Shot");
    shotObject->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    auto* shot = shotObject->AddComponent<CameraShot>();
    shot->to = end->transform();
    shot->seconds = 2.0f;
    if (!filmsItself) shot->shotCamera = camera;
    Transform* filmed = filmsItself ? shotObject->transform() : camera->transform();
    Frames(1);
    Seconds(1.0);
    EXPECT_NEAR(filmed->position().x, 5.0f, 0.3f);
    Seconds(1.5);
    EXPECT_NEAR(filmed->position().x, 10.0f, 1e-3f);
    shotObject->SetActive(false);
    shotObject->SetActive(true);
    EXPECT_NEAR(filmed->position().x, 0.0f, 1e-3f);
  }
}

}  // namespace
