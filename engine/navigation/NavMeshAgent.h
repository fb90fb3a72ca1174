#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavAgentId.h"
#include "engine/navigation/NavAgentParams.h"

namespace gc {

class NavMeshSurface;

// Walks its object over the world's navigation mesh with the crowd: each fixed step after
// physics it moves the transform (and so a kinematic body) along the surface and turns it
// towards where it goes. A disabled agent stays where it is and is no obstacle to others.
class NavMeshAgent : public Behaviour {
 public:
  // Heads for the mesh point nearest to target. False while the agent is disabled, off the
  // mesh, or nothing walkable is near target. Asking again for (nearly) the same point costs
  // nothing and leaves isStopped alone.
  bool SetDestination(Vector3 target);
  // The point walked to; the agent's position when it has none.
  Vector3 destination() const;

  float speed() const { return params_.maxSpeed; }
  void SetSpeed(float speed);
  float acceleration() const { return params_.maxAcceleration; }
  void SetAcceleration(float acceleration);
  // Degrees per second the object turns towards its velocity.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  // The agent comes to rest this far from its destination.
  float stoppingDistance() const { return params_.stoppingDistance; }
  void SetStoppingDistance(float distance);
  float radius() const { return params_.radius; }
  void SetRadius(float radius);
  float height() const { return params_.height; }
  void SetHeight(float height);
  // Height of the object's origin above the surface point the agent stands on.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  NavAvoidance obstacleAvoidanceType() const { return params_.avoidance; }
  void SetObstacleAvoidanceType(NavAvoidance avoidance);

  // A stopped agent brakes at its acceleration and waits, keeping its destination.
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped);
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }

  bool isOnNavMesh() const;
  bool hasPath() const;
  bool pathPending() const;
  // Along the route; 0 without a destination, infinity while the route is unknown.
  float remainingDistance() const;
  Vector3 velocity() const;
  // Where the agent is on the mesh (the transform follows it while updatePosition is on).
  Vector3 nextPosition() const;
  // Moves the agent (and, with updatePosition, the object) to the mesh point nearest to
  // position at once. False when nothing walkable is near.
  bool Warp(Vector3 position);

  bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool update) { updatePosition_ = update; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
  void InternalDestroy() override;

 private:
  friend class NavMeshSurface;
  // Before the crowd's step: a transform moved by someone else takes the agent with it.
  void PushTransform();
  // After it: the transform follows the agent.
  void PullTransform(float deltaTime);
  // After a new mesh: the agent is put where its object is.
  void PlaceAtTransform();
  Vector3 FeetOf(Vector3 origin) const { return origin - Vector3::up() * baseOffset_; }
  // Sets one of the crowd's parameters of this agent; it takes effect on the next step.
  template <class T>
  void ChangeParam(T NavAgentParams::*field, T value) {
    params_.*field = value;
    if (surface_) PushParams();
  }
  void PushParams();
  bool live() const { return surface_ && isActiveAndEnabled(); }

  NavAgentParams params_;
  float angularSpeed_ = 120.0f;
  float baseOffset_ = 0.0f;
  bool stopped_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  NavMeshSurface* surface_ = nullptr;  // the world's; it outlives every component
  NavAgentId id_;
  Vector3 written_;  // the transform position last written or seen
};

}  // namespace gc
