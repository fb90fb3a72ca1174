#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "game/vehicles/TouchRotateObject.h"
#include "tests/support/TestWorld.h"

namespace gc::test {
namespace {

using TouchRotate = TestWorld;

// A drag to the right turns the model to the left (it follows the finger's side of it), about
// the world's up axis even when the model is tipped.
TEST_F(TouchRotate, ADragTurnsTheModelAboutTheWorldUpAgainstTheDrag) {
  auto* model = CreateWith<TouchRotateObject>("Model");
  model->transform()->SetEulerAngles({20, 0, 0});
  Input::SetVirtualAxis("Mouse X", 2.0f);
  model->OnMouseDrag();
  Input::SetVirtualAxis("Mouse X", 0.0f);
  Vector3 e = model->transform()->eulerAngles();
  EXPECT_NEAR(Mathf::DeltaAngle(e.y, -10.0f), 0.0f, 0.01f);
  EXPECT_NEAR(e.x, 20.0f, 0.01f) << "the tilt stays";
}

}  // namespace
}  // namespace gc::test
