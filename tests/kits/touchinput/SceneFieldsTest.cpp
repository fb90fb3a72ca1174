/*
 * Loads single fields of controls from JSON through the type registry, the way a scene would name
 * them, and checks the values that arrive. Keys and other choices are written as names, and an
 * unknown name must throw and not fall back to a default.
 */
#include "engine/core/Reflection.h"
#include "kits/touchinput/ButtonHandler.h"
#include "kits/touchinput/Joystick.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

// Refuses every object reference, as the fields read here are plain values.
struct NoObjects : LoadContext {
  GameObject* ResolveObject(const std::string& reference) override { throw FieldError("no " + reference); }
};

// Finds the field by the target's own type: "gamepadBinding" is a key code on a button but a stick
// binding on a joystick. A missing field fails the test and returns without throwing.
void ReadField(Object* target, const std::string& field, const Json& value) {
  NoObjects ctx;
  const FieldInfo* info = TypeRegistry::Of(target)->FindField(field);
  ASSERT_NE(info, nullptr) << field;
  info->read(target, value, ctx);
}

using SceneFieldsTest = ControlsTest;

TEST_F(SceneFieldsTest, BindingsAreNamedInScenesAndUnknownNamesAreRefused) {
  auto* button = CreateWith<ButtonHandler>("Button");
  ReadField(button, "keyBinding", "Space");
  ReadField(button, "gamepadBinding", "GamepadRightShoulder");
  ReadField(button, "kind", "Axis");
  ReadField(button, "area", Json::array({0.5, 0.5, 0.1, 0.1}));
  EXPECT_EQ(button->keyBinding, KeyCode::Space);
  EXPECT_EQ(button->gamepadBinding, KeyCode::GamepadRightShoulder);
  EXPECT_EQ(button->kind, ButtonHandler::Kind::Axis);
  EXPECT_EQ(button->area, (Rect{0.5f, 0.5f, 0.1f, 0.1f}));
  EXPECT_THROW(ReadField(button, "keyBinding", "Spacebar"), FieldError);

  auto* stick = CreateWith<Joystick>("Stick");
  ReadField(stick, "gamepadBinding", "DPad");
  ReadField(stick, "upKey", "UpArrow");
  EXPECT_EQ(stick->gamepadBinding, StickBinding::DPad);
  EXPECT_EQ(stick->upKey, KeyCode::UpArrow);
  EXPECT_THROW(ReadField(stick, "gamepadBinding", "Thumb"), FieldError);
  EXPECT_THROW(ReadField(stick, "axesToUse", "Diagonal"), FieldError);
}

}  // namespace
}  // namespace gc::test
