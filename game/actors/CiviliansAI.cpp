/*
 * Walks a pedestrian round a looped route and turns each hurt into either a timed run or a single
 * death. Start copies the children of path into points; waypoint triggers then move counter and
 * target on, and FixedUpdate hands the target to the agent. Vehicle collisions and outside hits
 * meet in GetDamage, which picks Run or Die by the health that is left. IncreaseSpeed and EndRun
 * are the delayed halves of Run, so they may come due after the pedestrian has died.
 */
#include "game/actors/CiviliansAI.h"

#include "game/actors/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/GameLayers.h"
#include "game/player/PlayerController.h"
#include "game/session/GameManager.h"
#include "game/session/UIManager.h"
#include "kits/driving/BikeController.h"
#include "kits/driving/CarController.h"

namespace gc {

GC_REFLECT(CiviliansAI, Script) {
  type.Field("path", &CiviliansAI::path)
      .Field("startingPoint", &CiviliansAI::startingPoint)
      .Field("leftFootStep", &CiviliansAI::leftFootStep)
      .Field("rightFootStep", &CiviliansAI::rightFootStep)
      .Field("scream", &CiviliansAI::scream)
      .Field("death", &CiviliansAI::death)
      .Field("counter", &CiviliansAI::counter)
      .Field("target", &CiviliansAI::target)
      .Field("health", &CiviliansAI::health)
      .Field("isDead", &CiviliansAI::isDead)
      .Field("cashParticle", &CiviliansAI::cashParticle)
      .Field("killCashPoint", &CiviliansAI::killCashPoint)
      .Method("GetDamage", &CiviliansAI::GetDamage)
      .Method("LeftFoot", &CiviliansAI::LeftFoot)
      .Method("RightFoot", &CiviliansAI::RightFoot)
      .Method("IncreaseSpeed", &CiviliansAI::IncreaseSpeed)
      .Method("EndRun", &CiviliansAI::EndRun);
}

namespace {
// The layers vehicles drive on: untagged props, the vehicles' own, the police cars' and the
// hero's (a car he drives).
bool OnVehicleLayer(int layer) {
  return layer == GameLayer::kDefault || layer == GameLayer::kVehicle || layer == GameLayer::kStaticTank ||
         layer == GameLayer::kHero;
}
}  // namespace

Animator* CiviliansAI::animator() const { return GetComponent<Animator>(); }

// With no route it logs the fault and returns with points empty, which is also what makes
// OnTriggerEnter ignore waypoints.
void CiviliansAI::Start() {
  deathAudio = GetComponentInChildren<AudioSource>();
  myAudio = GetComponent<AudioSource>();
  agent = GetComponent<NavMeshAgent>();
  points.clear();
  if (!path || path->childCount() == 0) {
    Debug::LogError("civilian \"" + gameObject()->path() + "\" has no route: its path has no points");
    return;
  }
  for (int i = 0; i < path->childCount(); ++i) points.push_back(path->GetChild(i));
  counter = 0;
  target = points[0];
  if (agent && agent->isActiveAndEnabled()) agent->SetDestination(target->position());
  if (Animator* anim = animator()) anim->SetBool("walk", true);
}

void CiviliansAI::FixedUpdate() {
  if (agent && agent->isActiveAndEnabled() && target) agent->SetDestination(target->position());
}

// Reaching a waypoint moves on by one and wraps at the end: with 3 points, counter goes 0, 1, 2
// and then 3 becomes 0.
void CiviliansAI::OnTriggerEnter(Collider* other) {
  if (isDead || points.empty() || !other->gameObject()->CompareTag("waypoint")) return;
  ++counter;
  if (counter == static_cast<int>(points.size())) counter = 0;
  target = points[static_cast<size_t>(counter)];
}

void CiviliansAI::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  if (!other || !OnVehicleLayer(other->layer())) return;
  // One pointer serves both vehicle kinds, with the bike looked up only when there is no car. The
  // speed test is strict, so exactly 10 km/h does no harm.
  const VehicleController* vehicle = other->GetComponent<CarController>();
  if (!vehicle) vehicle = other->GetComponent<BikeController>();
  if (vehicle && vehicle->speed > kLethalVehicleSpeed) GetDamage(kVehicleHitDamage);
}

// Exactly 0 counts as dead: from 100, a blow of 40 leaves 60 and starts a run, and a further 60
// leaves 0 and kills.
void CiviliansAI::GetDamage(float damageAmt) {
  health -= damageAmt;
  if (health > 0.0f)
    Run();
  else
    Die();
}

void CiviliansAI::Run() {
  PlayOnce(myAudio, scream);
  if (Animator* anim = animator()) anim->SetBool("isRun", true);
  // He stands still while the scream starts; IncreaseSpeed releases him after 0.8 s and EndRun
  // calms him at 6 s, so the run itself lasts about 5.2 s.
  if (agent && agent->isActiveAndEnabled()) agent->SetIsStopped(true);
  Invoke("IncreaseSpeed", 0.8f);
  Invoke("EndRun", 6.0f);
}

void CiviliansAI::IncreaseSpeed() {
  // Die disables the agent, so a pedestrian killed within those 0.8 s is not set moving again.
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetIsStopped(false);
  agent->SetSpeed(kRunSpeed);
}

void CiviliansAI::EndRun() {
  if (Animator* anim = animator()) anim->SetBool("isRun", false);
  if (agent) agent->SetSpeed(kAfterRunSpeed);
}

// Once: the blows that land on the falling body pay nothing more.
void CiviliansAI::Die() {
  if (isDead) return;
  // Without a target FixedUpdate sends no more destinations, and isDead keeps a later waypoint
  // from setting a new one.
  target = nullptr;
  PlayOnce(deathAudio, death);
  GameManager* manager = GameManager::Instance();
  if (manager && manager->uiManRef) manager->uiManRef->AddCivilianKillCash(killCashPoint);
  GameObject* player = manager ? manager->activePlayer().get() : nullptr;
  if (auto* hero = player ? player->GetComponent<PlayerController>() : nullptr; hero && transform()->childCount() > 0)
    hero->InstantiateCash(transform()->GetChild(0));
  if (agent && agent->isActiveAndEnabled()) {
    agent->SetIsStopped(true);
    agent->SetSpeed(0.0f);
    agent->SetEnabled(false);
  }
  isDead = true;
  if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
  if (auto* ragdoll = GetComponent<Ragdoll>()) ragdoll->GoLimp();
  if (Animator* anim = animator()) {
    anim->SetBool("isRun", false);
    anim->SetTrigger("Dead");
  }
  Object::Destroy(gameObject(), 2.5f);
}

void CiviliansAI::LeftFoot() { PlayOnce(myAudio, leftFootStep); }

void CiviliansAI::RightFoot() { PlayOnce(myAudio, rightFootStep); }

// A missing source or clip simply means silence, so callers need no checks of their own.
void CiviliansAI::PlayOnce(const Ref<AudioSource>& source, const ClipPtr& clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace gc
