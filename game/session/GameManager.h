#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class FollowCamera;
class GameInterface;
class LevelStats;
class MiniMap;
class UIManager;
namespace ui {
class Canvas;
class Slider;
class Text;
}  // namespace ui

// The gameplay scene's mission controller: it starts the level handed over by the session state,
// places the hero and hands him to the cameras and controls, runs the opening camera shots and
// keeps the hero's health. The mission counters and the vehicle transitions live here as well.
class GameManager : public Script {
 public:
  // The controller of the loaded gameplay scene (found again after a scene change).
  static GameManager* Instance();
  // Its class-wide values as a new world has them (ClassValues).
  static void ResetClassValues();
  static inline Ref<GameManager> _instance;

  // --- scene configuration ---
  bool isLevelTest = false;
  int levelNo = 1;  // 1-based
  Ref<Transform> enemyWayPointsLevel1;
  Ref<GameObject> CameraScript;
  Ref<GameObject> CameraAnim;
  Ref<ui::Canvas> mainCanvas;
  Ref<ui::Slider> healthSlider;
  Ref<UIManager> uiManRef;
  Ref<GameInterface> gameUiController;
  Ref<MiniMap> miniMapCanvas;
  Ref<Transform> mainPlayers;
  float playerHealth = 100.0f;
  Ref<Transform> mainLevels;
  Ref<GameObject> btnHeli;
  Ref<GameObject> fadeOutScreen;
  std::vector<Ref<GameObject>> heliLandingIndication;
  Ref<ui::Text> objTextBox;
  std::vector<std::string> objInstructions;
  Ref<GameObject> heliInPoint1;
  Ref<GameObject> heliInPoint2;
  Ref<GameObject> btnTank;
  Ref<GameObject> TankInPoint;
  Ref<GameObject> door1;
  Ref<GameObject> door2;
  Ref<GameObject> jetPack1;
  Ref<GameObject> jetPack2;
  Ref<GameObject> btnJetPack;

  // --- mission state ---
  int GALevel = 0;
  int levelNum = 0;
  int objCount = -1;
  Ref<GameObject> activeLevel;
  Ref<GameObject> m_activePlayer;
  Ref<GameObject> activeObjective;
  Ref<LevelStats> levelStatsRef;
  std::vector<Ref<GameObject>> levelObjectives;
  std::vector<Ref<GameObject>> levelEnemies;
  bool gameOver = false;
  bool updateOnce = false;
  bool gamePaused = false;
  bool ignoreOnce = true;
  static inline bool isRestart = false;
  bool dead = false;
  int enemyCount = 0;
  int policeCarCount = 0;
  bool robraryTemp = false;
  // The scene's helicopter controller (a HelicopterControls), found at start.
  Ref<Component> heliController;
  std::vector<Ref<Transform>> playerPositions;
  Ref<GameObject> detectedHeli;
  Ref<Transform> camPositon;
  Ref<GameObject> detectedHeliLand;
  Ref<GameObject> detectedtank;

  // The object the player controls now: the hero, a car, the helicopter or the tank. The
  // minimap follows whatever it is.
  Ref<GameObject> activePlayer() const { return m_activePlayer; }
  void SetActivePlayer(Ref<GameObject> player);

  void Awake() override;
  void Start() override;

  void SetLevelData(int enableLevelNum);
  void StartLevel();
  void ResetLevelData(bool resetLevel);
  void PickDropObjectChecker();
  void SetPlayer();
  void PlayerPositions();
  Routine StartMissionAnim();
  Routine Level7CamOff();
  void FirstInstuctionPanelOff();
  void ReducePlayerHealth(float damage, bool isMeleeAttack);
  void ReducePlayerHealthForWater(float damage, bool isMeleeAttack);
  // --- the level scripts (GameManagerLevelScripts.cpp) ---
  // A ground robot's kill, counted by the mission (killingCounter while `robraryTemp` is set).
  void killingGangstarCount();
  void killingCounter();
  // A police car (or static tank) blown up: three open the next objectives or win some missions, four win others.
  void DestoryPoliceCarCount();
  // The army camp is wiped out (more than three cars and four kills), where a level ends that way.
  void DestoryMiltraybaseCamp();
  // Level 0 ends when the hero reaches the safe civilian (or makes his first counted kill).
  void Level0GangFightCall();
  // Level 2: the police van is dragged home (its zone), or its ending is bound in the scene.
  void PoliceVanIn();
  void Level2Complete();
  // Level 4: the car to steal is reached, then brought to the drop point.
  void PickVehicle();
  void DropVehicle();
  Routine Level0Complete();
  Routine LevelComplete();
  Routine PoliceVanOut();
  Routine Level2CompleteWork();
  // The gameplay camera and the controls off while a cut-away shot plays, and back.
  void CutAway();
  void Back();
  // The results sequence with status win, after `delay` seconds.
  void Win(float delay);
  // The black transition screen on or off.
  void Fade(bool on);

