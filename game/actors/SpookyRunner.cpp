/*
 * Turns the hero's approach or a hit into the runner's flight, and enough hits into his death.
 * Damage passes the mission rule in TakesDamage, lowers enemyHealth and the bar, and at zero or
 * below goes on to Die. Both ways in check the dead flag, which Die sets, so a dropped runner
 * neither bolts again nor dies twice. Start fetches the components that the later steps use.
 */
#include "game/actors/SpookyRunner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/session/GameManager.h"
#include "kits/driving/MapMarker.h"

namespace gc {

GC_REFLECT(SpookyRunner, Script) {
  type.Field("enemyHealth", &SpookyRunner::enemyHealth)
      .Field("mainCanvas", &SpookyRunner::mainCanvas)
      .Field("healthSlider", &SpookyRunner::healthSlider)
      .Field("blast", &SpookyRunner::blast)
      .State("dead", &SpookyRunner::dead)
      .Field("lockToY", &SpookyRunner::lockToY)
      .Field("triggerAnime", &SpookyRunner::triggerAnime)
      .Field("destroyPoints", &SpookyRunner::destroyPoints)
      .Method("ReduceEnemyHealth", &SpookyRunner::ReduceEnemyHealth);
}

void SpookyRunner::Start() {
  anim = GetComponent<Animator>();
  audioSource = GetComponent<AudioSource>();
  rb = GetComponent<Rigidbody>();
  if (healthSlider) healthSlider->SetValue(enemyHealth);
}

void SpookyRunner::OnTriggerEnter(Collider* other) {
  if (!dead && other->gameObject()->CompareTag("Player")) Run();
}

void SpookyRunner::Run() {
  if (anim) anim->SetBool("RunNow", true);
}

// The chase missions' rule, the only place it is written: in the objective chase only the runner
// named like the current objective counts a hit, in the jail break every hit counts and sets him
// off, and elsewhere runners cannot be hurt.
bool SpookyRunner::TakesDamage() const {
  GameManager* manager = GameManager::Instance();
  if (!manager) return false;
  switch (manager->levelNum) {
    case kObjectiveChaseLevel:
      return manager->activeObjective && manager->activeObjective->name() == gameObject()->name();
    case kJailBreakLevel: return true;
    default: return false;
  }
}

void SpookyRunner::ReduceEnemyHealth(float damage) {
  // TakesDamage is false without a GameManager, so getting past this line is what lets the code
  // below use the manager without a null check.
  if (dead || !TakesDamage()) return;
  GameManager* manager = GameManager::Instance();
  if (manager->levelNum == kJailBreakLevel) Run();
  // Health is not clamped: a hit of 500 on 100 leaves -400, which the slider is given before Die
  // runs.
  enemyHealth -= damage;
  if (healthSlider) healthSlider->SetValue(enemyHealth);
  if (enemyHealth <= 0.0f) Die();
}

void SpookyRunner::Die() {
  // Disabling the script would not stop a direct ReduceEnemyHealth call, so this flag has to be
  // set as well.
  dead = true;
  if (mainCanvas) mainCanvas->SetActive(false);
  if (anim) {
    anim->SetTrigger("Dead");
    anim->SetBool("RunNow", false);
  }
  SetEnabled(false);
  if (GameManager* manager = GameManager::Instance()) manager->updateOnce = true;
  MapMarker::RemoveFrom(gameObject());
  if (rb) rb->SetIsKinematic(false);
}

}  // namespace gc
