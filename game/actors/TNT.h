#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/combat/DamageTargets.h"

namespace gc {

class AudioSource;

// A charge of explosives beside an enemy vehicle and its soldier. Armed (its box collider off),
// it is a trap: when the hero comes within range it blows up under him, throwing him, the
// vehicle and its own pieces and blackening them all. A missile striking it sets it off
// wherever the hero is. Either way it is gone 4 s later.
class TNT : public Script, public ChargeTarget {
 public:
  static constexpr float kChargeSeconds = 4.0f;  // until the charge is removed
  static constexpr float kReportSeconds = 3.0f;  // until a missile's hit is reported
  static constexpr float kVictimMass = 500.0f;   // the hero is thrown as a heavy body
  static constexpr float kVehicleForceScale = 0.002f;

  Ref<GameObject> humVee;
  Ref<GameObject> enemySoldier;
  float maxRange = 0.0f;  // compared with the squared distance to the target
  Ref<GameObject> blast;
  float powerOfExplosion = 0.0f;
  float explotionRadius = 0.0f;
  float forceUpLiftValue = 0.0f;
  Ref<AudioSource> audioSource;
  Vector3 playerPos;
  bool isInRange = false;
  bool dead = false;
  bool noTnt = false;
  Ref<Transform> target;

  void Start() override;
  void Update() override;

  void DisableTNT() override;
  void EnableTNT();
  void BlastPlayer();
  void objectiveUpdateCall();

 private:
  void Explode();
  // Lights the charge: marks it spent, turns its collider off, shows the blast (gone after its
  // two seconds) and leaves the charge four seconds more.
  void Ignite(Quaternion rotation);
  // The vehicle and soldier beside it: thrown from `centre`, killed and burnt.
  void WreckNeighbours(Vector3 centre);
  // Frees each piece of the charge, throws it from `centre` (its own place when `fromSelf`).
  void ScatterPieces(Vector3 centre, bool fromSelf, bool markDone);
};

}  // namespace gc
