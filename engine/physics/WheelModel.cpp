#include "engine/physics/WheelModel.h"

#include <algorithm>
#include <cmath>

namespace gc {

namespace {

constexpr float kRollingResistance = 0.015f;  // of the wheel's load
constexpr float kAirSpinDecay = 0.5f;         // per second, a free wheel slowing in the air

float Inertia(const WheelDesc& d) { return std::max(0.5f * d.mass * d.radius * d.radius, 0.01f); }

// A force that opposes `velocity` without pushing past standstill within one step.
float Opposing(float velocity, float magnitude, float stopForce) {
  return -std::copysign(std::min(magnitude, stopForce), velocity);
}

}  // namespace

float WheelModel::Friction(const WheelFrictionCurve& c, float slip) {
  float s = std::fabs(slip);
  float value;
  if (s <= c.extremumSlip)
    value = c.extremumSlip > 0.0f ? c.extremumValue * s / c.extremumSlip : c.extremumValue;
  else if (s < c.asymptoteSlip)
    value = c.extremumValue +
            (c.asymptoteValue - c.extremumValue) * (s - c.extremumSlip) / (c.asymptoteSlip - c.extremumSlip);
  else
    value = c.asymptoteValue;
  return value * c.stiffness;
}

WheelModel::Result WheelModel::Step(const WheelDesc& d, Runtime& rt, const Frame& f, const Contact& c, float dt,
                                    WheelState& state) {
  Result result{};
  const Input& in = rt.input;
  const float brake = std::max(0.0f, in.brakeTorque) / d.radius;
  state.isGrounded = c.grounded;
  if (!c.grounded) {
    // In the air the wheel only spins up under the motor and down under the brake.
    float w = rt.angularVelocity + in.motorTorque / Inertia(d) * dt;
    float slow = (brake * d.radius / Inertia(d) + kAirSpinDecay * std::fabs(w)) * dt;
    rt.angularVelocity = std::fabs(w) <= slow ? 0.0f : w - std::copysign(slow, w);
    rt.lastCompression = -1.0f;
    state.compression = 0.0f;
    state.forwardSlip = state.sidewaysSlip = 0.0f;
  } else {
    float compression = std::clamp(d.suspensionDistance + d.radius - c.distance, 0.0f, d.suspensionDistance);
    float rate = rt.lastCompression < 0.0f ? 0.0f : (compression - rt.lastCompression) / dt;
    rt.lastCompression = compression;
    float load = std::max(0.0f, d.spring * compression + d.damper * rate);
    if (c.distance < d.radius) load += d.spring * (d.radius - c.distance);  // bottomed out: a hard stop

    float vLong = Vector3::Dot(f.groundVelocity, f.forward);
    float vSide = Vector3::Dot(f.groundVelocity, f.right);
    float stopLong = f.forwardMass * std::fabs(vLong) / dt;
    float stopSide = f.sideMass * std::fabs(vSide) / dt;

    // Along the tyre: drive, then brake and rolling resistance, limited by the grip the load gives.
    float drive = in.motorTorque / d.radius;
    float resist = brake + kRollingResistance * load;
    float longForce = drive + (vLong != 0.0f ? Opposing(vLong, resist, stopLong) : 0.0f);
    if (std::fabs(vLong) < 0.05f && brake > 0.0f)
      longForce = std::fabs(drive) > brake ? drive - std::copysign(brake, drive) : -vLong * f.forwardMass / dt;
    float grip = Friction(d.forwardFriction, d.forwardFriction.extremumSlip) * load;
    state.forwardSlip = std::fabs(longForce) > grip && grip > 0.0f ? (std::fabs(longForce) - grip) / grip : 0.0f;
    state.forwardSlip = std::copysign(state.forwardSlip, longForce);
    longForce = std::clamp(longForce, -grip, grip);

    // Across the tyre: cancel the sliding, as far as the sideways curve allows at this slip.
    float sideGrip = Friction(d.sidewaysFriction, std::max(std::fabs(vSide), d.sidewaysFriction.extremumSlip)) * load;
    float sideForce = vSide != 0.0f ? Opposing(vSide, sideGrip, stopSide) : 0.0f;
    state.sidewaysSlip = vSide;

    rt.angularVelocity = vLong / d.radius;  // a gripping wheel rolls with the ground
    state.compression = compression;
    result.force = f.up * load + f.forward * longForce + f.right * sideForce;
    result.point = c.point + f.up * d.forceAppPointDistance;
  }
  rt.spinAngle = std::fmod(rt.spinAngle + rt.angularVelocity * dt * 57.2957795f, 360.0f);
  state.rpm = rt.angularVelocity * 60.0f / 6.28318531f;
  return result;
}

}  // namespace gc
