/*
 * Turns the rotor blades each physics step and passes a blow on to the helicopter's controller,
 * which is looked up through the object Awake stored. The blades turn even when no controller is
 * found.
 */
#include "game/vehicles/HeliPropeller.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "game/vehicles/HeliController.h"

namespace gc {

GC_REFLECT(HeliPropeller, Script) {
  type.Field("RotorType", &HeliPropeller::RotorType)
      .Field("HeliBlades", &HeliPropeller::HeliBlades)
      .Field("bladeRoationSpeed", &HeliPropeller::bladeRoationSpeed)
      .Field("_hitForce", &HeliPropeller::_hitForce)
      .Field("_heliEngineForceValue", &HeliPropeller::_heliEngineForceValue)
      .Field("_hit", &HeliPropeller::_hit);
}

void HeliPropeller::Awake() {
  auto* heli = GetComponentInParent<HeliController>();
  _heli = heli ? heli->gameObject() : transform()->root()->gameObject();
}

HeliController* HeliPropeller::controller() const { return _heli ? _heli->GetComponent<HeliController>() : nullptr; }

void HeliPropeller::FixedUpdate() {
  float dt = Time::deltaTime();
  if (HeliController* heli = controller()) {
    // The spin fades by 6 per second, so a _hitForce of 3 is spent after about half a second.
    if (_hitForce > 0.0f) {
      heli->RotateAround(_hitForce);
      _hitForce -= 6.0f * dt;
    }
    // The bleed stops at three quarters of MaxEngineForce, so a hit weakens the engine but does
    // not stall it.
    if (_hit && heli->CurEngineForce > 0.75f * heli->MaxEngineForce)
      heli->CurEngineForce -= 0.6f * heli->MaxEngineForce * dt;
  }
  if (HeliBlades)
    HeliBlades->transform()->Rotate(RotorType == 0 ? Vector3::up() : Vector3::right(),
                                    _heliEngineForceValue * bladeRoationSpeed * dt);
}

}  // namespace gc
