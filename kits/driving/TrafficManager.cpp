/*
 * Keeps a ring of traffic around the player. About every quarter second FixedUpdate works out how
 * many vehicles the nearby lanes call for, parks those that are far or stuck, and spawns others to
 * make up the number, reusing parked ones before it instantiates more. The slots hold both the
 * vehicles on the road and the parked ones. No vehicle comes until there is a non-empty lane
 * graph, from the city or through SetLaneGraph.
 */
#include "kits/driving/TrafficManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "kits/city/CityGenerator.h"
#include "kits/driving/Driver.h"
#include "kits/driving/DrivingLayers.h"
#include "kits/driving/TrafficCar.h"
#include "kits/driving/TrafficDespawn.h"
#include "kits/driving/VehicleCamera.h"
#include "kits/driving/VehicleController.h"
#include "kits/driving/VehicleRegistry.h"

namespace gc {
namespace {

constexpr float kCheckEvery = 0.25f;      // seconds between looks at who goes and who comes
constexpr float kFirstFillNear = 15.0f;   // the first vehicles may come this close
constexpr float kSpacing = 10.0f;         // metres a new vehicle keeps from any other
constexpr float kSightRange = 260.0f;     // beyond this the fog hides a vehicle
constexpr float kSightHalfAngle = 65.0f;  // degrees either side of where the camera looks
constexpr int kSpawnsPerCheck = 2;
constexpr int kFillChecks = 8;  // looks during which the first fill may go on

float FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Vehicles, the hero and civilians are left out, so a passing car or person does not count as
// cover.
uint32_t SightMask() { return DrivingLayers::DefaultWithout({"Vehicle", "Hero", "Civilian"}); }

}  // namespace

GC_REFLECT(TrafficManager, Script) {
  type.Field("city", &TrafficManager::city)
      .Field("vehicleTemplates", &TrafficManager::vehicleTemplates)
      .Field("bikeTemplates", &TrafficManager::bikeTemplates)
      .Field("bikeShare", &TrafficManager::bikeShare)
      .Field("density", &TrafficManager::density)
      .Field("maxVehicles", &TrafficManager::maxVehicles)
      .Field("spawnRadius", &TrafficManager::spawnRadius)
      .Field("minSpawnDistance", &TrafficManager::minSpawnDistance)
      .Field("despawnRadius", &TrafficManager::despawnRadius)
      .Field("stuckTime", &TrafficManager::stuckTime)
      .Field("spawnHeight", &TrafficManager::spawnHeight)
      .Field("player", &TrafficManager::player)
      .Field("vehicleCamera", &TrafficManager::vehicleCamera)
      .Field("viewer", &TrafficManager::viewer);
}

void TrafficManager::OnEnable() { instance_ = this; }

void TrafficManager::OnDisable() {
  // Another manager may have become active since and taken over the instance; that must not be
  // cleared here.
  if (instance_.get() == this) instance_ = nullptr;
}

void TrafficManager::Start() { FindGraph(); }

// The graph may be null: the junction book then has size zero and FindGraph tries the city again
// on a later step. Either way the first fill starts over at the next step, while the slots keep
// their vehicles.
void TrafficManager::SetLaneGraph(std::shared_ptr<const LaneGraph> graph) {
  graph_ = std::move(graph);
  junctions_.Resize(graph_ ? graph_->junctionCount() : 0);
  filled_ = false;
  fillChecks_ = 0;
  sinceCheck_ = 1e9f;
}

void TrafficManager::FindGraph() {
  if (graph_) return;
  CityGenerator* c = city ? city.get() : CityGenerator::Current();
  if (!c || !c->built()) return;
  try {
    SetLaneGraph(std::make_shared<LaneGraph>(c->layout().lanes));
  } catch (const std::exception& e) {
    Debug::LogError("TrafficManager on \"" + gameObject()->path() + "\": the lanes of city \"" + c->city +
                    "\" cannot be driven: " + e.what());
    // An empty graph counts as set, so FindGraph returns early from now on and the error is not
    // logged again on every step.
    SetLaneGraph(std::make_shared<LaneGraph>());
  }
}

Transform* TrafficManager::PlayerTransform() const {
  if (player) return player.get();
  GameObject* tagged = GameObject::FindWithTag("Player");
  return tagged ? tagged->transform() : nullptr;
}

Vector3 TrafficManager::focus() const {
  Transform* p = PlayerTransform();
  if (!p) return Vector3::zero();
  if (Driver* d = p->GetComponent<Driver>(); d && d->enteredVehicle())
    return d->enteredVehicle()->transform()->position();
  return p->position();
}

int TrafficManager::vehicleCount() const {
  return int(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.parked; }));
}

