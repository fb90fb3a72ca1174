// The mission controller's scripted scenes of the jail and the boss (levels 8, 9 and 10): each
// switches the level's numbered objects on and off at fixed moments of game time, with the
// cut-away camera (the gameplay camera and the controls off) while the player only watches.
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "game/session/GameManager.h"

namespace gc {
namespace {

// The jail-door and boss scenes set a flag on every animator of an objective: a group of
// people all start the same move.
void SetAnimationFlag(GameObject* objective, const std::string& flag) {
  if (!objective) return;
  for (Animator* animator : objective->GetComponentsInChildren<Animator>(true)) animator->SetBool(flag, true);
}

constexpr float kLevel9ArrivalYaw = -90.0f;  // the hero faces the jail yard after the black screen

}  // namespace

void GameManager::KeyPickCamOn() {
  SetObjective(4, true);
  SetObjective(5, true);
  CutAway();
  Invoke("keyPickCamOff", 3.0f);
}

void GameManager::keyPickCamOff() {
  SetObjective(5, false);
  Back();
}

void GameManager::jailDoorPointCamOn() {
  SetObjective(6, true);
  if (GameObject* door = ObjectiveAt(8))
    if (auto* animator = door->GetComponentInChildren<Animator>(true)) animator->SetEnabled(true);
  CutAway();
  StartCoroutine(jailDoorPointCamOff());
}

Routine GameManager::jailDoorPointCamOff() {
  co_await WaitForSeconds{2.0f};
  SetObjective(6, false);
  SetAnimationFlag(ObjectiveAt(2), "MemberRunFromJail");
  SetObjective(9, true);
  co_await WaitForSeconds{2.0f};
  Back();
  Fade(true);
  SetObjective(10, false);
  co_await WaitForSeconds{1.0f};
  SetObjective(2, false);
  SetObjective(9, false);
  Fade(false);
  Win(1.0f);
}

void GameManager::Level9JailBroke() { StartCoroutine(Level9JailStory()); }

Routine GameManager::Level9JailStory() {
  co_await WaitForSeconds{0.5f};
  Fade(true);
  co_await WaitForSeconds{2.0f};
  SetObjective(10, true);
  Fade(false);
  CutAway();
  // The zone put the hero out of the car, so it is the hero who is set down here, whatever
  // the controlled object was when the prisoners got in.
  if (GameObject* arrival = ObjectiveAt(11)) {
    mainPlayers->SetPositionAndRotation(arrival->transform()->position(),
                                        Quaternion::Euler(0.0f, kLevel9ArrivalYaw, 0.0f));
    // His camera comes back behind him, looking the way he now faces.
    FollowHero(true, nullptr, nullptr);
  }
  SetObjective(2, true);
  SetObjective(3, true);
  co_await WaitForSeconds{3.0f};
  SetObjective(3, false);
  SetObjective(1, true);
  Back();
}

void GameManager::Level10PickBoos() { StartCoroutine(PickBoss()); }

Routine GameManager::PickBoss() {
  co_await WaitForSeconds{1.0f};
  CutAway();
  SetObjective(2, true);
  SetAnimationFlag(ObjectiveAt(1), "BossWalk");
  co_await WaitForSeconds{3.0f};
  SetObjective(2, false);
  SetObjective(1, false);
  SetObjective(3, true);
  SetObjective(4, true);
  SetObjective(7, true);
  co_await WaitForSeconds{2.0f};
  Back();
  SetObjective(4, false);
  SetObjective(6, true);
}

void GameManager::Level10DropBoos() { StartCoroutine(DropBoss()); }

Routine GameManager::DropBoss() {
  co_await WaitForSeconds{1.0f};
  SetObjective(5, true);
}

void GameManager::IAmBoss() { StartCoroutine(IAmBossSequence()); }

Routine GameManager::IAmBossSequence() {
  co_await WaitForSeconds{1.0f};
  CutAway();
  SetObjective(9, true);
  co_await WaitForSeconds{3.0f};
  Back();
  Win(2.0f);
}

void GameManager::killTheBoss() { SetObjective(8, true); }

}  // namespace gc
