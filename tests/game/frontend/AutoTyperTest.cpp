/*
 * Follows a mission text as it is typed behind a label's starting text, reading the label between
 * characters. The static level index picks the mission and must be set before the typer runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/frontend/AutoTyper.h"
#include "game/session/DataHolderScript.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace gc {
namespace {

class AutoTyperTest : public test::TestWorld {
 protected:
  // Steps of 10 ms are fine enough to stop between two characters 40 ms apart.
  AutoTyperTest() { frameSeconds = 0.01; }
  // The level index is static and would otherwise carry over into later tests.
  ~AutoTyperTest() override { DataHolderScript::CurrLevelIndex = 0; }

  AutoTyper* MakeTyper(int level, std::vector<std::string> missions) {
    DataHolderScript::CurrLevelIndex = level;
    GameObject* go = Create("Typer");
    label = go->AddComponent<ui::Text>();
    label->SetText("> ");
    auto* typer = go->AddComponent<AutoTyper>();
    typer->textBox = label;
    typer->missions = std::move(missions);
    return typer;
  }

  ui::Text* label = nullptr;
};

TEST_F(AutoTyperTest, TypesTheCurrentMissionOneCharacterEvery40MillisecondsAfterTheLabel) {
  MakeTyper(1, {"zero", "Gó"});
  Seconds(0.03);
  EXPECT_EQ(label->text(), "> ");
  // The clock is now near 0.045 s, just past the first character; the next wait brings it to about
  // 0.085 s, past the second. The accented letter takes two bytes in UTF-8 but must appear in one
  // step.
  Seconds(0.015);
  EXPECT_EQ(label->text(), "> G");
  Seconds(0.04);
  EXPECT_EQ(label->text(), "> Gó");
  Seconds(0.2);
  EXPECT_EQ(label->text(), "> Gó");
}

TEST_F(AutoTyperTest, ALevelWithoutAMissionTextIsLoggedAndTypesNothing) {
  test::LogCapture log;
  MakeTyper(5, {"zero", "one"});
  Seconds(0.5);
  EXPECT_EQ(label->text(), "> ");
  EXPECT_TRUE(log.Contains("AutoTyper: mission text 5 is out of range"));
}

}  // namespace
}  // namespace gc