  // Objective k of the active level on or off. An index the level does not hold (a sequence
  // still running after the results emptied the list, a scene short of objects) is skipped with
  // one log line.
  void SetObjective(int k, bool on);
  // Objective k of the active level, or null (logged) when the level holds none at k.
  GameObject* ObjectiveAt(int k);
  // --- the jail and the boss, levels 8 to 10 (GameManagerJailAndBoss.cpp) ---
  // Level 8's fourth kill: the key is shown for three seconds from the cut-away camera.
  void KeyPickCamOn();
  void keyPickCamOff();
  // Level 8's jail door reached: the door opens, the gang runs out, the level is won.
  void jailDoorPointCamOn();
  Routine jailDoorPointCamOff();
  // Level 9's prisoners delivered: behind the black screen the hero is set down by the jail.
  void Level9JailBroke();
  Routine Level9JailStory();
  // Level 10: the boss walks to the car, is driven away and dropped; IAmBoss ends the level.
  void Level10PickBoos();
  Routine PickBoss();
  void Level10DropBoos();
  Routine DropBoss();
  void IAmBoss();
  void killTheBoss();
  // --- the helicopter (GameManagerHeli.cpp) ---
  // The boarding zone's report: this helicopter is in reach, its camera aims at `camPos`.
  void helicopterBtnOn(GameObject* tempHeli, Transform* camPos);
  // The boarding button: behind the black screen the hero climbs into `detectedHeli`.
  void heli();
  // A landing pad touched by the flown helicopter: behind the black screen the hero gets out.
  void heliLand(GameObject* tempHeliLand);
  // The exit button: the same, once the flown helicopter rests on the ground.
  void HelicopterOut();
  Routine HeliCoptorControlOn(Ref<GameObject> h);
  Routine HeliLandFadeOut(Ref<GameObject> h);
  // True from the end of the boarding until the hero is on his way out.
  bool heliFlying() const { return heliFlying_; }
  // --- the jetpack (GameManagerJetpack.cpp) ---
  // The pick-up zone: both pick-ups leave the city and the minimap, once for the whole game.
  void jetPackPick();
  // A jetpack taken in an earlier mission is not in the city any more.
  void HideTakenJetPacks();
  // Whatever boards the hero into something calls this first: a jetpack flight ends and he
  // stands on his feet with the foot controls (nothing happens when he is not flying).
  void EndJetpackFlight();
  // --- the gun shop (GameManagerGunShop.cpp) ---
  // Someone at the shop front: both doors swing open (closed again by GunShopOut).
  void GunShop();
  void GunShopOut();
  Routine GoInShop();
  Routine GoInShop1();
  // The shop's doorway: remembered for the next arrival here, then the gun selection screen.
  void GunShopInPoint();
  Routine Show2DGunShop();
  static constexpr float kShopDoorSeconds = 0.1f;
  static constexpr float kShopJumpSeconds = 0.5f;
  static constexpr const char* kGunShopScene = "GunSelection";
  // --- the tank (GameManagerTank.cpp) ---
  // The boarding zone's report: the hero stands by this zone's tank.
  void tankBtnOn(GameObject* tempTank);
  // The boarding button: behind the black screen the hero climbs into the tank of `detectedtank`.
  void DriveTank();
  // The exit button: behind the black screen the hero climbs out at the zone's first child.
  void DriveTankOff();
  Routine TankControlOn(Ref<GameObject> t);
  Routine TankControllOff(Ref<GameObject> t);
  // True from the end of the boarding until the hero is on his way out.
  bool tankDriving() const { return tankDriving_; }
  static constexpr float kFadeInSeconds = 1.5f;   // black screen before the swap aboard
  static constexpr float kFadeOutSeconds = 1.6f;  // before the swap out, and before the screen clears

 private:
  void SetCanvas(bool on);
  Routine IAmBossSequence();
  // Lowers health; true when this blow killed the hero.
  bool TakeDamage(float damage);
  void Die(float resultsDelay);
  // The hero's on-foot camera, or the vehicle's follow camera, moves the view (never both).
  void FollowHero(bool onFoot, FollowCamera* vehicleCamera, Transform* vehicleAim);
  // Before the hero boards anything: he leaves shooting mode (a car or vehicle in control is
  // left alone).
  void LeaveShootingMode();
  bool heliFlying_ = false;
  bool heliBusy_ = false;  // a boarding or leaving is under way behind the black screen
  bool tankDriving_ = false;
  bool tankBusy_ = false;
};

}  // namespace gc
