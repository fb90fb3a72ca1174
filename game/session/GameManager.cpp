/*
 * Runs one mission from its start to the hero's death. Awake settles the level index, Start loads
 * that level and switches it on, and SetPlayer places the hero shortly afterwards. The level
 * number chosen in SetLevelData picks the LevelRules, the start point and the objective list that
 * later steps read, so it must be set before StartLevel or SetPlayer. Damage from enemies and
 * water drains one shared health value, and Die ends the mission once.
 */
#include "game/session/GameManager.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Analytics.h"
#include "engine/render/components/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/DataHolderScript.h"
#include "game/session/HelicopterControls.h"
#include "game/session/HeroControls.h"
#include "game/session/LevelRules.h"
#include "game/session/LevelStats.h"
#include "game/session/UIManager.h"
#include "kits/driving/GameInterface.h"
#include "kits/driving/HeroCamera.h"
#include "kits/driving/MiniMap.h"

namespace gc {

// Timers such as the one for SetPlayer find their method by its string, so renaming a method means
// changing its entry here and the strings that call it.
GC_REFLECT(GameManager, Script) {
  type.Field("isLevelTest", &GameManager::isLevelTest)
      .Field("levelNo", &GameManager::levelNo)
      .Field("enemyWayPointsLevel1", &GameManager::enemyWayPointsLevel1)
      .Field("CameraScript", &GameManager::CameraScript)
      .Field("CameraAnim", &GameManager::CameraAnim)
      .Field("mainCanvas", &GameManager::mainCanvas)
      .Field("healthSlider", &GameManager::healthSlider)
      .Field("uiManRef", &GameManager::uiManRef)
      .Field("gameUiController", &GameManager::gameUiController)
      .Field("miniMapCanvas", &GameManager::miniMapCanvas)
      .Field("mainPlayers", &GameManager::mainPlayers)
      .State("playerHealth", &GameManager::playerHealth)
      .Field("mainLevels", &GameManager::mainLevels)
      .Field("btnHeli", &GameManager::btnHeli)
      .Field("fadeOutScreen", &GameManager::fadeOutScreen)
      .Field("heliLandingIndication", &GameManager::heliLandingIndication)
      .Field("objTextBox", &GameManager::objTextBox)
      .State("objInstructions", &GameManager::objInstructions)
      .Field("heliInPoint1", &GameManager::heliInPoint1)
      .Field("heliInPoint2", &GameManager::heliInPoint2)
      .Field("btnTank", &GameManager::btnTank)
      .Field("TankInPoint", &GameManager::TankInPoint)
      .Field("door1", &GameManager::door1)
      .Field("door2", &GameManager::door2)
      .Field("jetPack1", &GameManager::jetPack1)
      .Field("jetPack2", &GameManager::jetPack2)
      .Field("btnJetPack", &GameManager::btnJetPack)
      .State("GALevel", &GameManager::GALevel)
      .State("levelNum", &GameManager::levelNum)
      .State("objCount", &GameManager::objCount)
      .State("activeLevel", &GameManager::activeLevel)
      .State("m_activePlayer", &GameManager::m_activePlayer)
      .Property<Ref<GameObject>>("activePlayer", &GameManager::activePlayer, &GameManager::SetActivePlayer)
      .Field("activeObjective", &GameManager::activeObjective)
      .State("levelStatsRef", &GameManager::levelStatsRef)
      .State("levelObjectives", &GameManager::levelObjectives)
      .State("levelEnemies", &GameManager::levelEnemies)
      .State("gameOver", &GameManager::gameOver)
      .State("updateOnce", &GameManager::updateOnce)
      .State("gamePaused", &GameManager::gamePaused)
      .State("ignoreOnce", &GameManager::ignoreOnce)
      .State("dead", &GameManager::dead)
      .State("enemyCount", &GameManager::enemyCount)
      .State("policeCarCount", &GameManager::policeCarCount)
      .State("robraryTemp", &GameManager::robraryTemp)
      .Field("playerPositions", &GameManager::playerPositions)
      .State("detectedHeli", &GameManager::detectedHeli)
      .State("camPositon", &GameManager::camPositon)
      .State("detectedHeliLand", &GameManager::detectedHeliLand)
      .State("detectedtank", &GameManager::detectedtank)
      .Method("SetLevelData", &GameManager::SetLevelData)
      .Method("StartLevel", &GameManager::StartLevel)
      .Method("ResetLevelData", &GameManager::ResetLevelData)
      .Method("PickDropObjectChecker", &GameManager::PickDropObjectChecker)
      .Method("SetPlayer", &GameManager::SetPlayer)
      .Method("PlayerPositions", &GameManager::PlayerPositions)
      .Method("FirstInstuctionPanelOff", &GameManager::FirstInstuctionPanelOff)
      .Method("Level0GangFightCall", &GameManager::Level0GangFightCall)
      .Method("killingGangstarCount", &GameManager::killingGangstarCount)
      .Method("killingCounter", &GameManager::killingCounter)
      .Method("DestoryMiltraybaseCamp", &GameManager::DestoryMiltraybaseCamp)
      .Method("PoliceVanIn", &GameManager::PoliceVanIn)
      .Method("Level2Complete", &GameManager::Level2Complete)
      .Method("PickVehicle", &GameManager::PickVehicle)
      .Method("DropVehicle", &GameManager::DropVehicle)
      .Method("Win", &GameManager::Win)
      .Method("heli", &GameManager::heli)
      .Method("heliLand", &GameManager::heliLand)
      .Method("HelicopterOut", &GameManager::HelicopterOut)
      .Method("jetPackPick", &GameManager::jetPackPick)
      .Method("GunShop", &GameManager::GunShop)
      .Method("GunShopOut", &GameManager::GunShopOut)
      .Method("GunShopInPoint", &GameManager::GunShopInPoint)
      .Method("EndJetpackFlight", &GameManager::EndJetpackFlight)
      .Method("DriveTank", &GameManager::DriveTank)
      .Method("DriveTankOff", &GameManager::DriveTankOff)
      .Method("DestoryPoliceCarCount", &GameManager::DestoryPoliceCarCount)
      .Method("KeyPickCamOn", &GameManager::KeyPickCamOn)
      .Method("keyPickCamOff", &GameManager::keyPickCamOff)
      .Method("jailDoorPointCamOn", &GameManager::jailDoorPointCamOn)
      .Method("Level9JailBroke", &GameManager::Level9JailBroke)
      .Method("Level10PickBoos", &GameManager::Level10PickBoos)
      .Method("Level10DropBoos", &GameManager::Level10DropBoos)
      .Method("IAmBoss", &GameManager::IAmBoss)
      .Method("killTheBoss", &GameManager::killTheBoss);
}

// Searches the scene only while nothing is recorded, and unlike the session holder it creates
// nothing. The result is null where a scene has no manager, so callers must check it.
GameManager* GameManager::Instance() {
  if (!_instance) _instance = FindObjectOfType<GameManager>();
  return _instance.get();
}

// The newest manager replaces the recorded one without a check, so after a scene load Instance
// gives that scene's own manager.
void GameManager::Awake() {
  _instance = this;
  objCount = -1;
  // There is no level editor to test levels in: the command line's --level is our development
  // override. It is used up here, so restart and next level play on from it.
  isLevelTest = false;
  if (auto& level = LaunchOptions::current().level) {
    DataHolderScript::CurrLevelIndex = *level;
    // Clearing the option matters because Awake runs again with each new manager; otherwise the
    // command line would overwrite the level chosen since.
    level.reset();
  }
}

void GameManager::Start() {
  uiManRef->landingText->SetActive(true);
  // The game canvas stays hidden until FirstInstuctionPanelOff closes the landing panel and shows
  // it.
  SetCanvas(false);
  uiManRef->audioSource->SetVolume(0.4f);
  uiManRef = GetComponent<UIManager>();
  CameraScript->GetComponent<Camera>()->SetEnabled(true);
  mainCanvas->targetDisplay = 0;
  // The hero is placed 0.2 s later, by which time SetLevelData below has set the levelNum that his
  // start point depends on.
  Invoke("SetPlayer", 0.2f);
  heliController = dynamic_cast<Component*>(FindObjectOfType<HelicopterControls>());
  HideTakenJetPacks();
  // The order is fixed: StartLevel switches on the activeLevel that SetLevelData finds, and its
  // start objectives index the list loaded there.
  SetLevelData(DataHolderScript::CurrLevelIndex);
  StartLevel();
}

void GameManager::SetLevelData(int enableLevelNum) {
  levelNum = enableLevelNum;
  // The index is the child's position under mainLevels, so reordering those children changes which
  // level a number plays.
  activeLevel = mainLevels->GetChild(enableLevelNum)->gameObject();
  levelStatsRef = activeLevel->GetComponent<LevelStats>();
  if (!levelStatsRef) throw std::runtime_error("level object \"" + activeLevel->path() + "\" has no LevelStats");
  levelObjectives = levelStatsRef->mainObjectives;
  objInstructions = levelStatsRef->objectiveInstructions;
}

void GameManager::StartLevel() {
  activeLevel->SetActive(true);
  // Arms PickDropObjectChecker for one pass; it clears the flag itself, so calling it again before
  // the next StartLevel changes nothing.
  updateOnce = true;
  PickDropObjectChecker();
  enemyCount = 0;
  policeCarCount = 0;
  // Zero seconds in the rules means that the level has no opening cut-away of this kind.
  if (LevelRules::For(levelNum).cameraOffSeconds > 0.0f) StartCoroutine(Level7CamOff());
  robraryTemp = false;
  // Levels count from 0 inside the game but from 1 in the analytics, so index 0 is reported as
  // mission 1.
  GALevel = levelNum + 1;
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "Mission " + std::to_string(GALevel) + "Started");
}

