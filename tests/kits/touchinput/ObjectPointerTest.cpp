/*
 * Sends mouse presses from the screen into a 3D scene and counts the mouse callbacks that a script
 * on the model receives. The pointer needs a main camera to look through and a collider on the
 * model to hit. Frames run between the mouse events so that press, drag and release are each seen
 * in turn.
 */
#include "kits/touchinput/ObjectPointer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/components/Camera.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

// A model turned by dragging the mouse over it, as a menu's character preview is.
class Turntable : public Script {
 public:
  int downs = 0, drags = 0, ups = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseDrag() override { ++drags; }
  void OnMouseUp() override { ++ups; }
};

class ObjectPointerTest : public ControlsTest {
 protected:
  ObjectPointerTest() {
    GameObject* cam = Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    model = Create("Model");
    model->transform()->SetPosition({0, 0, 10});
    model->AddComponent<BoxCollider>();
    table = model->AddComponent<Turntable>();
    // Called for its effect on the world; the result is not needed.
    ObjectPointer::Of(world());
  }
  GameObject* model;
  Turntable* table;
};

TEST_F(ObjectPointerTest, DragOverAModelReachesItsScripts) {
  InputEvents::MouseMove({500, 250});  // the screen's centre, straight at the model
  Frames(1);
  InputEvents::MouseButtonDown(0);
  Frames(1);
  InputEvents::MouseMove({540, 250});
  Frames(3);
  InputEvents::MouseButtonUp(0);
  Frames(2);
  EXPECT_EQ(table->downs, 1);
  // A lower bound, since the press frame may or may not count as a drag besides the three frames
  // that follow.
  EXPECT_GE(table->drags, 3);
  EXPECT_EQ(table->ups, 1);
}

TEST_F(ObjectPointerTest, PressBesideTheModelReachesNothing) {
  InputEvents::MouseMove({20, 20});
  Frames(1);
  InputEvents::MouseButtonDown(0);
  Frames(2);
  InputEvents::MouseButtonUp(0);
  Frames(1);
  // The counters only go up, so a sum of 0 means that none of the callbacks ran.
  EXPECT_EQ(table->downs + table->drags + table->ups, 0);
}

}  // namespace
}  // namespace gc::test
