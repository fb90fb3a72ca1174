#pragma once
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsParticleColliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace gc {

class Collider;
class Rigidbody;

// The physics of one world: the server under the components, the sync of transforms and
// bodies around each step, and the delivery of collision and trigger events to scripts.
class PhysicsScene : public WorldService {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene() override;

  // The current world's physics (made on first use) or null when it has none yet.
  static PhysicsScene& Of();
  static PhysicsScene* Find();

  PhysicsWorld& server() { return server_; }
  const PhysicsWorld& server() const { return server_; }

  // --- called by the components
  void AddRigidbody(Rigidbody* body);
  void RemoveRigidbody(Rigidbody* body);
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void RefreshCollider(Collider* collider);  // its shape, trigger flag or layer changed
  Rigidbody* HostOf(const Collider* collider) const;
  AxisBox BoundsOf(const Collider* collider) const;
  Collider* ColliderOf(ShapeId shape) const;
  RaycastHit ToHit(const QueryHit& hit) const;

  // --- the loop's parts
  void Step();            // transforms into bodies, one step, poses back into transforms
  void DispatchEvents();  // this step's enters, stays and exits to the scripts
  void Interpolate();     // smoothed poses of interpolating bodies for this frame

 private:
  struct Entry {
    Ref<Collider> collider;
    BodyId host;        // the body that carries the shape or wheel
    BodyId staticBody;  // the collider's own body when no rigidbody carries it
    ShapeId shape;
    WheelId wheel;
    int layer = 0;
    unsigned change = 0;  // the transform's change count when the shape was placed
  };
  Rigidbody* FindHost(const Collider* collider) const;
  void Attach(Entry& e);
  void Detach(Entry& e);
  // Pulls the server's events into the queue and, unless told to wait, delivers them.
  void Flush(bool deliver);
  void Deliver(const ContactEvent& e);
  void DeliverSide(const ContactEvent& e, Collider* self, Collider* other, bool selfIsA);
  Collider* ById(uint64_t id) const;

  World& world_;
  PhysicsWorld server_;
  std::map<uint64_t, Entry> colliders_;                // the live ones, by id
  std::unordered_map<uint64_t, Ref<Collider>> known_;  // every collider an event may name
  std::vector<Ref<Rigidbody>> bodies_;
  std::deque<ContactEvent> queue_;
  bool dispatching_ = false;
  uint64_t nextId_ = 1;
  int systems_[3] = {};
  PhysicsParticleColliders particleColliders_{*this};
  ParticleCollidersSlot* particleSlot_ = nullptr;  // made before this scene, so it outlives it
};

}  // namespace gc
