/*
 * Keeps the list of live vehicles and, through a fixed-step system it holds for its own lifetime,
 * refreshes a flat copy of their poses, speeds and half sizes.
 */
#include "kits/driving/VehicleRegistry.h"

#include <algorithm>

#include "kits/driving/VehicleController.h"

namespace gc {

VehicleRegistry::VehicleRegistry(World& world) : world_(world) {
  system_ = world.AddSystem(LoopPhase::FixedStep, 0, "vehicle snapshot", [this] { Capture(); });
}

VehicleRegistry::~VehicleRegistry() { world_.RemoveSystem(system_); }

VehicleRegistry& VehicleRegistry::Of() { return World::current().Service<VehicleRegistry>(); }

void VehicleRegistry::Add(VehicleController* vehicle) {
  if (std::find(live_.begin(), live_.end(), vehicle) == live_.end()) live_.push_back(vehicle);
}

void VehicleRegistry::Remove(VehicleController* vehicle) {
  std::erase(live_, vehicle);
  // The picture is purged as well, so a vehicle removed between captures disappears from it at
  // once.
  std::erase_if(snapshot_, [vehicle](const VehicleSnapshot& s) { return s.vehicle == vehicle; });
}

void VehicleRegistry::Capture() {
  snapshot_.clear();
  for (const VehicleController* v : live_) {
    const Transform* t = v->transform();
    // Half sizes are stored: a length of 4.4 m becomes 2.2.
    snapshot_.push_back({v, t->position(), t->forward(), v->forwardSpeed(), v->length * 0.5f, v->width * 0.5f});
  }
}

}  // namespace gc
