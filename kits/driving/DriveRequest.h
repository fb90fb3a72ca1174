#pragma once

namespace gc {

// What a vehicle is asked to do this step, by the player or by the traffic driver.
struct DriveRequest {
  float throttle = 0.0f;  // -1 (reverse or brake) to 1 (forward)
  float steer = 0.0f;     // -1 (left) to 1 (right): the wheel's target, eased by the vehicle
  bool handBrake = false;
  bool shift = false;  // sport shifting: the gearbox holds each gear to the red line
};

}  // namespace gc
