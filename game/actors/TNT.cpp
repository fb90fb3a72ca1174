/*
 * Blows up a charge in one of two ways and shares the steps between them. Update watches the
 * distance to the target and calls Explode when the trap is armed, while DisableTNT is the outside
 * call that sets it off at any distance. Both start with Ignite, whose dead flag keeps the charge
 * from going off twice, then wreck the neighbours and scatter the pieces. The object outlives the
 * blast by a few seconds, so Update goes on running and relies on that flag.
 */
#include "game/actors/TNT.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/actors/ExplosionSteps.h"

namespace gc {

GC_REFLECT(TNT, Script) {
  type.Field("humVee", &TNT::humVee)
      .Field("enemySoldier", &TNT::enemySoldier)
      .Field("maxRange", &TNT::maxRange)
      .Field("blast", &TNT::blast)
      .Field("powerOfExplosion", &TNT::powerOfExplosion)
      .Field("explotionRadius", &TNT::explotionRadius)
      .Field("forceUpLiftValue", &TNT::forceUpLiftValue)
      .Field("target", &TNT::target)
      .State("playerPos", &TNT::playerPos)
      .State("isInRange", &TNT::isInRange)
      .State("dead", &TNT::dead)
      .State("noTnt", &TNT::noTnt)
      .Method("DisableTNT", &TNT::DisableTNT)
      .Method("EnableTNT", &TNT::EnableTNT)
      .Method("BlastPlayer", &TNT::BlastPlayer)
      .Method("objectiveUpdateCall", &TNT::objectiveUpdateCall);
}

namespace {

Rigidbody* BodyOf(GameObject* go) { return go ? go->GetComponent<Rigidbody>() : nullptr; }

}  // namespace

void TNT::Start() { audioSource = GetComponent<AudioSource>(); }

void TNT::Update() {
  if (!target) return;
  // Despite its name this is the offset from the charge to the target, not a position.
  playerPos = target->position() - transform()->position();
  // Comparing squares avoids a root, so maxRange must hold the squared distance: 25 means a reach
  // of 5 units.
  isInRange = playerPos.sqrMagnitude() < maxRange;
  auto* box = GetComponent<BoxCollider>();
  // A switched-off box collider is what marks the trap as armed; with the collider on, or with
  // none at all, nearness does nothing.
  if (isInRange && !dead && box && !box->enabled()) Explode();
}

void TNT::Explode() {
  Ignite(target->rotation());
  Vector3 centre = target->position();
  if (Rigidbody* victim = BodyOf(target->gameObject())) {
    victim->SetMass(kVictimMass);
    ThrowFrom(*victim, powerOfExplosion, centre, explotionRadius, forceUpLiftValue);
  }
  WreckNeighbours(centre);
  ScatterPieces(centre, true, false);
  Blacken(target->gameObject(), false);
}

// Unlike Explode, this leaves the hero's body alone: he lends his position as the centre of the
// blast but is neither thrown nor blackened.
void TNT::DisableTNT() {
  // Spent already: a second missile finds only its pieces.
  if (dead) return;
  // Without a hero to aim at, the blast comes from the charge itself.
  Transform* from = target ? target.get() : transform();
  Ignite(from->rotation());
  ScatterPieces(from->position(), false, true);
  WreckNeighbours(from->position());
  // The delay has to stay below kChargeSeconds: the call is due at 3 s and the charge is removed
  // at 4 s.
  Invoke("objectiveUpdateCall", kReportSeconds);
}

void TNT::Ignite(Quaternion rotation) {
  dead = true;
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  SpawnEffect(blast.get(), transform()->position(), rotation);
  Object::Destroy(gameObject(), kChargeSeconds);
}

void TNT::WreckNeighbours(Vector3 centre) {
  if (Rigidbody* car = BodyOf(humVee.get())) {
    car->SetIsKinematic(false);
    // The vehicle gets a small fraction of the power: 1000 becomes 2 after scaling by 0.002.
    ThrowFrom(*car, powerOfExplosion * kVehicleForceScale, centre, explotionRadius, forceUpLiftValue);
  }
  if (enemySoldier) {
    if (auto* animator = enemySoldier->GetComponent<Animator>()) animator->Play("die");
    Blacken(enemySoldier.get(), false);
  }
  Blacken(humVee.get(), true);
}

void TNT::ScatterPieces(Vector3 centre, bool fromSelf, bool markDone) {
  for (Rigidbody* piece : GetComponentsInChildren<Rigidbody>(true)) {
    piece->SetIsKinematic(false);
    // With fromSelf each piece is pushed from its own position and centre is ignored; otherwise
    // they all fly from the one shared point.
    Vector3 from = fromSelf ? piece->transform()->position() : centre;
    ThrowFrom(*piece, powerOfExplosion, from, explotionRadius, forceUpLiftValue);
    if (markDone) piece->gameObject()->SetTag("Done");
    if (piece->GetComponent<Renderer>()) Blacken(piece->gameObject(), false);
  }
}

// Switching the collider on also disarms the proximity trap, since Update wants it off. The dead
// flag is not cleared, so a spent charge stays spent.
void TNT::EnableTNT() {
  if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
  noTnt = false;
}

void TNT::BlastPlayer() {
  if (!target) return;
  if (auto* sound = target->GetComponent<AudioSource>()) sound->SetEnabled(false);
  SpawnEffect(blast.get(), target->position(), target->rotation());
}

void TNT::objectiveUpdateCall() { Debug::Log("here"); }

}  // namespace gc
