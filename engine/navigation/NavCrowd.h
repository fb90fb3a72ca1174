#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavAgentId.h"
#include "engine/navigation/NavAgentParams.h"
#include "engine/navigation/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace gc {

// The walkers of one navigation mesh, steered together by DetourCrowd. Every call on an id
// that is gone, disabled or off the mesh is harmless: setters do nothing, queries answer
// from the agent's last known state.
class NavCrowd {
 public:
  // A destination this close to the last one asked for is taken as the same request.
  static constexpr float kDestinationTolerance = 0.1f;
  // How far around a destination the mesh is searched for the point to walk to.
  static constexpr Vector3 kDestinationExtents{4.0f, 8.0f, 4.0f};

  // The crowd starts with room for initialCapacity agents and grows as they are added.
  explicit NavCrowd(NavMesh& mesh, int initialCapacity = 64);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // Places the agent at the mesh point nearest to position; an agent too far from the mesh
  // is kept but stays off it until warped onto it.
  NavAgentId AddAgent(Vector3 position, const NavAgentParams& params = {});
  void RemoveAgent(NavAgentId id);
  bool Contains(NavAgentId id) const { return Find(id) != nullptr; }
  int agentCount() const { return agentCount_; }
  int capacity() const { return capacity_; }

  // Heads for the mesh point nearest to target. False when the agent is disabled or off the
  // mesh, or nothing walkable is near target. A stopped agent keeps the destination for
  // when it resumes.
  bool SetDestination(NavAgentId id, Vector3 target);
  // The point on the mesh being walked to; the agent's position when there is none.
  Vector3 destination(NavAgentId id) const;
  bool hasDestination(NavAgentId id) const;
  // True while the route is still being searched.
  bool pathPending(NavAgentId id) const;

  void SetStopped(NavAgentId id, bool stopped);
  bool isStopped(NavAgentId id) const;
  NavAgentParams params(NavAgentId id) const;
  // Takes effect on the next update, keeping the route.
  void SetParams(NavAgentId id, const NavAgentParams& params);
  // Moves the agent to the mesh point nearest to position at once, keeping its destination.
  // False when nothing walkable is near.
  bool Warp(NavAgentId id, Vector3 position);
  // A disabled agent neither moves nor blocks others; enabling puts it back where it was
  // (or where it was warped to meanwhile).
  void SetEnabled(NavAgentId id, bool enabled);
  bool isEnabled(NavAgentId id) const;

  Vector3 position(NavAgentId id) const;
  Vector3 velocity(NavAgentId id) const;
  // Along the route to the destination; 0 without one, infinity while unknown.
  float remainingDistance(NavAgentId id) const;
  bool isOnNavMesh(NavAgentId id) const;

  void Update(float deltaTime);
  // Moves every agent over to another mesh, each kept at its position when the new mesh
  // is near there.
  void SetNavMesh(NavMesh& mesh);
  NavMesh& navMesh() const { return *mesh_; }

  // Route requests handed to DetourCrowd so far: repeated destinations must not add any.
  int64_t moveRequestCount() const { return moveRequests_; }

 private:
  struct Slot {
    uint32_t generation = 0;
    bool alive = false;
    bool enabled = true;
    bool stopped = false;
    bool hasDestination = false;
    bool arrived = false;  // within stopping distance and resting there
    int crowdIndex = -1;   // -1 while disabled or off the mesh
    NavAgentParams params;
    Vector3 position;  // where the agent is while outside the crowd
    Vector3 requested;
    Vector3 destination;
    unsigned int destinationRef = 0;
    Vector3 arrivedAt;
  };

  Slot* Find(NavAgentId id);
  const Slot* Find(NavAgentId id) const;
  const dtCrowdAgent* AgentOf(const Slot& slot) const;
  bool EnterCrowd(uint32_t slotIndex);
  void LeaveCrowd(Slot& slot);
  void RequestMove(Slot& slot);
  // A fresh DetourCrowd; the agents that were in the old one (or, when placeEveryEnabled,
  // every enabled agent) are placed in it again.
  void Rebuild(int capacity, bool placeEveryEnabled);
  void CheckArrivals();
  float RouteDistance(const Slot& slot) const;

  NavMesh* mesh_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  int capacity_ = 0;
  int agentCount_ = 0;
  int64_t moveRequests_ = 0;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<int> slotOfCrowdIndex_;
};

}  // namespace gc
