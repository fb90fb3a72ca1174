/*
 * Runs a crowd of walkers on a navigation mesh by wrapping DetourCrowd. Slots hold what callers
 * asked for and outlive any one dtCrowd, while a slot's crowdIndex says where its agent currently
 * lives in Detour, or -1 if it is outside. Agents enter and leave through EnterCrowd and
 * LeaveCrowd, which keep slotOfCrowdIndex_ in step. Update advances Detour and then looks for
 * arrivals. A full crowd or a new mesh means building a new dtCrowd and moving the agents across
 * from their slots.
 */
#include "engine/navigation/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace gc {

namespace {

// DetourCrowd keeps agent indices in 16 bits.
constexpr int kMaxCapacity = 65535;
// Sizes the stack arrays in RouteDistance; the part of a longer route past these corners is
// estimated by a straight line.
constexpr int kRouteCorners = 32;

// Relies on Vector3 keeping x, y, z adjacent; the pointer is valid only as long as v lives.
const float* Floats(const Vector3& v) { return &v.x; }
Vector3 ToVector(const float* f) { return {f[0], f[1], f[2]}; }

dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius;
  d.height = p.height;
  d.maxSpeed = p.maxSpeed;
  d.maxAcceleration = p.maxAcceleration;
  // Neighbours and walls within 3 m at the usual radius: enough to steer round at walking
  // pace, and it keeps a dense crowd from costing much more per walker than a sparse one.
  d.collisionQueryRange = p.radius * 6.0f;
  // 15 m at the default radius of 0.5.
  d.pathOptimizationRange = p.radius * 30.0f;
  d.separationWeight = 2.0f;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (p.avoidance != NavAvoidance::None) {
    d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // None has no sample pattern, so Low, which is 1, maps to index 0, the first row in
    // ConfigureAvoidance.
    d.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(p.avoidance) - 1);
  }
  // Must match the filter that ConfigureAvoidance opens to all walkable areas and RouteDistance
  // reads.
  d.queryFilterType = 0;
  return d;
}

// Sample patterns for NavAvoidance Low, Medium and High.
void ConfigureAvoidance(dtCrowd& crowd) {
  const unsigned char patterns[3][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  for (int i = 0; i < 3; ++i) {
    // Starts from the crowd's current values so that the fields not set here keep them.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(i);
    params.velBias = 0.5f;
    params.adaptiveDivs = patterns[i][0];
    params.adaptiveRings = patterns[i][1];
    params.adaptiveDepth = patterns[i][2];
    crowd.setObstacleAvoidanceParams(i, &params);
  }
  crowd.getEditableFilter(0)->setIncludeFlags(kAllWalkableNavFlags);
}

// Adds up the legs through corners packed as x, y, z triples. From the origin through (3, 0, 0)
// and (3, 0, 4) it is 3 + 4 = 7; no corners give 0.
float CornerDistance(Vector3 from, const float* corners, int count) {
  float distance = 0.0f;
  for (int i = 0; i < count; ++i) {
    Vector3 corner = ToVector(corners + i * 3);
    distance += Vector3::Distance(from, corner);
    from = corner;
  }
  return distance;
}

}  // namespace

// The mesh is kept by pointer, so it must stay alive until SetNavMesh replaces it or the crowd is
// gone. A capacity of 0 or less becomes 1.
NavCrowd::NavCrowd(NavMesh& mesh, int initialCapacity) : mesh_(&mesh), crowd_(nullptr, dtFreeCrowd) {
  Rebuild(std::clamp(initialCapacity, 1, kMaxCapacity), false);
}

NavCrowd::~NavCrowd() = default;

