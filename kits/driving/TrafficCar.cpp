#include "kits/driving/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/driving/DrivingLayers.h"
#include "kits/driving/LaneGraph.h"
#include "kits/driving/TrafficManager.h"
#include "kits/driving/VehicleController.h"
#include "kits/driving/VehicleRegistry.h"

namespace gc {
namespace {

constexpr float kNoGap = 1e9f;
constexpr float kApproach = 25.0f;      // metres before a stop line where it asks for the junction
constexpr float kExitRoom = 7.0f;       // metres past a junction that must be clear to cross it
constexpr float kHoldPatience = 4.0f;   // seconds a held junction may wait unused before it is let go
constexpr float kSideRoom = 0.2f;       // metres between passing vehicles: a car parked at the kerb is passed
constexpr float kLostDistance = 10.0f;  // metres off its lane before it looks for the lane again
constexpr float kTurnAngle = 30.0f;     // degrees from which a change of direction is a turn
constexpr float kStandStill = 4.0f;     // km/h below which it holds still on the hand brake
constexpr int kPeopleScanEvery = 3;     // physics steps between looks for people ahead
constexpr float kMsToKmh = 3.6f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

GC_REFLECT(TrafficCar, Script) {
  type.Field("cruiseSpeed", &TrafficCar::cruiseSpeed)
      .Field("turnSpeed", &TrafficCar::turnSpeed)
      .Field("braking", &TrafficCar::braking)
      .Field("stopGap", &TrafficCar::stopGap)
      .Field("timeGap", &TrafficCar::timeGap)
      .Field("wheelBase", &TrafficCar::wheelBase)
      .Field("scanRange", &TrafficCar::scanRange)
      .Field("yieldLayers", &TrafficCar::yieldLayers);
}

void TrafficCar::Awake() {
  vehicle_ = GetComponent<VehicleController>();
  yieldMask_ = DrivingLayers::Named(yieldLayers);
}

void TrafficCar::OnEnable() {
  released_ = false;
  graph_ = nullptr;  // finds its lane again on the next step
  if (vehicle_) vehicle_->SetAiDriven(true);
}

void TrafficCar::OnDisable() {
  if (VehicleController* v = vehicle_.get(); v && !v->isPlayerDriven()) v->SetAiDriven(false);
  if (TrafficManager* m = manager_.get()) m->junctions().ReleaseAll(this);
  held_ = leaving_ = -1;
}

void TrafficCar::Release() {
  released_ = true;
  if (VehicleController* v = vehicle_.get()) v->SetAiDriven(false);
  SetEnabled(false);
}

bool TrafficCar::Attach() {
  manager_ = TrafficManager::instance();
  graph_ = manager_ ? manager_->laneGraph() : nullptr;
  if (!graph_ || graph_->empty()) {
    graph_ = nullptr;
    return false;
  }
  const LaneGraph& g = *graph_;
  Vector3 p = transform()->position();
  int n = g.Nearest(p, transform()->forward());
  if (n < 0) n = g.Nearest(p);
  Vector3 toNode = Flat(g.node(n).position - p);
  if (Vector3::Dot(toNode, transform()->forward()) > 1.0f) {
    from_ = -1;  // short of the node: head for it from here
    fromPoint_ = p;
    to_ = n;
  } else {
    from_ = n;
    fromPoint_ = g.node(n).position;
    to_ = PickNext(g, n);
  }
  next_ = PickNext(g, to_);
  return true;
}

void TrafficCar::PlaceOn(int node) {
  manager_ = TrafficManager::instance();
  graph_ = manager_ ? manager_->laneGraph() : nullptr;
  if (!graph_ || node < 0 || node >= graph_->size()) return;
  if (manager_) manager_->junctions().ReleaseAll(this);
  held_ = leaving_ = -1;
  from_ = node;
  fromPoint_ = graph_->node(node).position;
  to_ = PickNext(*graph_, node);
  next_ = PickNext(*graph_, to_);
  waiting_ = 0.0f;
}

int TrafficCar::PickNext(const LaneGraph& g, int node) const {
  const std::vector<int>& next = g.node(node).next;
  return next.size() == 1 ? next[0] : next[size_t(Random::Range(0, int(next.size())))];
}

float TrafficCar::DistanceAlong(Vector3 point) const {
  return Vector3::Dot(Flat(point - transform()->position()), Flat(transform()->forward()).normalized());
}

void TrafficCar::Advance(const LaneGraph& g) {
  Vector3 p = transform()->position();
  for (int guard = 0; guard < 4; ++guard) {
    Vector3 ab = Flat(g.node(to_).position - fromPoint_);
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0.0f ? Vector3::Dot(Flat(p - fromPoint_), ab) / len2 : 1.0f;
    if (t < 1.0f) break;
    from_ = to_;
    fromPoint_ = g.node(to_).position;
    to_ = next_;
    next_ = PickNext(g, to_);
  }
  Vector3 ab = Flat(g.node(to_).position - fromPoint_);
  float len2 = ab.sqrMagnitude();
  float t = len2 > 0.0f ? std::clamp(Vector3::Dot(Flat(p - fromPoint_), ab) / len2, 0.0f, 1.0f) : 0.0f;
  if ((Flat(p - fromPoint_) - ab * t).magnitude() > kLostDistance) Attach();  // pushed off its lane
}

Vector3 TrafficCar::AimPoint(const LaneGraph& g, float lookAhead) const {
  Vector3 p = Flat(transform()->position());
  Vector3 a = Flat(fromPoint_), b = Flat(g.node(to_).position), c = Flat(g.node(next_).position);
  Vector3 ab = b - a;
  float len = ab.magnitude();
  float t = len > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / (len * len), 0.0f, 1.0f) : 1.0f;
  float left = lookAhead;
  float rest = len * (1.0f - t);
  if (left <= rest && len > 0.0f) return a + ab * (t + left / len);
  left -= rest;
  Vector3 bc = c - b;
  float lenBc = bc.magnitude();
  if (left <= lenBc && lenBc > 0.0f) return b + bc * (left / lenBc);
  return c + g.node(next_).direction * (left - lenBc);
}

float TrafficCar::StopWithin(float distance) const {
  return std::sqrt(2.0f * braking * std::max(0.0f, distance)) * kMsToKmh;
}

float TrafficCar::LaneSpeed(const LaneGraph& g, float along) const {
  float target = cruiseSpeed;
  const LaneGraph::Node& to = g.node(to_);
  const LaneGraph::Node& next = g.node(next_);
  // In a turn, and slowing down for one ahead.
  if (from_ >= 0 && g.node(from_).atJunction && Vector3::Angle(g.node(from_).direction, to.direction) > kTurnAngle)
    target = std::min(target, turnSpeed);
  if (to.atJunction && Vector3::Angle(to.direction, next.direction) > kTurnAngle) {
    float slow = turnSpeed / kMsToKmh;
    target = std::min(target, std::sqrt(slow * slow + 2.0f * braking * std::max(0.0f, along)) * kMsToKmh);
  }
  return target;
}

float TrafficCar::JunctionSpeed(const LaneGraph& g, float vehicleGap) {
  const VehicleController& v = *vehicle_;
  JunctionBook& book = manager_->junctions();
  const LaneGraph::Node& to = g.node(to_);
  // Still crossing: the junction stays held until the car's tail is past the first node beyond it.
  if (held_ >= 0) {
    bool approaching = to.atJunction && to.junction == held_;
    bool crossing = to_ == leaving_;
    bool clearing = from_ == leaving_ && -DistanceAlong(fromPoint_) < v.length * 0.5f + 1.0f;
    // A hold it cannot use (held up short of the line) goes back to the others.
    bool stalled = approaching && waiting_ > kHoldPatience;
    if ((!approaching && !crossing && !clearing) || stalled) {
      book.Release(held_, this);
      held_ = leaving_ = -1;
    }
  }
  if (!to.atJunction || to.junction < 0 || held_ == to.junction) return kNoGap;
  float distance = DistanceAlong(to.position) - v.length * 0.5f;
  if (distance > kApproach) return kNoGap;
  // Only the first in the queue asks for the junction, and only with room on its way out.
  bool first = vehicleGap > distance - 1.0f;
  if (first && RoomBeyond(g, next_) && book.TryHold(to.junction, this)) {
    held_ = to.junction;
    leaving_ = next_;
    return kNoGap;
  }
  return StopWithin(distance - 0.5f);
}

bool TrafficCar::RoomBeyond(const LaneGraph& g, int exitNode) const {
  const LaneGraph::Node& exit = g.node(exitNode);
  Vector3 across = Vector3::Cross(Vector3::up(), exit.direction);
  for (const VehicleSnapshot& s : VehicleRegistry::Of().snapshot()) {
    if (s.vehicle == vehicle_.get() || Vector3::Dot(s.forward, exit.direction) < 0.5f) continue;
    Vector3 d = Flat(s.position - exit.position);
    float along = Vector3::Dot(d, exit.direction);
    if (along > -s.halfLength && along < kExitRoom + s.halfLength && std::fabs(Vector3::Dot(d, across)) < 2.0f)
      return false;
  }
  return true;
}

float TrafficCar::ObstacleGap() {
  const VehicleController& v = *vehicle_;
  Transform* t = transform();
  Vector3 p = t->position();
  Vector3 forward = Flat(t->forward()).normalized();
  Vector3 right = Vector3::Cross(Vector3::up(), forward);
  // Across a junction only what goes its own way out counts: the others wait at their lines.
  bool crossing = held_ >= 0 && to_ == leaving_;
  Vector3 exitWay = crossing ? graph_->node(leaving_).direction : Vector3::zero();
  float best = kNoGap;
  for (const VehicleSnapshot& s : VehicleRegistry::Of().snapshot()) {
    if (s.vehicle == &v) continue;
    Vector3 d = Flat(s.position - p);
    float along = Vector3::Dot(d, forward);
    if (along <= 0.0f || along > scanRange + s.halfLength) continue;
    if (std::fabs(Vector3::Dot(d, right)) > v.width * 0.5f + s.halfWidth + kSideRoom) continue;
    if (crossing && Vector3::Dot(s.forward, exitWay) < 0.5f) continue;
    best = std::min(best, along - v.length * 0.5f - s.halfLength);
  }
  return best;
}

float TrafficCar::PeopleGap() {
  if ((step_++ + GetInstanceID()) % kPeopleScanEvery != 0) return peopleGap_;
  const VehicleController& v = *vehicle_;
  Transform* t = transform();
  Vector3 p = t->position();
  Vector3 forward = Flat(t->forward()).normalized();
  Vector3 right = Vector3::Cross(Vector3::up(), forward);
  float radius = std::clamp(2.0f + std::max(0.0f, v.forwardSpeed()) * 0.4f, 2.5f, 7.0f);
  Vector3 centre = p + forward * (v.length * 0.5f + radius);
  peopleGap_ = kNoGap;
  if (!yieldMask_) return peopleGap_;
  for (Collider* c : Physics::OverlapSphere(centre, radius, yieldMask_, QueryTriggerInteraction::Ignore)) {
    Vector3 d = Flat(c->bounds().center() - p);
    float along = Vector3::Dot(d, forward);
    if (along > 0.0f && std::fabs(Vector3::Dot(d, right)) < v.width * 0.5f + 1.2f)
      peopleGap_ = std::min(peopleGap_, along - v.length * 0.5f);
  }
  return peopleGap_;
}

DriveRequest TrafficCar::Control(float target, float steer) const {
  float speed = vehicle_->forwardSpeed() * kMsToKmh;
  DriveRequest r;
  r.steer = steer;
  if (target < 0.5f && speed < kStandStill) {
    r.handBrake = true;
    return r;
  }
  float error = target - speed;
  if (error >= 0.0f)
    r.throttle = std::clamp(0.2f + error * 0.1f, 0.0f, 1.0f);
  else
    r.throttle = speed < kStandStill ? 0.0f : std::clamp(error * 0.25f, -1.0f, 0.0f);
  if (error > -2.0f && error < 0.0f) r.throttle = 0.0f;  // coast just above the target
  return r;
}

// Pure pursuit: the wheel angle that carries the car through a point on its lane ahead.
float TrafficCar::Steering(const LaneGraph& g, const VehicleController& v) const {
  float speed = std::max(0.0f, v.forwardSpeed());
  Vector3 aim = transform()->InverseTransformPoint(AimPoint(g, 4.0f + speed * 0.45f));
  float alpha = std::atan2(aim.x, std::max(aim.z, 0.1f));
  float reach = std::max(Vector3{aim.x, 0.0f, aim.z}.magnitude(), 1.0f);
  float wheel = std::atan(2.0f * wheelBase * std::sin(alpha) / reach) * Mathf::Rad2Deg;
  return std::clamp(wheel / std::max(v.steerLock(), 1.0f), -1.0f, 1.0f);
}

// The slowest of what the lane, the junction ahead and whatever is in the way allow.
float TrafficCar::TargetSpeed(const LaneGraph& g) {
  float vehicleGap = ObstacleGap();
  float target = LaneSpeed(g, DistanceAlong(g.node(to_).position));
  target = std::min(target, JunctionSpeed(g, vehicleGap));
  float gap = std::min(vehicleGap, PeopleGap());
  if (gap < kNoGap) {
    float room = gap - stopGap;
    target = std::min({target, StopWithin(room), std::max(0.0f, room) / timeGap * kMsToKmh});
  }
  return target;
}

void TrafficCar::FixedUpdate() {
  VehicleController* v = vehicle_.get();
  if (!v) return;
  if (v->isPlayerDriven()) {
    Release();  // the hero took it: it is his now
    return;
  }
  if ((!graph_ || !manager_) && !Attach()) {
    v->SetAiRequest({0.0f, 0.0f, true, false});
    return;
  }
  const LaneGraph& g = *graph_;
  float dt = Time::deltaTime();
  Advance(g);
  float steer = Steering(g, *v);
  float target = TargetSpeed(g);
  targetSpeed_ = target;
  waiting_ = target < 1.0f ? waiting_ + dt : 0.0f;
  v->SetAiRequest(Control(target, steer));
}

}  // namespace gc
