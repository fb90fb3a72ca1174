#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "kits/driving/JunctionBook.h"
#include "kits/driving/LaneGraph.h"

namespace gc {

class CityGenerator;
class TrafficCar;
class TrafficDespawn;
class VehicleCamera;
class VehicleController;

// The scene's traffic: keeps about `density` vehicles per kilometre of lane around the player
// (at most `maxVehicles`), made from the templates and driven by their traffic drivers along
// the city's lanes. Vehicles far from the player go (out of sight) and come back out of sight
// elsewhere. A vehicle the game takes apart (its driving, traffic-driving or despawn component
// or its body removed), destroys, switches off, or the hero drives away is no longer the
// manager's, and it makes up the number with another. One per scene: it is the instance from
// the moment it becomes active. It also holds the vehicle camera the game hands the hero to.
class TrafficManager : public Script {
 public:
  static TrafficManager* instance() { return instance_.get(); }

  Ref<CityGenerator> city;                        // the scene's city when unset
  std::vector<Ref<GameObject>> vehicleTemplates;  // cars
  std::vector<Ref<GameObject>> bikeTemplates;
  float bikeShare = 0.15f;  // of new vehicles that are bikes, when there are bike templates
  float density = 10.0f;    // vehicles per kilometre of lane within spawnRadius
  int maxVehicles = 40;
  float spawnRadius = 170.0f;  // metres from the player where vehicles come
  float minSpawnDistance = 60.0f;
  float despawnRadius = 210.0f;  // metres from the player beyond which they go
  float stuckTime = 20.0f;       // seconds standing still after which one goes once out of sight
  float spawnHeight = 0.7f;      // of a new vehicle's origin above its lane
  Ref<Transform> player;         // traffic lives around it; the object tagged "Player" when unset
  Ref<VehicleCamera> vehicleCamera;
  Ref<Transform> viewer;  // the camera new traffic keeps out of sight of

  // The lanes in use; code may give its own (a test, a city built some other way).
  std::shared_ptr<const LaneGraph> laneGraph() const { return graph_; }
  void SetLaneGraph(std::shared_ptr<const LaneGraph> graph);
  JunctionBook& junctions() { return junctions_; }

  int vehicleCount() const;  // the manager's vehicles on the road now
  int targetCount() const { return target_; }
  Vector3 focus() const;  // where the player is: the hero, or the vehicle he drives
  // The manager's vehicles on the road now.
  std::vector<VehicleController*> vehicles() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  struct Slot {
    Ref<GameObject> object;
    Ref<VehicleController> vehicle;
    Ref<TrafficCar> driver;
    Ref<TrafficDespawn> despawn;
    bool parked = false;  // taken away, waiting to come back
  };
  static inline Ref<TrafficManager> instance_;

  void FindGraph();
  void DropLostVehicles();
  void TakeAwayFarVehicles(Vector3 centre);
  void SpawnVehicles(Vector3 centre, bool anywhere);
  int CountTarget(Vector3 centre) const;
  bool PlaceVehicle(Slot& slot, int node);
  bool ClearSpot(Vector3 position) const;
  bool OutOfSight(Vector3 position) const;
  Slot* MakeVehicle();
  Transform* PlayerTransform() const;

  std::shared_ptr<const LaneGraph> graph_;
  JunctionBook junctions_;
  std::vector<Slot> slots_;
  std::vector<int> candidates_;
  int target_ = 0;
  float sinceCheck_ = 1e9f;
  bool filled_ = false;
  int fillChecks_ = 0;
};

}  // namespace gc