void GameManager::PickDropObjectChecker() {
  if (!updateOnce) return;
  updateOnce = false;
  for (const ObjectiveSwitch& s : LevelRules::For(levelNum).startObjectives) SetObjective(s.objective, s.on);
}

// A sequence may still be pending after the results emptied the list (or a late missile may count
// a kill), so a missing objective is passed over with a word, never read past the end.
GameObject* GameManager::ObjectiveAt(int k) {
  // With three objectives, k may be 0, 1 or 2. After ResetLevelData has emptied the list, no k
  // passes.
  if (k < 0 || k >= static_cast<int>(levelObjectives.size())) {
    Debug::LogWarning("level " + std::to_string(levelNum) + " has no objective " + std::to_string(k) +
                      " (its mainObjectives holds " + std::to_string(levelObjectives.size()) + "): left alone");
    return nullptr;
  }
  // An index in range can still hold an empty reference, for instance when the objective was
  // destroyed during play.
  GameObject* objective = levelObjectives[static_cast<size_t>(k)].get();
  if (!objective)
    Debug::LogWarning("level " + std::to_string(levelNum) + "'s objective " + std::to_string(k) +
                      " is gone: left alone");
  return objective;
}

void GameManager::SetObjective(int k, bool on) {
  if (GameObject* objective = ObjectiveAt(k)) objective->SetActive(on);
}

