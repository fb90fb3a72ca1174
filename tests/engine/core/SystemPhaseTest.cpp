/*
 * Checks what happens when a running system adds another to its own phase: the new one runs
 * exactly once in that pass, after the adder, whatever its order number. From the next pass on the
 * order numbers decide, and removing the adder leaves the added system in place.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using namespace gc;

namespace {
using SystemPhaseTest = test::TestWorld;
}

TEST_F(SystemPhaseTest, ASystemAddedDuringItsPhaseRunsOnceThatPassAsDoesTheOneAddingIt) {
  // The new system's place: before the running one (its turn has passed) or after it.
  for (int newOrder : {-5, 5}) {
    SCOPED_TRACE(newOrder);
    std::vector<std::string> ran;
    // Zero stands for "not added yet", so the adder adds the second system only on its first run.
    // The id is kept for removing it later.
    int late = 0;
    int adder = world().AddSystem(LoopPhase::PostUpdate, 0, "adder", [&] {
      ran.push_back("adder");
      if (!late) late = world().AddSystem(LoopPhase::PostUpdate, newOrder, "late", [&] { ran.push_back("late"); });
    });
    world().RunPhase(LoopPhase::PostUpdate);
    EXPECT_EQ(ran, (std::vector<std::string>{"adder", "late"}));
    ran.clear();
    world().RunPhase(LoopPhase::PostUpdate);
    std::vector<std::string> inOrder =
        newOrder < 0 ? std::vector<std::string>{"late", "adder"} : std::vector<std::string>{"adder", "late"};
    EXPECT_EQ(ran, inOrder) << "from the next pass on, in order";
    world().RemoveSystem(adder);
    ran.clear();
    world().RunPhase(LoopPhase::PostUpdate);
    EXPECT_EQ(ran, (std::vector<std::string>{"late"}));
    // The world is shared by both rounds, so this system must go before the next one; its lambda
    // refers to locals of this round.
    world().RemoveSystem(late);
  }
}