// Returns null for an id that is out of range, removed or from an earlier generation; the public
// calls rely on this to ignore stale ids.
NavCrowd::Slot* NavCrowd::Find(NavAgentId id) {
  if (id.slot >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.slot];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const NavCrowd::Slot* NavCrowd::Find(NavAgentId id) const { return const_cast<NavCrowd*>(this)->Find(id); }

// Null means the slot is outside the crowd: disabled, or with no mesh near it.
const dtCrowdAgent* NavCrowd::AgentOf(const Slot& slot) const {
  return slot.crowdIndex >= 0 ? crowd_->getAgent(slot.crowdIndex) : nullptr;
}

// Replaces the dtCrowd in two passes: first save each agent's state into its slot and the local
// arrays, then add agents to the new crowd. With placeEveryEnabled, agents that were off the mesh
// get another try; otherwise just the previous members return. Throws if Detour cannot allocate.
void NavCrowd::Rebuild(int capacity, bool placeEveryEnabled) {
  // Agents carry over with their place, speed and route request.
  std::vector<Vector3> velocities(slots_.size());
  std::vector<bool> wasInCrowd(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (const dtCrowdAgent* agent = AgentOf(slot)) {
      slot.position = ToVector(agent->npos);
      velocities[i] = ToVector(agent->vel);
      wasInCrowd[i] = true;
    }
    // Indices belong to the old crowd and mean nothing in the new one.
    slot.crowdIndex = -1;
  }
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity, mesh_->settings().agentRadius, &mesh_->detourMesh()))
    throw std::runtime_error("navigation crowd: DetourCrowd could not make room for " + std::to_string(capacity) +
                             " agents");
  ConfigureAvoidance(*crowd_);
  capacity_ = capacity;
  slotOfCrowdIndex_.assign(static_cast<size_t>(capacity), -1);
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    bool place = placeEveryEnabled ? slot.alive && slot.enabled : wasInCrowd[i];
    // EnterCrowd may itself call Rebuild when the crowd is full. That works because agents placed
    // so far are carried over and this loop goes through crowd_ afresh each time.
    if (!place || !EnterCrowd(static_cast<uint32_t>(i))) continue;
    Vector3 v = velocities[i];
    dtCrowdAgent* agent = crowd_->getEditableAgent(slot.crowdIndex);
    // addAgent starts an agent at rest, so the saved speed is written back afterwards.
    agent->vel[0] = v.x;
    agent->vel[1] = v.y;
    agent->vel[2] = v.z;
  }
}

// Snaps the slot's position to the nearest polygon and adds an agent there. On false the slot
// stays outside the crowd with its position unchanged, and can be tried again later. The slot must
// not already be inside.
bool NavCrowd::EnterCrowd(uint32_t slotIndex) {
  Slot& slot = slots_[slotIndex];
  Vector3 placed;
  dtPolyRef ref = 0;
  Vector3 extents = NavMesh::kNearExtents;
  mesh_->detourQuery().findNearestPoly(Floats(slot.position), Floats(extents), &mesh_->filter(), &ref, &placed.x);
  if (!ref) return false;
  dtCrowdAgentParams params = ToDetour(slot.params);
  int index = crowd_->addAgent(Floats(placed), &params);
  if (index < 0) {
    if (capacity_ >= kMaxCapacity) {
      Debug::LogError("navigation crowd: full at " + std::to_string(kMaxCapacity) + " agents");
      return false;
    }
    // Doubles the room up to the limit: 100 becomes 200, 40000 becomes 65535. This slot still has
    // crowdIndex -1, so Rebuild does not add it and the retry below does.
    Rebuild(std::min(capacity_ * 2, kMaxCapacity), false);
    index = crowd_->addAgent(Floats(placed), &params);
    if (index < 0) return false;
  }
  slot.crowdIndex = index;
  slot.position = placed;
  slotOfCrowdIndex_[static_cast<size_t>(index)] = static_cast<int>(slotIndex);
  // Resumes an unfinished route, which is how destinations survive a rebuild, a warp or being
  // disabled.
  if (slot.hasDestination && !slot.stopped && !slot.arrived) RequestMove(slot);
  return true;
}

