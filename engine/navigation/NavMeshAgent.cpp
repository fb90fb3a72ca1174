/*
 * Ties a transform to an agent in the surface's crowd. Enabling adds the agent, or wakes the one
 * kept from before, and settings and destinations then reach the crowd through id_. PushTransform
 * hands outside moves of the transform to the crowd and PullTransform writes the crowd's result
 * back; written_ remembers the last agreed position, so the two can be told apart. PullTransform
 * overwrites the position unasked, so an outside move not pushed before it is lost.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"

namespace gc {

// The specialisation has to stand before the first use of EnumNames for this type.
template <>
struct EnumNames<NavAvoidance> {
  static const std::vector<std::pair<std::string, NavAvoidance>>& Get() {
    static const std::vector<std::pair<std::string, NavAvoidance>> names = {{"None", NavAvoidance::None},
                                                                            {"Low", NavAvoidance::Low},
                                                                            {"Medium", NavAvoidance::Medium},
                                                                            {"High", NavAvoidance::High}};
    return names;
  }
};

// Properties are registered with their setters, so a value set by name takes the same path as one
// set from code.
GC_REFLECT(NavMeshAgent, Behaviour) {
  type.Property<float>("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed)
      .Property<float>("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::SetAcceleration)
      .Property<float>("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::SetAngularSpeed)
      .Property<float>("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::SetStoppingDistance)
      .Property<float>("radius", &NavMeshAgent::radius, &NavMeshAgent::SetRadius)
      .Property<float>("height", &NavMeshAgent::height, &NavMeshAgent::SetHeight)
      .Property<float>("baseOffset", &NavMeshAgent::baseOffset, &NavMeshAgent::SetBaseOffset)
      .Property<NavAvoidance>("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType,
                              &NavMeshAgent::SetObstacleAvoidanceType)
      .Property<bool>("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::SetIsStopped)
      .Property<bool>("updatePosition", &NavMeshAgent::updatePosition, &NavMeshAgent::SetUpdatePosition)
      .Property<bool>("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::SetUpdateRotation)
      .Method("Stop", &NavMeshAgent::Stop)
      .Method("Resume", &NavMeshAgent::Resume);
}

namespace {
// Slower than this the agent keeps its facing rather than turn on jitter.
constexpr float kTurnSpeed = 0.1f;
// A transform further than this from where the agent put it was moved by someone else.
constexpr float kMovedDistance = 0.001f;
}  // namespace

void NavMeshAgent::InternalEnable() {
  surface_ = &NavMeshSurface::Of();
  NavCrowd& crowd = surface_->crowd();
  Vector3 here = transform()->position();
  // The id outlives a disable, so an agent is added only the first time or when the crowd no
  // longer knows it.
  if (!crowd.Contains(id_)) {
    id_ = crowd.AddAgent(FeetOf(here), params_);
  } else {
    // Warped before it is enabled, because enabling puts the agent back at its stored place, and
    // the transform may have moved meanwhile.
    crowd.Warp(id_, FeetOf(here));
    crowd.SetEnabled(id_, true);
  }
  // The flag may have been changed before there was a surface to tell, so it is passed on here.
  crowd.SetStopped(id_, stopped_);
  written_ = here;
  surface_->AddAgent(this);
}

void NavMeshAgent::InternalDisable() {
  if (!surface_) return;
  // The agent is kept in the crowd under the same id, and surface_ stays set, so position and
  // destination can still be asked for.
  surface_->crowd().SetEnabled(id_, false);
  surface_->RemoveAgent(this);
}

void NavMeshAgent::InternalDestroy() {
  if (!surface_) return;
  surface_->RemoveAgent(this);
  surface_->crowd().RemoveAgent(id_);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!live()) return false;
  // This has to come first: the crowd looks for the target on the mesh at once and answers false
  // when nothing walkable is near.
  surface_->EnsureBuilt();
  return surface_->crowd().SetDestination(id_, target);
}

Vector3 NavMeshAgent::destination() const {
  return surface_ ? surface_->crowd().destination(id_) : FeetOf(transform()->position());
}

void NavMeshAgent::SetSpeed(float speed) { ChangeParam(&NavAgentParams::maxSpeed, speed); }
void NavMeshAgent::SetAcceleration(float acceleration) { ChangeParam(&NavAgentParams::maxAcceleration, acceleration); }
void NavMeshAgent::SetStoppingDistance(float distance) { ChangeParam(&NavAgentParams::stoppingDistance, distance); }
void NavMeshAgent::SetRadius(float radius) { ChangeParam(&NavAgentParams::radius, radius); }
void NavMeshAgent::SetHeight(float height) { ChangeParam(&NavAgentParams::height, height); }
void NavMeshAgent::SetObstacleAvoidanceType(NavAvoidance avoidance) {
  ChangeParam(&NavAgentParams::avoidance, avoidance);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // Kept here as well, so a stop asked for before the first enable is not forgotten.
  stopped_ = stopped;
  if (surface_) surface_->crowd().SetStopped(id_, stopped);
}

// Sends the whole set of parameters and does not test surface_, so it may only be called once that
// is set.
void NavMeshAgent::PushParams() { surface_->crowd().SetParams(id_, params_); }

bool NavMeshAgent::isOnNavMesh() const { return live() && surface_->crowd().isOnNavMesh(id_); }

bool NavMeshAgent::hasPath() const { return live() && surface_->crowd().hasDestination(id_); }

bool NavMeshAgent::pathPending() const { return live() && surface_->crowd().pathPending(id_); }

// Asks only for a surface, not for a live agent, so a disabled one still gets the crowd's answer,
// while velocity falls back to zero.
float NavMeshAgent::remainingDistance() const { return surface_ ? surface_->crowd().remainingDistance(id_) : 0.0f; }

Vector3 NavMeshAgent::velocity() const { return live() ? surface_->crowd().velocity(id_) : Vector3::zero(); }

Vector3 NavMeshAgent::nextPosition() const {
  return surface_ ? surface_->crowd().position(id_) : FeetOf(transform()->position());
}

bool NavMeshAgent::Warp(Vector3 position) {
  // Without a crowd only the transform moves; InternalEnable later places the agent from there.
  if (!surface_) {
    transform()->SetPosition(position);
    return false;
  }
  if (live()) surface_->EnsureBuilt();
  NavCrowd& crowd = surface_->crowd();
  bool placed = crowd.Warp(id_, FeetOf(position));
  if (updatePosition_) {
    // A placed agent takes the snapped height: mesh at 3 and offset 0.5 put the transform at 3.5.
    // If placing fails, the transform still goes where it was asked to. Recording it in written_
    // keeps PushTransform from warping again.
    written_ = placed ? crowd.position(id_) + Vector3::up() * baseOffset_ : position;
    transform()->SetPosition(written_);
  }
  return placed;
}

// Warps even when the transform has not moved, unlike PushTransform.
void NavMeshAgent::PlaceAtTransform() {
  if (!updatePosition_) return;
  written_ = transform()->position();
  surface_->crowd().Warp(id_, FeetOf(written_));
}

void NavMeshAgent::PushTransform() {
  if (!updatePosition_) return;
  Vector3 here = transform()->position();
  // Squared lengths are compared to spare a square root. Without this test the agent would be
  // warped on every call.
  if ((here - written_).sqrMagnitude() <= kMovedDistance * kMovedDistance) return;
  written_ = here;
  surface_->crowd().Warp(id_, FeetOf(here));
}

void NavMeshAgent::PullTransform(float deltaTime) {
  NavCrowd& crowd = surface_->crowd();
  // Off the mesh the transform is left alone, so it can still be moved by other means.
  if (!crowd.isOnNavMesh(id_)) return;
  Transform* t = transform();
  Vector3 position = t->position();
  Quaternion rotation = t->rotation();
  bool moves = updatePosition_;
  // Setting written_ too stops the next PushTransform from taking the agent's own step for an
  // outside move.
  if (moves) position = written_ = crowd.position(id_) + Vector3::up() * baseOffset_;
  Vector3 heading = crowd.velocity(id_);
  // Flattened so that walking up a slope does not tilt the body.
  heading.y = 0.0f;
  // The threshold also keeps a zero heading out of LookRotation. The turn is limited per step: an
  // angular speed of 120 over 0.02 seconds allows 2.4.
  bool turns = updateRotation_ && heading.sqrMagnitude() > kTurnSpeed * kTurnSpeed;
  if (turns)
    rotation = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(heading), angularSpeed_ * deltaTime);
  // One write: a walker's children (its limbs, what it holds) are told of the move once.
  if (moves || turns) t->SetPositionAndRotation(position, rotation);
}

}  // namespace gc
