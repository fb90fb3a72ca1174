#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Animator;

// Rides on the car the hero drives and answers the mission zones it enters and leaves. A car
// keeps its detector after the hero gets out, so it answers only while it is the object the
// player controls: a parked car rolling into the harbour does not drown the hero on foot.
class TagDetector : public Script {
 public:
  Ref<Animator> passengerAnim;
  bool doorOpen = false;
  bool doorClose = false;
  bool doorOnce = true;
  int passengerDoorCount = 0;
  int deadCashAmt = 100;  // paid for a picked-up cash drop

  // Damage the harbour water deals to whoever drives into it.
  static constexpr float kWaterDamage = 200.0f;

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  // True while this car is the object the player controls.
  bool isControlled() const;
};

}  // namespace gc
