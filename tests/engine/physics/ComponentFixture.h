/*
 * Gives component-level physics tests a world with a floor and balls, and turns contact callbacks
 * into lines of text. Record attaches a recorder to an object and hands it the fixture's log; from
 * then on the physics callbacks append to that log, and Count looks lines up by their exact text.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// Writes every physics notice it gets as "Owner:Hook:Other". The log is shared, so notices
// sent while the world is torn down (after the fixture's own members) still have somewhere to go.
class EventRecorder : public Script {
 public:
  std::shared_ptr<std::vector<std::string>> log;
  std::function<void(Collider*)> onTriggerEnter;
  void OnTriggerEnter(Collider* other) override {
    Note("TriggerEnter", other->gameObject());
    // Runs after the line is written, so whatever a test does here finds the notice already
    // logged.
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other->gameObject()); }
  void OnCollisionEnter(const Collision& c) override {
    Note("CollisionEnter", c.gameObject);
    lastCollision = c;
  }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject); }
  Collision lastCollision;

 private:
  void Note(const char* hook, GameObject* other) {
    // Nothing is written before Record has set the log, which happens only after AddComponent
    // returns.
    if (log) log->push_back(gameObject()->name() + ":" + hook + ":" + other->name());
  }
};

class PhysicsComponents : public TestWorld {
 protected:
  GameObject* Ground() {
    GameObject* g = Create("Ground");
    // Half the 1 m thickness down, so the floor's top is at y = 0.
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    return g;
  }
  GameObject* Ball(const std::string& name, Vector3 at, float radius = 0.5f) {
    GameObject* b = Create(name);
    b->transform()->SetPosition(at);
    b->AddComponent<SphereCollider>()->SetRadius(radius);
    b->AddComponent<Rigidbody>();
    return b;
  }
  EventRecorder* Record(GameObject* go) {
    auto* r = go->AddComponent<EventRecorder>();
    r->log = logShared;
    return r;
  }
  int Count(const std::string& line) const { return int(std::count(log.begin(), log.end(), line)); }

  std::shared_ptr<std::vector<std::string>> logShared = std::make_shared<std::vector<std::string>>();
  // Must stay declared after logShared: members are initialised in that order, and this reference
  // binds to the vector it points to.
  std::vector<std::string>& log = *logShared;
};

}  // namespace gc::test