void NavCrowd::LeaveCrowd(Slot& slot) {
  const dtCrowdAgent* agent = AgentOf(slot);
  if (!agent) return;
  // The position has to be saved before removal, since position() reads the slot from then on.
  slot.position = ToVector(agent->npos);
  crowd_->removeAgent(slot.crowdIndex);
  slotOfCrowdIndex_[static_cast<size_t>(slot.crowdIndex)] = -1;
  slot.crowdIndex = -1;
}

// Needs a slot inside the crowd and a destinationRef from the current mesh. The route is found
// during later updates, so pathPending can be true after this.
void NavCrowd::RequestMove(Slot& slot) {
  crowd_->requestMoveTarget(slot.crowdIndex, slot.destinationRef, Floats(slot.destination));
  slot.arrived = false;
  ++moveRequests_;
}

NavAgentId NavCrowd::AddAgent(Vector3 position, const NavAgentParams& params) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The generation must survive the reset, or ids of the slot's earlier agent would match again.
  uint32_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.alive = true;
  slot.params = params;
  slot.position = position;
  ++agentCount_;
  // Failure is tolerated: with no mesh nearby the agent still gets a valid id and waits outside
  // the crowd until a warp, re-enabling or a new mesh places it.
  EnterCrowd(index);
  return {index, generation};
}

void NavCrowd::RemoveAgent(NavAgentId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  LeaveCrowd(*slot);
  slot->alive = false;
  // Makes every outstanding copy of this id stale before the slot can be reused.
  ++slot->generation;
  freeSlots_.push_back(id.slot);
  --agentCount_;
}

bool NavCrowd::SetDestination(NavAgentId id, Vector3 target) {
  Slot* slot = Find(id);
  if (!slot || slot->crowdIndex < 0) return false;
  // Characters ask every step; DetourCrowd would replan on each ask.
  float tolerance = kDestinationTolerance;
  // Compares with the point asked for, not the snapped one, because a target off the mesh may snap
  // far away and would otherwise replan on every call. A repeated request also leaves an arrived
  // agent at rest.
  if (slot->hasDestination && (target - slot->requested).sqrMagnitude() <= tolerance * tolerance) return true;
  Vector3 snapped;
  dtPolyRef ref = 0;
  mesh_->detourQuery().findNearestPoly(Floats(target), Floats(kDestinationExtents), &mesh_->filter(), &ref, &snapped.x);
  // With no mesh near the target, the previous destination stays in force.
  if (!ref) return false;
  slot->requested = target;
  slot->destination = snapped;
  slot->destinationRef = ref;
  slot->hasDestination = true;
  slot->arrived = false;
  // A stopped agent just stores the destination; SetStopped(false) requests the route.
  if (!slot->stopped) RequestMove(*slot);
  return true;
}

Vector3 NavCrowd::destination(NavAgentId id) const {
  const Slot* slot = Find(id);
  if (!slot) return Vector3::zero();
  return slot->hasDestination ? slot->destination : position(id);
}

bool NavCrowd::hasDestination(NavAgentId id) const {
  const Slot* slot = Find(id);
  return slot && slot->hasDestination;
}

// True while Detour is still working on the route; false for agents outside the crowd.
bool NavCrowd::pathPending(NavAgentId id) const {
  const Slot* slot = Find(id);
  const dtCrowdAgent* agent = slot ? AgentOf(*slot) : nullptr;
  if (!agent) return false;
  return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavCrowd::SetStopped(NavAgentId id, bool stopped) {
  Slot* slot = Find(id);
  if (!slot || slot->stopped == stopped) return;
  slot->stopped = stopped;
  // Outside the crowd the flag alone is kept, and EnterCrowd honours it later.
  if (slot->crowdIndex < 0) return;
  // Without a target DetourCrowd brakes at the agent's acceleration and holds it there.
  if (stopped)
    crowd_->resetMoveTarget(slot->crowdIndex);
  else if (slot->hasDestination && !slot->arrived)
    RequestMove(*slot);
}

bool NavCrowd::isStopped(NavAgentId id) const {
  const Slot* slot = Find(id);
  return slot && slot->stopped;
}

NavAgentParams NavCrowd::params(NavAgentId id) const {
  const Slot* slot = Find(id);
  return slot ? slot->params : NavAgentParams{};
}

void NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
  Slot* slot = Find(id);
  if (!slot) return;
  // The slot's copy is needed as well as Detour's: CheckArrivals reads stoppingDistance from it
  // and EnterCrowd rebuilds the agent from it.
  slot->params = params;
  if (slot->crowdIndex < 0) return;
  dtCrowdAgentParams detour = ToDetour(params);
  crowd_->updateAgentParameters(slot->crowdIndex, &detour);
}

