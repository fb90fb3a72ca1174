/*
 * Checks that the type registry keeps one description per name: registering the same type again is
 * harmless, while a different type asking for a taken name gets a logic_error that contains the
 * name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "tests/support/TestWorld.h"

using namespace gc;

namespace {

class Gauge : public Script {
 public:
  float level = 0.0f;
};
class OtherGauge : public Script {};

}  // namespace

GC_REFLECT(Gauge, Script) { type.Field("level", &Gauge::level); }

namespace {

using ReflectionTest = test::TestWorld;

// Describes nothing; Register needs a describing function, and only the clash of names matters
// here.
void NoFields(TypeBuilder<OtherGauge>&) {}

TEST_F(ReflectionTest, RegisteringAgainKeepsOneDescriptionAndAnotherTypeCannotTakeTheName) {
  GcRegister_Gauge();
  GcRegister_Gauge();
  const TypeInfo* info = TypeRegistry::Find("Gauge");
  ASSERT_NE(info, nullptr);
  // A second registration that appended to the description would leave two "level" fields here.
  EXPECT_EQ(info->fields.size(), 1u);
  EXPECT_EQ(TypeRegistry::Find("Script"), info->baseInfo()) << "the fixture registered the core bases";
  try {
    TypeRegistry::Register<OtherGauge, Script>("Gauge", &NoFields);
    FAIL() << "a second type took the name";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Gauge"), std::string::npos) << e.what();
  }
}

}  // namespace
