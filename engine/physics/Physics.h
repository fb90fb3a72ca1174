/*
 * Declares the static interface through which scripts cast rays and spheres, look for overlaps and
 * change world settings. Neither class holds state of its own; the calls act on the current world.
 * Layer numbers name one layer, while query masks carry one bit per layer, and LayerMask::GetMask
 * leads from names to such a mask.
 */
#pragma once
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace gc {

// A forward declaration is enough, since only pointers to Collider appear here.
class Collider;

// The physics queries and settings of the current world, as scripts call them.
// Unlimited distance means a ray long enough to cross the whole scene.
class Physics {
 public:
  // Default of the ray, line and sphere casts; OverlapSphere starts from kAllLayers instead.
  static constexpr uint32_t kDefaultRaycastLayers = kDefaultQueryMask;
  static constexpr uint32_t kAllLayers = gc::kAllLayers;
  // The namespace constant of the same name is a layer number; this one is the mask bit for that
  // layer.
  static constexpr uint32_t kIgnoreRaycastLayer = 1u << gc::kIgnoreRaycastLayer;

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Writes `hit` only when it returns true, so do not read it after a miss.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, uint32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the sphere, nearest first.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Passing false for `ignore` makes the two layers collide again.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  // False also for a layer number out of range, so false does not prove that the layers collide.
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
};

// Layer names and masks, from the game's layer file.
class LayerMask {
 public:
  static int NameToLayer(const std::string& name);  // -1 when no layer has the name
  // Gives an empty string for an unnamed layer and for a number out of range.
  static std::string LayerToName(int layer);
  // Names no layer carries are logged and left out of the mask.
  static uint32_t GetMask(std::initializer_list<std::string> names);
};

}  // namespace gc
