#pragma once
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace gc {

class VehicleController;

// Where a live vehicle was at the start of this physics step. The vehicle pointer is for
// telling vehicles apart only: it may be gone by the time the entry is read.
struct VehicleSnapshot {
  const VehicleController* vehicle = nullptr;
  Vector3 position;
  Vector3 forward;
  float speed = 0.0f;  // m/s along its forward axis
  float halfLength = 2.2f;
  float halfWidth = 0.9f;
};

// The live vehicles of a world, and a picture of them taken once per physics step before the
// scripts run, so traffic can keep its distance without asking physics.
class VehicleRegistry : public WorldService {
 public:
  explicit VehicleRegistry(World& world);
  ~VehicleRegistry() override;
  static VehicleRegistry& Of();

  void Add(VehicleController* vehicle);
  void Remove(VehicleController* vehicle);
  const std::vector<VehicleController*>& vehicles() const { return live_; }
  const std::vector<VehicleSnapshot>& snapshot() const { return snapshot_; }
  // Takes the picture now (the loop does it at the start of every physics step).
  void Capture();

 private:
  World& world_;
  int system_ = 0;
  std::vector<VehicleController*> live_;  // every one removes itself when it stops being live
  std::vector<VehicleSnapshot> snapshot_;
};

}  // namespace gc