void GameManager::SetActivePlayer(Ref<GameObject> player) {
  m_activePlayer = player;
  // With a null player the map keeps its former target, although m_activePlayer itself becomes
  // null.
  if (miniMapCanvas && player) miniMapCanvas->target = player->transform();
}

void GameManager::SetPlayer() {
  // The hero is moved to his start point before he is made active and before the camera begins to
  // follow him.
  PlayerPositions();
  SetActivePlayer(mainPlayers->gameObject());
  m_activePlayer->SetActive(true);
  auto* follow = CameraScript->GetComponent<HeroCamera>();
  follow->target = mainPlayers;
  follow->controller = mainPlayers->GetComponent<Rigidbody>();
  gameUiController->playerControl->SetActive(true);
}

void GameManager::PlayerPositions() {
  // Each level needs its own entry, so a level added under mainLevels also needs a start point
  // here. Failing loudly names the missing one instead of reading past the end.
  if (levelNum < 0 || levelNum >= static_cast<int>(playerPositions.size()))
    throw std::out_of_range("playerPositions has no start point for level " + std::to_string(levelNum) + " (it holds " +
                            std::to_string(playerPositions.size()) + ")");
  mainPlayers->SetPosition(playerPositions[static_cast<size_t>(levelNum)]->position());
  if (LevelRules::For(levelNum).openingShot) StartCoroutine(StartMissionAnim());
}