std::vector<VehicleController*> TrafficManager::vehicles() const {
  std::vector<VehicleController*> out;
  for (const Slot& s : slots_)
    if (!s.parked && s.vehicle) out.push_back(s.vehicle.get());
  return out;
}

void TrafficManager::FixedUpdate() {
  // A paused game stays as it is: no car appears or wakes (a waking car may set the game running).
  if (Time::timeScale() == 0.0f) return;
  if (!graph_) FindGraph();
  if (!graph_ || graph_->empty()) return;
  // Must come before the rest: TakeAwayFarVehicles uses a slot's object, driver and despawn
  // references without checking them.
  DropLostVehicles();
  sinceCheck_ += Time::deltaTime();
  if (sinceCheck_ < kCheckEvery) return;
  sinceCheck_ = 0.0f;
  Vector3 centre = focus();
  target_ = CountTarget(centre);
  TakeAwayFarVehicles(centre);
  // The first fill may put vehicles anywhere, in sight too: there is nothing to see them appear.
  SpawnVehicles(centre, !filled_);
  // The fill ends when the target is met or after 8 looks, about 2 seconds, so an area with too
  // few free spots does not leave vehicles appearing in view for good.
  if (vehicleCount() >= target_ || ++fillChecks_ >= kFillChecks) filled_ = true;
}

// A vehicle the game has taken apart, destroyed or switched off, or the hero drove away, is
// no longer traffic: let it go without touching it.
void TrafficManager::DropLostVehicles() {
  std::erase_if(slots_, [](const Slot& s) {
    if (!s.object || !s.vehicle || !s.driver || !s.despawn || !s.vehicle->body()) return true;
    return !s.parked && (s.driver->released() || !s.object->activeInHierarchy() || !s.driver->enabled());
  });
}

// Lane length is estimated from the count within spawnRadius and the mean link length. A count of
// 300 with links of 8 m gives 2.4 km, which at a density of 10 asks for 24 vehicles. A negative
// maxVehicles is read as 0, which keeps the clamp's range valid.
int TrafficManager::CountTarget(Vector3 centre) const {
  float laneKm = float(graph_->CountWithin(centre, spawnRadius)) * graph_->meanLinkLength() / 1000.0f;
  return std::clamp(int(std::lround(density * laneKm)), 0, std::max(0, maxVehicles));
}

void TrafficManager::TakeAwayFarVehicles(Vector3 centre) {
  for (Slot& s : slots_) {
    if (s.parked) continue;
    Vector3 p = s.object->transform()->position();
    float d = FlatDistance(p, centre);
    float limit = s.despawn->despawnDistance > 0.0f ? s.despawn->despawnDistance : despawnRadius;
    // With a limit of 210 m, a vehicle between 210 and 315 m goes once it is out of sight, and one
    // beyond 315 m goes even in view.
    bool far = d > limit && (d > limit * 1.5f || OutOfSight(p));
    // A stuck vehicle may go from nearer, but not within half of minSpawnDistance of the player,
    // 30 m by default.
    bool stuck = s.driver->waitingTime() > stuckTime && d > minSpawnDistance * 0.5f && OutOfSight(p);
    if (!far && !stuck) continue;
    s.object->SetActive(false);
    s.parked = true;
  }
}

// Parked vehicles left the registry when they were switched off, so they block nothing. The player
// is tested apart, because a hero on foot is not in it.
bool TrafficManager::ClearSpot(Vector3 position) const {
  for (const VehicleController* v : VehicleRegistry::Of().vehicles())
    if (FlatDistance(v->transform()->position(), position) < kSpacing) return false;
  if (Transform* p = PlayerTransform(); p && FlatDistance(p->position(), position) < kSpacing) return false;
  return true;
}