// Leaves and re-enters the crowd, so speed is lost but the destination is kept and routed to from
// the new place. Returns whether there is mesh near enough; a disabled agent is merely moved and
// checked.
bool NavCrowd::Warp(NavAgentId id, Vector3 position) {
  Slot* slot = Find(id);
  if (!slot) return false;
  LeaveCrowd(*slot);
  // Must follow LeaveCrowd, which overwrites the position with the old one.
  slot->position = position;
  slot->arrived = false;
  if (slot->enabled) return EnterCrowd(id.slot);
  NavMeshHit hit;
  return mesh_->SamplePosition(position, NavMesh::kNearExtents.y, hit);
}

void NavCrowd::SetEnabled(NavAgentId id, bool enabled) {
  Slot* slot = Find(id);
  if (!slot || slot->enabled == enabled) return;
  slot->enabled = enabled;
  if (enabled)
    EnterCrowd(id.slot);
  else
    LeaveCrowd(*slot);
}

bool NavCrowd::isEnabled(NavAgentId id) const {
  const Slot* slot = Find(id);
  return slot && slot->enabled;
}

// Inside the crowd Detour holds the live position; the slot's copy serves while the agent is
// outside.
Vector3 NavCrowd::position(NavAgentId id) const {
  const Slot* slot = Find(id);
  if (!slot) return Vector3::zero();
  const dtCrowdAgent* agent = AgentOf(*slot);
  return agent ? ToVector(agent->npos) : slot->position;
}

Vector3 NavCrowd::velocity(NavAgentId id) const {
  const Slot* slot = Find(id);
  const dtCrowdAgent* agent = slot ? AgentOf(*slot) : nullptr;
  return agent ? ToVector(agent->vel) : Vector3::zero();
}

