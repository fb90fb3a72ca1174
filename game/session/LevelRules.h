#pragma once
#include <vector>

namespace gc {

// One objective of the active level switched on or off.
struct ObjectiveSwitch {
  int objective = 0;
  bool on = false;
};

// What a level's counted kills start once they reach `killsForEvent` (each further kill starts
// it again).
enum class KillEvent { None, Level0Complete, LevelComplete, PoliceVanOut, KeyPickCamOn };

// What the mission controller does differently by level: the start set-up, the opening camera
// work, the interface message, and the counts at which kills and destroyed police cars move the
// mission on. Every row is in LevelRules.cpp; nothing else asks which level is playing.
struct LevelRules {
  static constexpr int kLevelCount = 15;
  static constexpr int kLastLevel = kLevelCount - 1;  // winning it completes the game

  // The row of `level` (0-based); throws std::out_of_range naming it outside 0..14.
  static const LevelRules& For(int level);

  std::vector<ObjectiveSwitch> startObjectives;  // switched at level start, in this order
  bool openingShot = false;                      // the cut-scene camera opens the level
  // Above 0: the gameplay camera and the controls are off for this long from the start, then
  // objective 0 goes off.
  float cameraOffSeconds = 0.0f;
  int startMessage = -1;            // the interface message shown at start, or -1
  bool winsAtSafeCivilian = false;  // reaching the safe civilian ends the level

  int killsForEvent = 0;  // 0: counted kills start nothing
  KillEvent killEvent = KillEvent::None;
  int policeCarsToOpen = 0;  // 0: destroyed police cars switch nothing on
  std::vector<int> objectivesOpenedByPoliceCars;
  int policeCarsToWin = 0;  // 0: destroyed police cars do not win the level
  // The bound endings that only some levels have: the police van dragged in, the army camp wiped out.
  bool vanEndsLevel = false;
  bool campEndsLevel = false;
};

}  // namespace gc
