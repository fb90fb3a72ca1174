#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/driving/DriveRequest.h"

namespace gc {

class LaneGraph;
class TrafficManager;
class VehicleController;

// The traffic driver of a car or bike: follows the lanes of the scene's traffic manager,
// keeps its distance to the vehicle ahead, stops for the hero and for pedestrians in its way,
// slows for turns and gives way at junctions (one vehicle crosses a junction at a time, and
// only when there is room beyond it). When the hero takes the vehicle it lets go for good.
class TrafficCar : public Script {
 public:
  float cruiseSpeed = 40.0f;  // km/h
  float turnSpeed = 18.0f;    // km/h through turns
  float braking = 4.0f;       // m/s², the deceleration it plans with
  float stopGap = 2.5f;       // metres left to what it stops behind
  float timeGap = 1.0f;       // seconds of headway it keeps while moving
  float wheelBase = 2.7f;
  float scanRange = 30.0f;  // metres ahead it looks for vehicles and people
  std::vector<std::string> yieldLayers{"Hero", "Civilian"};

  // --- state
  int fromNode() const { return from_; }
  int targetNode() const { return to_; }
  float targetSpeed() const { return targetSpeed_; }  // km/h
  float waitingTime() const { return waiting_; }      // seconds it has wanted to stand still
  bool released() const { return released_; }
  VehicleController* vehicle() const { return vehicle_.get(); }

  // Puts the car on the lane that leaves `node`.
  void PlaceOn(int node);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  bool Attach();
  void Advance(const LaneGraph& g);
  int PickNext(const LaneGraph& g, int node) const;
  Vector3 AimPoint(const LaneGraph& g, float lookAhead) const;
  float Steering(const LaneGraph& g, const VehicleController& v) const;
  float TargetSpeed(const LaneGraph& g);
  float LaneSpeed(const LaneGraph& g, float along) const;
  float JunctionSpeed(const LaneGraph& g, float vehicleGap);
  bool RoomBeyond(const LaneGraph& g, int exitNode) const;
  float ObstacleGap();
  float PeopleGap();
  float StopWithin(float distance) const;
  DriveRequest Control(float target, float steer) const;
  void Release();
  float DistanceAlong(Vector3 point) const;

  Ref<VehicleController> vehicle_;
  Ref<TrafficManager> manager_;
  std::shared_ptr<const LaneGraph> graph_;
  Vector3 fromPoint_;
  int from_ = -1, to_ = -1, next_ = -1;
  int held_ = -1;     // the junction it is crossing
  int leaving_ = -1;  // the first node past that junction
  float targetSpeed_ = 0.0f;
  float waiting_ = 0.0f;
  float peopleGap_ = 1e9f;
  int step_ = 0;
  uint32_t yieldMask_ = 0;
  bool released_ = false;
};

}  // namespace gc