Routine GameManager::StartMissionAnim() {
  CutAway();
  CameraAnim->SetActive(true);
  // The wait equals the default length of a CameraShot move; a longer opening shot would be cut
  // short unless this grows with it.
  co_await WaitForSeconds{7.0f};
  Back();
}

Routine GameManager::Level7CamOff() {
  CutAway();
  co_await WaitForSeconds{LevelRules::For(levelNum).cameraOffSeconds};
  // The level may have been reset during the wait. SetObjective then finds no objective 0 and only
  // logs a warning, so the view is still given back.
  SetObjective(0, false);
  Back();
}

// Undoes the quiet opening set up in Start: the canvas returns, the music rises from 0.4 to 0.7,
// and the follow camera takes over from the cut-scene camera.
void GameManager::FirstInstuctionPanelOff() {
  uiManRef->landingInstructionPanel->SetActive(false);
  uiManRef->PlayClickSound();
  SetCanvas(true);
  uiManRef->PlayBGMusic(true);
  uiManRef->audioSource->SetVolume(0.7f);
  CameraScript->SetActive(true);
  CameraAnim->SetActive(false);
}

void GameManager::ResetLevelData(bool resetLevel) {
  // With resetLevel false the level's objects stay active in the scene, but the manager forgets
  // them all the same.
  if (resetLevel && activeLevel) activeLevel->SetActive(false);
  activeLevel = nullptr;
  objCount = -1;
  levelObjectives.clear();
}

void GameManager::SetCanvas(bool on) { mainCanvas->SetEnabled(on); }

// Tells the caller whether the health is used up, and exactly zero counts: 30 health less 30
// damage returns true. The value may fall below zero here; Die sets it back to 0.
bool GameManager::TakeDamage(float damage) {
  playerHealth -= damage;
  healthSlider->SetValue(playerHealth);
  return playerHealth <= 0.0f;
}

void GameManager::Die(float resultsDelay) {
  // Both damage methods return early on this flag, so later hits cannot start a second results
  // screen.
  dead = true;
  playerHealth = 0.0f;
  // The coroutine is started on the UI manager rather than on this object, and the delay is passed
  // on to it.
  uiManRef->StartCoroutine(uiManRef->GameOverUI(false, resultsDelay));
  gameOver = true;
}

void GameManager::ReducePlayerHealth(float damage, bool isMeleeAttack) {
  if (dead) return;
  bool killed = TakeDamage(damage);
  uiManRef->EnableDamageSprite();
  if (!killed) return;
  // The controlled object may be a vehicle without an Animator or HeroControls, or there may be
  // none, so each is looked up separately and skipped when missing.
  if (auto* animator = m_activePlayer ? m_activePlayer->GetComponent<Animator>() : nullptr)
    animator->SetTrigger("Death");
  if (auto* controls = m_activePlayer ? m_activePlayer->GetComponent<HeroControls>() : nullptr)
    controls->StopHeroControls();
  Die(1.0f);
}

// Water shares the health and the death guard with other damage but shows no damage sprite and
// plays no death animation. It also passes a shorter results delay, 0.2 instead of 1.
void GameManager::ReducePlayerHealthForWater(float damage, bool isMeleeAttack) {
  if (dead) return;
  if (TakeDamage(damage)) Die(0.2f);
}

// Static values outlive a world, so they are cleared by hand; the next Instance call then searches
// afresh.
void GameManager::ResetClassValues() {
  _instance = nullptr;
  isRestart = false;
}

}  // namespace gc
