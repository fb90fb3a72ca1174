/*
 * Merges an axis's device inputs and its virtual value into the pair of numbers that readers of
 * the name get.
 */
#include "engine/input/NamedAxis.h"

#include "engine/math/Mathf.h"

namespace gc {

bool NamedAxis::RemoveVirtual() {
  if (virtualUsers_ > 0) --virtualUsers_;
  if (virtualUsers_ > 0) return false;
  virtualValue_ = 0.0f;
  virtualOwns_ = false;
  return true;
}

void NamedAxis::SetVirtual(float value) {
  if (virtualUsers_ == 0) virtualUsers_ = 1;  // a write declares the name
  virtualValue_ = Mathf::IsFinite(value) ? value : 0.0f;
  virtualOwns_ = true;
}

void NamedAxis::BeginFrame(const InputDevices& devices, float deltaTime) {
  bool deviceActed = false;
  deviceValue_ = 0.0f;
  deviceRaw_ = 0.0f;
  for (AxisInput& input : inputs_) {
    // Update stands left of the || so that it runs for every input, even after one has acted.
    deviceActed = input.Update(devices, deltaTime) || deviceActed;
    // The comparison is strict, so on a tie such as 0.5 against -0.5 the input added first wins.
    if (Mathf::Abs(input.value()) > Mathf::Abs(deviceValue_)) deviceValue_ = input.value();
    if (Mathf::Abs(input.rawValue()) > Mathf::Abs(deviceRaw_)) deviceRaw_ = input.rawValue();
  }
  if (deviceActed || virtualValue_ == 0.0f) virtualOwns_ = false;
}

}  // namespace gc