// Runs the cheap tests first: distance, then angle, then a line cast to a point one metre above
// the position. With no camera to ask, being farther than minSpawnDistance from the player counts
// as out of sight.
bool TrafficManager::OutOfSight(Vector3 position) const {
  Transform* eye = viewer ? viewer.get() : (vehicleCamera ? vehicleCamera->transform() : nullptr);
  if (!eye) return FlatDistance(position, focus()) > minSpawnDistance;
  Vector3 look = position + Vector3::up();
  Vector3 d = look - eye->position();
  float distance = d.magnitude();
  if (distance > kSightRange) return true;
  if (distance > 0.0f && Vector3::Angle(eye->forward(), d) > kSightHalfAngle) return true;
  return Physics::Linecast(eye->position(), look, SightMask(), QueryTriggerInteraction::Ignore);
}

void TrafficManager::SpawnVehicles(Vector3 centre, bool anywhere) {
  int need = target_ - vehicleCount();
  if (need <= 0) return;
  int budget = anywhere ? need : std::min(need, kSpawnsPerCheck);
  candidates_.clear();
  graph_->Within(centre, anywhere ? kFirstFillNear : minSpawnDistance, spawnRadius, candidates_);
  if (candidates_.empty()) return;
  // Spots are drawn at random and many may fail, so the tries are bounded; what is still missing
  // waits for the next look.
  for (int attempt = 0; attempt < budget * 12 && budget > 0; ++attempt) {
    int node = candidates_[size_t(Random::Range(0, int(candidates_.size())))];
    const LaneGraph::Node& n = graph_->node(node);
    if (n.atJunction || n.junction >= 0) continue;  // never on a crossing's edge
    Vector3 at = n.position + Vector3::up() * spawnHeight;
    if (!ClearSpot(at) || (!anywhere && !OutOfSight(at))) continue;
    auto parked = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.parked; });
    Slot* slot = parked != slots_.end() ? &*parked : MakeVehicle();
    if (!slot) return;
    if (PlaceVehicle(*slot, node)) --budget;
  }
}

TrafficManager::Slot* TrafficManager::MakeVehicle() {
  // Parked slots count too, so this caps the whole pool and not just the vehicles on the road.
  if (int(slots_.size()) >= maxVehicles) return nullptr;
  bool bike = !bikeTemplates.empty() && Random::value() < bikeShare;
  // With no car templates the pool is the bikes, whatever bikeShare says.
  const auto& pool = bike || vehicleTemplates.empty() ? bikeTemplates : vehicleTemplates;
  if (pool.empty()) return nullptr;
  GameObject* original = pool[size_t(Random::Range(0, int(pool.size())))].get();
  if (!original) return nullptr;
  GameObject* go = Instantiate(original, Vector3{0.0f, -1000.0f, 0.0f}, Quaternion::identity());
  if (!go) return nullptr;
  auto* vehicle = go->GetComponent<VehicleController>();
  if (!vehicle) {
    Debug::LogError("TrafficManager on \"" + gameObject()->path() + "\": vehicle template \"" + original->name() +
                    "\" has no car or bike controller");
    Object::Destroy(go);
    return nullptr;
  }
  Slot s;
  s.object = go;
  s.vehicle = vehicle;
  s.driver = go->GetComponent<TrafficCar>() ? go->GetComponent<TrafficCar>() : go->AddComponent<TrafficCar>();
  s.despawn =
      go->GetComponent<TrafficDespawn>() ? go->GetComponent<TrafficDespawn>() : go->AddComponent<TrafficDespawn>();
  slots_.push_back(s);
  // Points into slots_, so it holds only until the vector next grows or is erased from;
  // SpawnVehicles uses it at once.
  return &slots_.back();
}

bool TrafficManager::PlaceVehicle(Slot& slot, int node) {
  const LaneGraph::Node& n = graph_->node(node);
  GameObject* go = slot.object.get();
  // A new vehicle is switched off first as well, so new and returning ones take the same path:
  // moved while inactive, then woken on the lane.
  if (go->activeSelf()) go->SetActive(false);
  go->transform()->SetPositionAndRotation(n.position + Vector3::up() * spawnHeight,
                                          Quaternion::LookRotation(n.direction));
  go->SetActive(true);
  if (Rigidbody* rb = slot.vehicle->body()) {
    rb->SetVelocity(Vector3::zero());
    rb->SetAngularVelocity(Vector3::zero());
  }
  slot.parked = false;
  slot.driver->PlaceOn(node);
  return true;
}

}  // namespace gc
