/*
 * Keeps game objects and the physics server in step. Components register here; Attach and Detach
 * place or withdraw their shapes, and FindHost decides which rigidbody carries a collider. Step
 * pushes moved transforms into the server, simulates and writes poses back, while Interpolate
 * smooths poses between steps; both compare a transform's change count with the one last recorded
 * to tell the game's writes from their own. Server events gather in a queue through Flush and
 * reach scripts in DispatchEvents, or at once when the component being removed is dying.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace gc {

namespace {

Pose PoseOf(const Transform* t) { return {t->position(), t->rotation()}; }

// Where a point and rotation given in `from`'s frame sit in the body frame `to`.
void IntoFrame(const Transform* from, const Pose& to, Vector3& point, Quaternion& rotation) {
  // Offsets turn into the body's axes, with no scale applied: a body at (0, 2, 0), an object at
  // (1, 2, 0) and point (0, 0.5, 0), all unrotated, give (1, 0.5, 0).
  Quaternion back = Quaternion::Inverse(to.rotation);
  point = back * (from->position() + from->rotation() * point - to.position);
  rotation = back * from->rotation() * rotation;
}

bool Dying(const Component* c) { return c->isDestroyRequested() || c->gameObject()->isDestroyRequested(); }

}  // namespace

// A layers file that fails to load is logged and the error rethrown before any system is added, so
// a failed construction leaves no callback to a dead object in the loop.
PhysicsScene::PhysicsScene(World& world) : world_(world) {
  std::string path = Content::Path("physics/layers.json");
  try {
    server_.SetLayers(LayerMatrix::LoadFile(path));
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Physics: ") + e.what());
    throw;
  }
  systems_[0] = world.AddSystem(LoopPhase::Physics, 0, "physics", [this] { Step(); });
  systems_[1] = world.AddSystem(LoopPhase::PhysicsEvents, 0, "physics events", [this] { DispatchEvents(); });
  systems_[2] = world.AddSystem(LoopPhase::PreUpdate, 0, "physics interpolation", [this] { Interpolate(); });
  particleSlot_ = &world.Service<ParticleCollidersSlot>();
  particleSlot_->colliders = &particleColliders_;
}

PhysicsScene::~PhysicsScene() {
  for (int id : systems_) world_.RemoveSystem(id);
  particleSlot_->colliders = nullptr;
}

PhysicsScene& PhysicsScene::Of() { return World::current().Service<PhysicsScene>(); }

PhysicsScene* PhysicsScene::Find() {
  World* w = World::currentOrNull();
  return w ? w->FindService<PhysicsScene>() : nullptr;
}

// --- bodies

void PhysicsScene::AddRigidbody(Rigidbody* rb) {
  if (rb->body_) return;
  BodyDesc d = rb->desc_;
  d.name = rb->gameObject()->path();
  d.pose = PoseOf(rb->transform());
  rb->body_ = server_.CreateBody(d);
  if (rb->comSet_) server_.SetCenterOfMass(rb->body_, rb->com_);
  server_.SetVelocity(rb->body_, rb->pendingVelocity_);
  server_.SetAngularVelocity(rb->body_, rb->pendingAngularVelocity_);
  if (!rb->detectCollisions_) server_.SetBodyEnabled(rb->body_, false);
  // Marks the present pose as known, or the next Step would read it as a game write and send it to
  // the body again.
  rb->writtenChange_ = rb->transform()->changeCount();
  bodies_.push_back(rb);
  // Colliders below that were static or on a body further up now ride on this one.
  for (Collider* c : rb->GetComponentsInChildren<Collider>(true)) {
    auto it = colliders_.find(c->physicsId_);
    if (it == colliders_.end() || FindHost(c) != rb) continue;
    Detach(it->second);
    Attach(it->second);
  }
  Flush(false);
}

// The order matters: carried shapes come off before their body is destroyed, velocities are read
// while it still exists, and body_ is cleared before Attach so that FindHost passes this rigidbody
// over.
void PhysicsScene::RemoveRigidbody(Rigidbody* rb) {
  if (!rb->body_) return;
  std::vector<uint64_t> carried;
  // A standalone collider's static body is also its host, so staticBody tells the two cases apart.
  for (auto& [id, e] : colliders_)
    if (e.host == rb->body_ && !e.staticBody) carried.push_back(id);
  for (uint64_t id : carried) Detach(colliders_[id]);
  rb->pendingVelocity_ = server_.velocity(rb->body_);
  rb->pendingAngularVelocity_ = server_.angularVelocity(rb->body_);
  server_.DestroyBody(rb->body_);
  rb->body_ = {};
  std::erase_if(bodies_, [rb](const Ref<Rigidbody>& r) { return !r || r.get() == rb; });
  // Its colliders fall to the next body up, or stand alone as static ones.
  for (uint64_t id : carried) Attach(colliders_[id]);
  // A dying object's exit events go out now, since its references may be empty by the regular
  // dispatch.
  Flush(Dying(rb));
}

// Walks from the collider's own object to the root and takes the first rigidbody that has a server
// body; one without is passed over.
Rigidbody* PhysicsScene::FindHost(const Collider* c) const {
  for (GameObject* go = c->gameObject(); go; go = go->parentObject())
    for (Rigidbody* rb : go->GetComponents<Rigidbody>())
      if (rb->body_) return rb;
  return nullptr;
}

Rigidbody* PhysicsScene::HostOf(const Collider* c) const {
  return colliders_.count(c->physicsId_) ? FindHost(c) : nullptr;
}

// --- colliders

void PhysicsScene::AddCollider(Collider* c) {
  // The id is given once and kept when the collider is removed and added again, so shapes and
  // events can name it by number. Counting starts at 1, which leaves 0 for none.
  if (!c->physicsId_) c->physicsId_ = nextId_++;
  known_[c->physicsId_] = c;
  Entry& e = colliders_[c->physicsId_];
  e.collider = c;
  Attach(e);
  Flush(false);
}

// The known_ entry stays behind so that exit events can still find the collider; DispatchEvents
// clears it once the component is gone.
void PhysicsScene::RemoveCollider(Collider* c) {
  auto it = colliders_.find(c->physicsId_);
  if (it == colliders_.end()) return;
  Detach(it->second);
  colliders_.erase(it);
  Flush(Dying(c));
}

void PhysicsScene::RefreshCollider(Collider* c) {
  auto it = colliders_.find(c->physicsId_);
  if (it == colliders_.end()) return;
  Entry& e = it->second;
  Rigidbody* host = FindHost(c);
  ShapeDesc d;
  bool primitive = c->BuildShape(d);
  // The last test is true when a host exists but the shape sits on its own static body, or when
  // there is neither host nor static body: either way the shape has to change bodies.
  if (!primitive || !e.shape || (host != nullptr) == bool(e.staticBody)) {
    Detach(e);  // meshes, wheels and shapes that change hands are placed anew
    Attach(e);
    Flush(false);
    return;
  }
  // The same shape changes in place, so its touching pairs stay (a resized trigger checks again).
  e.layer = c->gameObject()->layer();
  d.isTrigger = c->isTrigger_;
  d.layer = e.layer;
  d.userId = c->physicsId_;
  if (host) IntoFrame(c->transform(), server_.pose(host->body_), d.center, d.rotation);
  server_.SetShape(e.shape, d);
  Flush(false);
}

// Expects an entry with nothing placed, and leaves it so for an empty mesh, a wheel without a body
// or a collider that builds no shape. Layer and change count are recorded before those exits, so
// Step does not try again until something changes.
void PhysicsScene::Attach(Entry& e) {
  Collider* c = e.collider.get();
  GameObject* go = c->gameObject();
  e.layer = go->layer();
  e.change = c->transform()->changeCount();
  Rigidbody* host = FindHost(c);
  if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
    if (mesh->vertices().empty()) return;
    if (host) Debug::LogWarning("Physics: mesh collider on '" + go->path() + "' stays static; bodies take primitives");
    if (c->isTrigger_)
      Debug::LogWarning("Physics: mesh collider on '" + go->path() + "' cannot be a trigger; it collides");
    MeshPart part;
    Vector3 scale = c->transform()->lossyScale();
    for (Vector3 v : mesh->vertices()) part.vertices.push_back(Vector3::Scale(v, scale));
    // A negative index cast straight to unsigned would be a huge number; it becomes the vertex
    // count instead, one past the last valid index.
    for (int i : mesh->triangles()) part.indices.push_back(i < 0 ? uint32_t(part.vertices.size()) : uint32_t(i));
    part.layer = e.layer;
    part.userId = c->physicsId_;
    // A mesh gets a shape but neither host nor staticBody, which is why Step recognises it by its
    // type.
    e.shape = server_.AddStaticMesh(go->path(), PoseOf(c->transform()), part);
    return;
  }
  if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
    if (!host) return;  // a wheel does nothing until a body carries it
    WheelDesc d = wheel->desc_;
    Quaternion unused;
    IntoFrame(c->transform(), server_.pose(host->body_), d.center, unused);
    d.layer = e.layer;
    d.userId = c->physicsId_;
    e.wheel = wheel->wheel_ = server_.AddWheel(host->body_, d);
    e.host = host->body_;
    wheel->PushInput();
    return;
  }
  ShapeDesc d;
  if (!c->BuildShape(d)) return;
  d.isTrigger = c->isTrigger_;
  d.layer = e.layer;
  d.userId = c->physicsId_;
  if (host) {
    IntoFrame(c->transform(), server_.pose(host->body_), d.center, d.rotation);
    e.shape = server_.AddShape(host->body_, d);
    e.host = host->body_;
    return;
  }
  BodyDesc b;
  b.name = go->path();
  b.type = BodyType::Static;
  b.pose = PoseOf(c->transform());
  e.host = e.staticBody = server_.CreateBody(b);
  e.shape = server_.AddShape(e.staticBody, d);
}

// Works on a partly filled entry and empties it, ready for Attach. Destroying the static body
// takes its shape along, so RemoveShape is for shapes on a rigidbody or in the mesh. The collider
// may be gone already; the cast then gives null and the wheel's handle is left alone.
void PhysicsScene::Detach(Entry& e) {
  if (e.wheel) {
    server_.RemoveWheel(e.wheel);
    if (auto* wheel = dynamic_cast<WheelCollider*>(e.collider.get())) wheel->wheel_ = {};
  }
  if (e.staticBody)
    server_.DestroyBody(e.staticBody);
  else if (e.shape)
    server_.RemoveShape(e.shape);
  e.wheel = {};
  e.host = {};
  e.staticBody = {};
  e.shape = {};
}

AxisBox PhysicsScene::BoundsOf(const Collider* c) const {
  auto it = colliders_.find(c->physicsId_);
  return it != colliders_.end() && it->second.shape ? server_.shapeBounds(it->second.shape) : AxisBox{};
}

Collider* PhysicsScene::ById(uint64_t id) const {
  auto it = known_.find(id);
  return it != known_.end() ? it->second.get() : nullptr;
}

Collider* PhysicsScene::ColliderOf(ShapeId shape) const {
  return server_.Exists(shape) ? ById(server_.desc(shape).userId) : nullptr;
}

RaycastHit PhysicsScene::ToHit(const QueryHit& q) const {
  RaycastHit h;
  h.point = q.point;
  h.normal = q.normal;
  h.distance = q.distance;
  h.collider = ById(q.userId);
  if (h.collider) {
    h.rigidbody = FindHost(h.collider);
    h.transform = h.rigidbody ? h.rigidbody->transform() : h.collider->transform();
  }
  return h;
}

// --- the step

void PhysicsScene::Step() {
  // Game code may have moved static colliders or changed their layers since the last step.
  for (auto& [id, e] : colliders_) {
    Collider* c = e.collider.get();
    if (!c) continue;
    // Refreshing alters the entry in place without adding or erasing one, and its Flush(false)
    // runs no script, so the loop over colliders_ stays valid.
    if (c->gameObject()->layer() != e.layer) {
      RefreshCollider(c);
    } else if (c->transform()->changeCount() != e.change && (e.staticBody || dynamic_cast<MeshCollider*>(c))) {
      e.change = c->transform()->changeCount();
      if (e.staticBody)
        server_.Teleport(e.staticBody, PoseOf(c->transform()));
      else
        RefreshCollider(c);
    }
  }
  // A transform written by the game teleports a dynamic body and leads a kinematic one.
  for (const Ref<Rigidbody>& ref : bodies_) {
    Rigidbody* rb = ref.get();
    if (!rb || !rb->body_) continue;
    const Transform* t = rb->transform();
    if (t->changeCount() == rb->writtenChange_) continue;
    if (rb->isKinematic()) {
      server_.MovePosition(rb->body_, t->position());
      server_.MoveRotation(rb->body_, t->rotation());
    } else {
      server_.Teleport(rb->body_, PoseOf(t));
    }
    rb->writtenChange_ = t->changeCount();
  }
  server_.Step(Time::deltaTime());
  for (const Ref<Rigidbody>& ref : bodies_) {
    Rigidbody* rb = ref.get();
    if (!rb || !rb->body_ || !server_.IsSimulated(rb->body_)) continue;
    Transform* t = rb->transform();
    Pose p = server_.pose(rb->body_);
    if (p.position != t->position() || !(p.rotation == t->rotation()))
      t->SetPositionAndRotation(p.position, p.rotation);
    rb->writtenChange_ = t->changeCount();
  }
}

void PhysicsScene::Interpolate() {
  float fixed = Time::fixedDeltaTime();
  if (!(fixed > 0.0f)) return;
  // The difference of two clock readings in double: in float it falls to steps of whole
  // milliseconds after a few hours of play, and bodies judder between fixed steps.
  double since = Time::timeAsDouble() - Time::fixedTimeAsDouble();
  // With a fixed step of 0.02 s and 0.005 s gone since the last, alpha is 0.25. The clamp keeps a
  // late frame from going past one full step.
  float alpha = std::clamp(static_cast<float>(since / fixed), 0.0f, 1.0f);
  for (const Ref<Rigidbody>& ref : bodies_) {
    Rigidbody* rb = ref.get();
    if (!rb || !rb->body_ || rb->interpolation_ == RigidbodyInterpolation::None || rb->isKinematic()) continue;
    Transform* t = rb->transform();
    if (t->changeCount() != rb->writtenChange_) {
      // The game moved the object since physics last wrote it: that is a teleport, not a pose
      // to blend over (frames without a fixed step would otherwise undo it).
      server_.Teleport(rb->body_, PoseOf(t));
      rb->writtenChange_ = t->changeCount();
      continue;
    }
    // Interpolate blends server poses by alpha; the other mode runs ahead on velocity: at 10 m/s,
    // alpha 0.25 and 0.02 s it adds 0.05 m. Rotation is not predicted.
    Pose p = rb->interpolation_ == RigidbodyInterpolation::Interpolate
                 ? server_.InterpolatedPose(rb->body_, alpha)
                 : Pose{server_.pose(rb->body_).position + server_.velocity(rb->body_) * (alpha * fixed),
                        server_.pose(rb->body_).rotation};
    t->SetPositionAndRotation(p.position, p.rotation);
    // The smoothed pose is for show: with the count recorded, Step does not send it back to the
    // body.
    rb->writtenChange_ = t->changeCount();
  }
}

// --- events

void PhysicsScene::DispatchEvents() {
  Flush(true);
  // Comes after delivery, because the events just sent may have named these colliders. An entry
  // goes when its component is dead and it is no longer registered.
  std::erase_if(known_, [this](const auto& kv) { return !kv.second && !colliders_.count(kv.first); });
}

void PhysicsScene::Flush(bool deliver) {
  for (ContactEvent& e : server_.TakeEvents()) queue_.push_back(e);
  if (!deliver || dispatching_) return;  // a dispatch under way picks them up
  dispatching_ = true;
  // Handlers may add or remove components, which puts more events in this queue. Each event is
  // therefore copied and popped before Deliver, and the server is asked again after it.
  while (!queue_.empty()) {
    ContactEvent e = queue_.front();
    queue_.pop_front();
    Deliver(e);
    for (ContactEvent& more : server_.TakeEvents()) queue_.push_back(more);
  }
  dispatching_ = false;
}

// Side A hears first, then B. The first side's scripts may destroy either collider, so both are
// checked again before the second.
void PhysicsScene::Deliver(const ContactEvent& e) {
  Collider* a = ById(e.userA);
  Collider* b = ById(e.userB);
  if (!a || !b) return;
  Ref<Collider> keepB(b);
  DeliverSide(e, a, b, true);
  if (keepB && ById(e.userA)) DeliverSide(e, b, a, false);
}

// Tells the scripts on the collider's own object and, if different, on the object of the rigidbody
// above it. A dying self hears nothing, though the other side still may.
void PhysicsScene::DeliverSide(const ContactEvent& e, Collider* self, Collider* other, bool selfIsA) {
  if (Dying(self)) return;
  Ref<Collider> selfRef(self), otherRef(other);
  Rigidbody* selfBody = self->GetComponentInParent<Rigidbody>();
  GameObject* targets[2] = {
      self->gameObject(), selfBody && selfBody->gameObject() != self->gameObject() ? selfBody->gameObject() : nullptr};
  Collision collision;
  if (!e.trigger) {
    collision.collider = other;
    collision.rigidbody = other->GetComponentInParent<Rigidbody>();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
    collision.transform = collision.gameObject->transform();
    // The event holds A's velocity minus B's, and normals that point toward A. Flipping both for B
    // gives each side its own view: A at 3 and B at 1 yield 2 for A and -2 for B.
    collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
    for (int i = 0; i < e.contactCount; ++i) {
      const PhysicsContact& p = e.contacts[i];
      collision.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, self, other});
    }
  }
  for (GameObject* target : targets) {
    if (!target) continue;
    Ref<GameObject> targetRef(target);
    // A snapshot of references, since a handler may add or destroy scripts while the loop runs.
    std::vector<Ref<Script>> scripts;
    for (Script* s : target->GetComponents<Script>()) scripts.emplace_back(s);
    for (const Ref<Script>& ref : scripts) {
      // Any notice may destroy or deactivate anything: look again before each one.
      Script* s = ref.get();
      if (!s || !targetRef || !selfRef || !otherRef) break;
      if (!target->activeInHierarchy() || target->isDestroyRequested()) break;
      switch (e.type) {
        case ContactEventType::Enter:
          if (e.trigger)
            s->SafeCall("OnTriggerEnter", [&] { s->OnTriggerEnter(other); });
          else
            s->SafeCall("OnCollisionEnter", [&] { s->OnCollisionEnter(collision); });
          break;
        case ContactEventType::Stay:
          if (e.trigger)
            s->SafeCall("OnTriggerStay", [&] { s->OnTriggerStay(other); });
          else
            s->SafeCall("OnCollisionStay", [&] { s->OnCollisionStay(collision); });
          break;
        case ContactEventType::Exit:
          if (e.trigger)
            s->SafeCall("OnTriggerExit", [&] { s->OnTriggerExit(other); });
          else
            s->SafeCall("OnCollisionExit", [&] { s->OnCollisionExit(collision); });
          break;
      }
    }
  }
}

}  // namespace gc
