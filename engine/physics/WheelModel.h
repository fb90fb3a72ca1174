#pragma once
#include "engine/physics/PhysicsTypes.h"

namespace gc {

// The tyre and suspension of one ray-cast wheel, free of Bullet: given where the wheel's
// ray met the ground and how the body moves there, the force the wheel puts on the body.
class WheelModel {
 public:
  struct Input {
    float motorTorque = 0.0f, brakeTorque = 0.0f, steerAngle = 0.0f;
  };
  // What changes from step to step.
  struct Runtime {
    Input input;
    float angularVelocity = 0.0f;   // radians per second about the axle
    float spinAngle = 0.0f;         // degrees, for the wheel's pose
    float lastCompression = -1.0f;  // -1: was in the air
  };
  // The wheel's frame this step; directions are unit vectors in world space.
  struct Frame {
    Vector3 up, forward, right;  // forward and right are steered
    Vector3 groundVelocity;      // body velocity at the contact point
    // The body's mass as felt at the contact point along each tyre direction, shared among
    // the wheels on the ground: the force that stops the point in one step is mass * v / dt.
    float forwardMass = 0.0f, sideMass = 0.0f;
  };
  struct Contact {
    bool grounded = false;
    float distance = 0.0f;  // from the top of the suspension to the ground
    Vector3 point, normal;
  };
  struct Result {
    Vector3 force;  // world, to apply at `point`
    Vector3 point;
  };

  static float Friction(const WheelFrictionCurve& curve, float slip);
  // Advances the wheel by dt and fills the readable state (rpm, slips, compression).
  static Result Step(const WheelDesc& desc, Runtime& rt, const Frame& frame, const Contact& contact, float dt,
                     WheelState& state);
};

}  // namespace gc
