/*
 * Runs scenario steps, written as JSON, against live controls and a real player loop. A step is
 * looked up by its "do" name and called with a context that advances the current world; a script
 * in that world then counts what its Update saw. The checks so cover the whole path from step to
 * control to game script, and not just the input state after the step.
 */
#include "engine/core/PlayerLoop.h"
#include "engine/scenario/Scenario.h"
#include "kits/touchinput/ButtonHandler.h"
#include "tests/kits/touchinput/ControlsFixture.h"

namespace gc::test {
namespace {

class LoopContext : public ScenarioContext {
 public:
  // Steps that wait do so through here, so scripts really update while a step is running.
  void AdvanceFrames(int frames) override { PlayerLoop::RunFrames(World::current(), frames); }
  const std::vector<std::string>& logLines() const override { return lines; }
  std::vector<std::string> lines;
};

class ControlScenarioStepsTest : public ControlsTest {
 protected:
  // ASSERT_NE leaves only this function, so a test carries on after an unknown step. Errors thrown
  // by the step pass through to the caller, which EXPECT_THROW relies on.
  void Do(const Json& step) {
    const ScenarioRegistry::Step* run = ScenarioRegistry::FindStep(step["do"].get<std::string>());
    ASSERT_NE(run, nullptr);
    (*run)(step, ctx);
  }
  LoopContext ctx;
};

// Records what Update saw of one button.
class Watcher : public Script {
 public:
  void Update() override {
    // Adds 1 for each frame that sees the edge, so an edge lasting two frames would show up as 2.
    downs += VirtualInput::GetButtonDown(name);
    ups += VirtualInput::GetButtonUp(name);
  }
  std::string name = "Punch";
  int downs = 0, ups = 0;
};

TEST_F(ControlScenarioStepsTest, PressHoldReleaseAndAxisWorkTheNamedControls) {
  MakeControl<ButtonHandler>("PunchButton", {0.8f, 0, 0.2f, 0.2f}, [](ButtonHandler& b) { b.buttonName = "Punch"; });
  auto* watcher = CreateWith<Watcher>("Watcher");
  Do({{"do", "press"}, {"button", "Punch"}});
  // No advance step comes first: the press step itself runs enough frames for Update to see the
  // button go down.
  EXPECT_EQ(watcher->downs, 1);
  Do({{"do", "advance"}, {"frames", 2}});
  EXPECT_EQ(watcher->ups, 1);

  Do({{"do", "hold"}, {"button", "Punch"}, {"frames", 5}});
  EXPECT_TRUE(VirtualInput::GetButton("Punch"));
  Do({{"do", "release"}, {"button", "Punch"}, {"frames", 1}});
  EXPECT_FALSE(VirtualInput::GetButton("Punch"));
  // The counts run on from the first press: one for press and one for hold.
  EXPECT_EQ(watcher->downs, 2);
  EXPECT_EQ(watcher->ups, 2);

  Do({{"do", "axis"}, {"name", "Vertical"}, {"value", 0.5}});
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.5f);
}

TEST_F(ControlScenarioStepsTest, MisspeltNamesAndBadValuesAreRefused) {
  EXPECT_THROW(Do({{"do", "press"}, {"button", "Pnuch"}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "hold"}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "axis"}, {"name", "Vertcal"}, {"value", 1}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "axis"}, {"name", "Vertical"}, {"value", "up"}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "press"}, {"button", "Jump"}, {"frames", -1}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "key"}, {"key", "Spacebar"}}), ScenarioError);
  EXPECT_THROW(Do({{"do", "key"}, {"key", "Space"}, {"down", "yes"}}), ScenarioError);
  // Without "down" the step presses the key, and the engine's Jump button sees it after one frame.
  Do({{"do", "key"}, {"key", "Space"}});
  Do({{"do", "advance"}, {"frames", 1}});
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

}  // namespace
}  // namespace gc::test
