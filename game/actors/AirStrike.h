#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

// A hazard that hunts the hero from the sky. While its object is active it marks a spot near
// him every 5 s (the first after 10 s): the marker, its first child, shows and plays its
// animation; 3 s later the missile falls there and the marker goes; half a second after the
// drop, if the first thing within `maxRange` of the spot on the `mask` layers is the hero, he
// is thrown by an explosion and blackened, and the strike is over for good. It takes no health.
// Until it is given its target it marks nothing.
class AirStrike : public Script {
 public:
  static constexpr float kFirstStrikeSeconds = 10.0f;
  static constexpr float kStrikePeriod = 5.0f;
  static constexpr float kMarkedSeconds = 3.0f;  // marker shown before the missile comes
  static constexpr float kCheckSeconds = 0.5f;   // after the drop, the hero in range is hit
  static constexpr float kMinDistance = 5.0f;    // the marker's random scale around the hero
  static constexpr float kMaxDistance = 10.0f;
  static constexpr float kVictimMass = 500.0f;

  Ref<GameObject> missile;
  Ref<Transform> missileSpawner;
  float playerOffset = 0.0f;
  float maxRange = 0.0f;
  float powerOfExplosion = 0.0f;
  float explotionRadius = 0.0f;
  float forceUpLiftValue = 0.0f;
  int mask = -1;  // layers searched by the danger check
  Ref<GameObject> blast;
  bool dead = false;
  Ref<Transform> target;
  bool hitPlayer = false;

  void setTarget(Transform* player) { target = player; }

  void OnEnable() override;
  void OnDisable() override;

  void DoAirStrike();
  void SpawnMissile();
  void DetectPlayerInRange();

 private:
  GameObject* marker() const;
  void ShowMarker(bool shown);
  void ThrowAndBurn(Transform* hero);
};

}  // namespace gc