bool NavCrowd::isOnNavMesh(NavAgentId id) const {
  const Slot* slot = Find(id);
  const dtCrowdAgent* agent = slot ? AgentOf(*slot) : nullptr;
  return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

// Measures along the corridor's corners, for a slot that is inside the crowd.
float NavCrowd::RouteDistance(const Slot& slot) const {
  dtCrowdAgent* agent = crowd_->getEditableAgent(slot.crowdIndex);
  float corners[kRouteCorners * 3];
  unsigned char flags[kRouteCorners];
  dtPolyRef polys[kRouteCorners];
  int count =
      agent->corridor.findCorners(corners, flags, polys, kRouteCorners, &mesh_->detourQuery(), crowd_->getFilter(0));
  Vector3 from = ToVector(agent->npos);
  // No corners remain when the agent is practically at the end of its corridor.
  if (count == 0) return Vector3::Distance(from, ToVector(agent->corridor.getTarget()));
  float distance = CornerDistance(from, corners, count);
  // Beyond the corners looked at, the rest of the route is at least a straight line.
  if (!(flags[count - 1] & DT_STRAIGHTPATH_END))
    distance += Vector3::Distance(ToVector(corners + (count - 1) * 3), ToVector(agent->corridor.getTarget()));
  return distance;
}

// Returns 0 without a destination and infinity while the length is unknown, so compare with a
// threshold only after checking hasDestination.
float NavCrowd::remainingDistance(NavAgentId id) const {
  const Slot* slot = Find(id);
  if (!slot || !slot->hasDestination) return 0.0f;
  const dtCrowdAgent* agent = AgentOf(*slot);
  if (!agent) return Mathf::Infinity;
  Vector3 here = ToVector(agent->npos);
  // Arrival cleared Detour's target, so the gap to the destination is measured directly.
  if (slot->arrived) return Vector3::Distance(here, slot->destination);
  switch (agent->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: return RouteDistance(*slot);
    case DT_CROWDAGENT_TARGET_NONE: {
      // Stopped: the route kept from before still ends at the destination, unless it was
      // never found; then the straight line is the best known.
      Vector3 end = ToVector(agent->corridor.getTarget());
      if (Vector3::Distance(end, slot->destination) <= kDestinationTolerance) return RouteDistance(*slot);
      return Vector3::Distance(here, slot->destination);
    }
    default: return Mathf::Infinity;
  }
}

// Marks agents that came within their stopping distance and sends displaced ones back. Walks
// Detour's indices and maps each to its slot through slotOfCrowdIndex_.
void NavCrowd::CheckArrivals() {
  for (size_t i = 0; i < slotOfCrowdIndex_.size(); ++i) {
    int slotIndex = slotOfCrowdIndex_[i];
    if (slotIndex < 0) continue;
    Slot& slot = slots_[static_cast<size_t>(slotIndex)];
    if (!slot.hasDestination || slot.stopped) continue;
    const dtCrowdAgent* agent = crowd_->getAgent(static_cast<int>(i));
    Vector3 here = ToVector(agent->npos);
    if (slot.arrived) {
      // Pushed off its resting place by others: walk back.
      if (Vector3::Distance(here, slot.arrivedAt) > std::max(0.5f, slot.params.radius)) RequestMove(slot);
      continue;
    }
    float stopping = slot.params.stoppingDistance;
    // A stopping distance of 0 skips this test, so such an agent is never marked as arrived and
    // keeps its Detour target.
    if (stopping <= 0.0f || agent->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
    // The agent holds just its next few corners; their summed length is the whole remainder only
    // if the last one is the route's end.
    bool endInSight = agent->ncorners == 0 || (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!endInSight) continue;
    float left = agent->ncorners == 0 ? Vector3::Distance(here, ToVector(agent->corridor.getTarget()))
                                      : CornerDistance(here, agent->cornerVerts, agent->ncorners);
    if (left > stopping) continue;
    // Clearing the target makes Detour brake. With a stopping distance of 2 and corners 1.8 long
    // in total, this happens now.
    crowd_->resetMoveTarget(static_cast<int>(i));
    slot.arrived = true;
    slot.arrivedAt = here;
  }
}

void NavCrowd::Update(float deltaTime) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(deltaTime > 0.0f)) return;
  crowd_->update(deltaTime, nullptr);
  // Runs after the update so that it sees this step's positions and corners.
  CheckArrivals();
}

// Destinations must be refreshed before Rebuild, because EnterCrowd requests routes with
// destinationRef and polygon refs from the old mesh do not apply to the new one. Arrived agents
// are routed again too.
void NavCrowd::SetNavMesh(NavMesh& mesh) {
  mesh_ = &mesh;
  // Destinations are looked up again on the new mesh; those with nothing near are dropped.
  for (Slot& slot : slots_) {
    if (!slot.alive || !slot.hasDestination) continue;
    // Starts from the point originally requested, so snapping to the old mesh does not shift the
    // result.
    mesh_->detourQuery().findNearestPoly(Floats(slot.requested), Floats(kDestinationExtents), &mesh_->filter(),
                                         &slot.destinationRef, &slot.destination.x);
    slot.hasDestination = slot.destinationRef != 0;
    slot.arrived = false;
  }
  Rebuild(capacity_, true);
}

}  // namespace gc
