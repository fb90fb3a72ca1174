/*
 * Runs scenario steps and checks from Json against a live canvas, with the fixture itself as the
 * context they act on. Step and Check look the handler up in the registry by name and pass it the
 * whole Json object, so the tests use the same form as a scenario file.
 */
#include <gtest/gtest.h>

#include "engine/scenario/Scenario.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace gc::ui::test {
namespace {

class ScenarioStepsTest : public UiTest, public ScenarioContext {
 protected:
  void AdvanceFrames(int frames) override { Frames(frames); }
  const std::vector<std::string>& logLines() const override { return lines; }

  void Step(const Json& step) { (*ScenarioRegistry::FindStep(step["do"].get<std::string>()))(step, *this); }
  CheckResult Check(const Json& check) {
    return (*ScenarioRegistry::FindCheck(check["check"].get<std::string>()))(check, *this);
  }

  std::vector<std::string> lines;
};

TEST_F(ScenarioStepsTest, ClickFollowsThePlayersRulesAndTextChecksReadLabels) {
  Canvas* canvas = MakeCanvas();
  Button* next = MakeButton("Next", canvas->gameObject(), {100, 100, 200, 80});
  // The label is a child of the button, so a text check on "Canvas/Next" has to find it below the
  // named object.
  auto* caption = Place("Caption", next->gameObject(), {0, 0, 200, 80})->AddComponent<Text>();
  caption->SetText("NEXT LEVEL");
  next->onClick.AddListener([&] { caption->SetText("LOADING 0%"); });
  Frames(1);

  EXPECT_TRUE(Check({{"check", "text"}, {"object", "Canvas/Next"}, {"equals", "NEXT LEVEL"}}).passed);
  Step({{"do", "click"}, {"object", "Canvas/Next"}});
  EXPECT_TRUE(Check({{"check", "text"}, {"object", "Canvas/Next/Caption"}, {"contains", "LOADING"}}).passed);
  // The check that passed before the click now fails, and reports the text it found in quotes.
  CheckResult wrong = Check({{"check", "text"}, {"object", "Canvas/Next"}, {"equals", "NEXT LEVEL"}});
  EXPECT_FALSE(wrong.passed);
  EXPECT_EQ(wrong.got, "\"LOADING 0%\"");

  next->SetInteractable(false);
  try {
    Step({{"do", "click"}, {"object", "Canvas/Next"}});
    FAIL() << "a click on a locked button went through";
  } catch (const ScenarioError& e) {
    EXPECT_NE(std::string(e.what()).find("not interactable"), std::string::npos) << e.what();
  }
  // With "ignored" set, the scenario expects the locked button to refuse, so the same click is no
  // error.
  EXPECT_NO_THROW(Step({{"do", "click"}, {"object", "Canvas/Next"}, {"ignored", true}}));
  EXPECT_THROW(Check({{"check", "text"}, {"object", "Receiver"}, {"equals", ""}}), ScenarioError) << "no such object";
}

}  // namespace
}  // namespace gc::ui::test
