/*
 * Builds 32-bit layer masks from names, either clearing bits from the default query mask or
 * setting them from zero.
 */
#include "kits/driving/DrivingLayers.h"

#include "engine/physics/Physics.h"

namespace gc {

uint32_t DrivingLayers::DefaultWithout(std::initializer_list<const char*> names) {
  uint32_t mask = Physics::kDefaultRaycastLayers;
  for (const char* name : names)
    if (int layer = LayerMask::NameToLayer(name); layer >= 0) mask &= ~(1u << layer);
  return mask;
}

uint32_t DrivingLayers::Named(const std::vector<std::string>& names) {
  // With no known name the result stays 0, which matches no layer.
  uint32_t mask = 0;
  for (const std::string& name : names)
    if (int layer = LayerMask::NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

}  // namespace gc
