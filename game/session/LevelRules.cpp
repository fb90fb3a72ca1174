/*
 * Holds the per-level differences as one constant table and hands out rows by level number. On and
 * Off build the objective switches for a row, and MakeTable lists the rows in level order. For
 * builds the table on its first call, and the references it returns stay valid until the program
 * ends.
 */
#include "game/session/LevelRules.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace gc {
namespace {

// Keeps the order given: On({0, 1}) yields {0, true}, {1, true}.
std::vector<ObjectiveSwitch> On(std::initializer_list<int> objectives) {
  std::vector<ObjectiveSwitch> out;
  for (int k : objectives) out.push_back({k, true});
  return out;
}
std::vector<ObjectiveSwitch> Off(std::initializer_list<int> objectives) {
  std::vector<ObjectiveSwitch> out;
  for (int k : objectives) out.push_back({k, false});
  return out;
}

using K = KillEvent;

// One row per level, 0 to 14.
std::array<LevelRules, LevelRules::kLevelCount> MakeTable() {
  // A row's position is its level number, so inserting one shifts every level after it. Members
  // left out keep their defaults from the header: the bare {} of level 10 switches no objectives
  // and starts nothing on kills or police cars.
  return {{
      {.startObjectives = On({0}),
       .openingShot = true,
       .winsAtSafeCivilian = true,
       .killsForEvent = 1,
       .killEvent = K::Level0Complete},
      {.startObjectives = On({0, 1}), .killsForEvent = 2, .killEvent = K::LevelComplete},
      {.startObjectives = On({0, 1}), .killsForEvent = 3, .killEvent = K::PoliceVanOut, .vanEndsLevel = true},
      {.startObjectives = On({0}),
       .openingShot = true,
       .policeCarsToOpen = 3,
       .objectivesOpenedByPoliceCars = {0, 1, 2}},
      {.startObjectives = On({0, 1})},
      {.openingShot = true, .policeCarsToWin = 3},
      {.startObjectives = On({0, 1})},
      {.startObjectives = Off({2, 3}),
       .openingShot = true,
       .cameraOffSeconds = 5.0f,
       .startMessage = 0,
       .killsForEvent = 2,
       .killEvent = K::LevelComplete,
       .policeCarsToWin = 4},
      {.startObjectives = On({0}),
       .openingShot = true,
       .cameraOffSeconds = 5.0f,
       .killsForEvent = 4,
       .killEvent = K::KeyPickCamOn,
       .policeCarsToWin = 4},
      {.startObjectives = On({0}), .openingShot = true, .policeCarsToWin = 4},
      {},
      {.startObjectives = Off({2, 3}), .startMessage = 1, .killsForEvent = 2, .killEvent = K::LevelComplete},
      {.openingShot = true, .policeCarsToWin = 3},
      {.startObjectives = On({0, 1}), .campEndsLevel = true},
      {.policeCarsToWin = 4},
  }};
}

}  // namespace

const LevelRules& LevelRules::For(int level) {
  static const std::array<LevelRules, kLevelCount> table = MakeTable();
  // The check has to come before the cast, which would turn -1 into a huge index. Level 15 throws
  // too, since the last row is 14.
  if (level < 0 || level >= kLevelCount)
    throw std::out_of_range("there is no level " + std::to_string(level) + " (levels are 0 to " +
                            std::to_string(kLastLevel) + ")");
  return table[static_cast<size_t>(level)];
}

}  // namespace gc
