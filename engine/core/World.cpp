/*
 * Holds the game objects of a running world and drives their lifecycle: creation, waking,
 * per-frame script hooks, ordered systems and destruction. Hooks may create, move or destroy
 * objects at nearly any point, so loops index into lists that can grow, removed entries become
 * null until a later compaction, and weak Refs are checked again after hooks. Destruction runs the
 * hooks first, then clears handles, and frees memory only when the outermost destroy pass ends.
 * Scenes are integer handles stored on each object.
 */
#include "engine/core/World.h"

#include "engine/core/ClassValues.h"
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Script.h"

namespace gc {
namespace {
// Worlds nest: each remembers the one before it in previous_ and puts it back when destroyed, so
// they must be destroyed in reverse order of creation.
World* currentWorld = nullptr;

// Lists the object itself first and parents before their children.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>(clock_)), previous_(currentWorld) {
  ClassValues::ResetAll();
  currentWorld = this;
}

World::~World() {
  tearingDown_ = true;
  // Every object goes first (their OnDestroy may still use services), then the services.
  {
    // Held across the whole loop so that no object is freed until every root is done. Children go
    // with their roots, and the size is read each turn because hooks may create objects.
    DestroyPass pass(*this);
    for (size_t i = 0; i < objects_.size(); ++i)
      if (GameObject* go = objects_[i]; go && !go->transform()->parent()) DestroyObjectNow(go);
  }
  // Dropped after the objects, whose InternalDestroy still calls into the scheduler.
  routines_.reset();
  // Services go in the reverse of their recorded order, while this world is still the current one.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  currentWorld = previous_;
}

World& World::current() {
  if (!currentWorld) throw std::logic_error("no engine world exists");
  return *currentWorld;
}

World* World::currentOrNull() { return currentWorld; }

// ---------------------------------------------------------------------------------------------
// Objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto* go = new GameObject();
  go->name_ = std::move(name);
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));
  // Zero means no scene is being built, and the object joins the active scene. A parent given
  // below overrides this choice.
  go->sceneHandle_ = buildingScene_ ? buildingScene_ : activeScene_;
  // An object made while its scene unloads is set aside under no scene; DestroySceneNow destroys
  // it at the end unless it was moved elsewhere by then.
  if (unloadingScene_ && go->sceneHandle_ == unloadingScene_) go->sceneHandle_ = kNoScene;
  go->isTemplate_ = go->sceneHandle_ == kTemplateScene;
  go->worldIndex_ = objects_.size();
  objects_.push_back(go);
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->sceneHandle_ = parent->gameObject()->sceneHandle_;
    go->isTemplate_ = parent->gameObject()->isTemplate_;
    // Made under a dying object: it dies with it unless a hook moves it out.
    if (parent->gameObject()->teardown_ != GameObject::Teardown::None) {
      // Disabled is the state that Rescue accepts, so moving the object to a living parent can
      // still save it.
      go->teardown_ = GameObject::Teardown::Disabled;
      go->destroyRequested_ = true;
    }
  }
  go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
  // Set directly, so WakeComponent will not run Awake on the transform.
  go->transform_->awoken_ = true;
  return go;
}

void World::RequestDestroy(Object* object, float delay) {
  if (delay > 0.0f) {
    // Due in game time. The Ref does not keep the object alive: if it goes earlier, the entry is
    // skipped when it fires.
    delayedDestroys_.push_back({clock_.time + delay, Ref<Object>(object)});
    return;
  }
  // A dying object is queued even so: should a hook move it out and save it, it still goes.
  auto* go = dynamic_cast<GameObject*>(object);
  bool dying = go && go->teardown_ != GameObject::Teardown::None;
  // Drops repeated requests. Teardown sets this flag too, which is why dying objects are let
  // through.
  if (object->destroyRequested_ && !dying) return;
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object); go && go->teardown_ != GameObject::Teardown::None) {
    RequestDestroy(go, 0.0f);
    return;
  }
  DestroyPass pass(*this);
  DestroyNow(object);
}

// Passes nest. Only the outermost one frees memory, so pointers held by hooks further up the call
// stack stay valid.
World::DestroyPass::DestroyPass(World& world) : world_(world) { ++world_.destroyDepth_; }

World::DestroyPass::~DestroyPass() {
  if (--world_.destroyDepth_ > 0) return;
  // The lists move into locals that are freed at the end of each turn; whatever those destructors
  // add is picked up by the next turn.
  while (!world_.graveyard_.empty() || !world_.componentGraveyard_.empty()) {
    auto objects = std::move(world_.graveyard_);
    auto components = std::move(world_.componentGraveyard_);
    world_.graveyard_.clear();
    world_.componentGraveyard_.clear();
  }
}

void World::ProcessDestroyQueue() {
  {
    DestroyPass pass(*this);
    double now = clock_.time;
    if (!delayedDestroys_.empty()) {
      // Moves due entries to the back, keeping request order. The small tolerance lets an entry
      // for 2.0 fire at 1.99999995.
      auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                       [now](const PendingDestroy& p) { return p.time > now + 1e-7; });
      std::vector<PendingDestroy> fire(due, delayedDestroys_.end());
      delayedDestroys_.erase(due, delayedDestroys_.end());
      for (auto& p : fire)
        if (Object* o = p.object.get()) RequestDestroy(o, 0.0f);
    }
    // Repeats until nothing is queued, so objects that hooks ask to destroy go in the same call.
    // Swapping lets the queue grow while the batch is walked.
    while (!destroyQueue_.empty()) {
      std::vector<Ref<Object>> batch;
      batch.swap(destroyQueue_);
      for (auto& ref : batch)
        if (Object* o = ref.get()) DestroyNow(o);
    }
  }
  // Waits until no pass is open, since outer loops index into objects_. With 70 empty slots, a
  // list of 130 is compacted and one of 200 is not.
  if (destroyDepth_ == 0 && freeObjectSlots_ > 64 && freeObjectSlots_ * 2 > objects_.size()) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    freeObjectSlots_ = 0;
  }
}

void World::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Debug::LogError("cannot destroy the Transform of \"" + c->gameObject()->path() +
                      "\"; destroy the object instead");
      // Cleared because the transform lives on and would otherwise stay marked as about to be
      // destroyed.
      c->destroyRequested_ = false;
      return;
    }
    DestroyComponentNow(c);
  }
}

// Hooks run over the hierarchy as the hooks themselves leave it: first OnDisable (and routines
// stop) for the object and everything under it, then OnDestroy, parents before children. A child
// a hook moves to a living parent before its own OnDestroy lives on (Rescue); objects made or
// moved under a dying one during the hooks die with it.
void World::DestroyObjectNow(GameObject* go) {
  if (go->teardown_ != GameObject::Teardown::None) return;  // its own destruction finishes it
  DestroyPass pass(*this);
  bool live = IsLive(go);
  Ref<GameObject> root(go);
  std::vector<Ref<GameObject>> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back().get();
    stack.pop_back();
    if (!o || o->teardown_ != GameObject::Teardown::None) continue;
    GameObject* parent = o->parentObject();
    if (o != root.get() && (!parent || parent->teardown_ == GameObject::Teardown::None)) continue;  // moved out
    DisableForTeardown(o, live);
    // Marks the one object Rescue must refuse, as its own destruction was asked for.
    o->teardownTarget_ = o == root.get();
    const auto& children = o->transform_->children_;
    // Pushed in reverse so that the first child is popped first. The list is read after the hooks
    // above, so it reflects their moves.
    for (size_t k = children.size(); k-- > 0;) stack.emplace_back(children[k]->gameObject());
  }
  std::vector<Ref<GameObject>> destroyed;
  if (root) RunDestroyHooks(go, live, destroyed);
  // What the hooks put under a destroyed object, or under one a hook moved after its OnDestroy.
  for (bool more = true; more;) {
    std::vector<Ref<GameObject>> late;
    // Collected before any hook runs, because RunDestroyHooks appends to the list being walked
    // here.
    for (const Ref<GameObject>& ref : destroyed)
      for (Transform* child : ref->transform_->children_)
        if (child->gameObject()->teardown_ != GameObject::Teardown::Destroyed) late.emplace_back(child->gameObject());
    more = !late.empty();
    for (const Ref<GameObject>& ref : late)
      if (ref && ref->teardown_ != GameObject::Teardown::Destroyed) RunDestroyHooks(ref.get(), live, destroyed);
  }
  for (const Ref<GameObject>& ref : destroyed) {
    GameObject* o = ref.get();
    // Only links to a surviving parent are cut; links inside the destroyed tree are left, as both
    // ends go together.
    if (Transform* parent = o->transform_->parent_;
        parent && parent->gameObject()->teardown_ != GameObject::Teardown::Destroyed)
      o->transform_->DetachFromParent();
  }
  for (const Ref<GameObject>& ref : destroyed) {
    GameObject* o = ref.get();
    // Cleared only once all the hooks have run, so Refs to these objects still resolve inside
    // OnDisable and OnDestroy.
    for (auto& c : o->components_) c->handle_->object = nullptr;
    o->handle_->object = nullptr;
    RemoveObjectRecord(o);
    graveyard_.emplace_back(o);
  }
}

void World::DisableForTeardown(GameObject* o, bool live) {
  o->teardown_ = GameObject::Teardown::Disabled;
  // Remembered so that Rescue can restore an earlier destroy request.
  o->requestedBeforeTeardown_ = o->destroyRequested_;
  o->destroyRequested_ = true;
  if (!live || !o->activeInHierarchy_) return;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    Deactivate(c);
    // Stops routines for disabled scripts as well; disabling a component alone leaves them
    // running.
    if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
  }
}

void World::RunDestroyHooks(GameObject* top, bool live, std::vector<Ref<GameObject>>& destroyed) {
  std::vector<Ref<GameObject>> stack{Ref<GameObject>(top)};
  while (!stack.empty()) {
    GameObject* o = stack.back().get();
    stack.pop_back();
    if (!o || o->teardown_ == GameObject::Teardown::Destroyed) continue;
    GameObject* parent = o->parentObject();
    // The top object is exempt because its own parent may well be alive.
    if (o != top && (!parent || parent->teardown_ != GameObject::Teardown::Destroyed)) continue;  // moved out
    if (o->teardown_ == GameObject::Teardown::None) DisableForTeardown(o, live);  // joined during the hooks
    // Set before the hooks, so a nested destroy request sees it and does not run them twice.
    o->teardown_ = GameObject::Teardown::Destroyed;
    destroyed.emplace_back(o);
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      // A component destroyed on its own earlier has already had its hooks.
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      c->destroyRequested_ = true;
      if (live || c->awoken_) c->InternalDestroy();
    }
    const auto& children = o->transform_->children_;
    for (size_t k = children.size(); k-- > 0;) stack.emplace_back(children[k]->gameObject());
  }
}

// Objects whose own destruction was asked for (and what is under them) are never saved.
void World::Rescue(GameObject* go) {
  std::vector<Ref<GameObject>> saved;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // A refused object is not descended into, so its children stay doomed with it.
    if (o->teardown_ != GameObject::Teardown::Disabled || o->teardownTarget_) continue;
    o->teardown_ = GameObject::Teardown::None;
    o->destroyRequested_ = o->requestedBeforeTeardown_;
    saved.emplace_back(o);
    const auto& children = o->transform_->children_;
    for (size_t k = children.size(); k-- > 0;) stack.push_back(children[k]->gameObject());
  }
  // Waking starts only after the whole subtree is restored, so hooks never see it half saved.
  // Awake does not repeat; OnEnable does, since teardown disabled the components.
  for (const Ref<GameObject>& ref : saved) {
    if (!ref || !ref->activeInHierarchy_) continue;
    for (size_t i = 0; i < ref->components_.size(); ++i) WakeComponent(ref->components_[i].get());
  }
}

void World::RemoveObjectRecord(GameObject* go) {
  if (go->worldIndex_ < objects_.size() && objects_[go->worldIndex_] == go) {
    // Nulled, not erased, so the indexes of other objects and of loops in progress stay right.
    objects_[go->worldIndex_] = nullptr;
    ++freeObjectSlots_;
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  DestroyPass pass(*this);
  GameObject* go = c->gameObject_;
  Ref<GameObject> owner(go);
  // Marked first: a hook here that destroys the object skips this component.
  c->destroyed_ = true;
  c->destroyRequested_ = true;
  Deactivate(c);
  if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
  c->InternalDestroy();
  c->handle_->object = nullptr;
  // The object took over while the hooks ran; the component stays in its list and is freed with
  // it.
  if (!owner || go->teardown_ != GameObject::Teardown::None) return;  // freed with its object
  auto& list = go->components_;
  // Searched for only now, as hooks may have added or removed components.
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // Kept until the outermost pass ends, because a method of this component may still be on the
    // call stack.
    componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::MarkDontDestroyOnLoad(GameObject* root) {
  bool ofNoScene = root->sceneHandle_ == kNoScene;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = kDontDestroyOnLoadScene;
  if (ofNoScene) WakeTree(root);  // made while a scene unloaded, and kept after all
}

void World::BeginBuildingScene(int handle) { buildingScene_ = handle; }
void World::EndBuildingScene() { buildingScene_ = 0; }
// Returns the previous handle so that a nested build can put it back.
int World::SwapBuildingScene(int handle) { return std::exchange(buildingScene_, handle); }

void World::MoveToScene(GameObject* root, int handle) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) {
    o->sceneHandle_ = handle;
    o->isTemplate_ = handle == kTemplateScene;
  }
}

void World::WakeTree(GameObject* root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) {
    if (!o->handle_->object || !o->activeInHierarchy_) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) WakeComponent(o->components_[k].get());
  }
}

void World::WakeScene(int handle) {
  // The size is read each turn, so objects that Awake adds to this scene are woken as well.
  // Components already awake and live are passed over by WakeComponent.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i];
    if (!go || go->sceneHandle_ != handle || !go->activeInHierarchy_) continue;
    for (size_t k = 0; k < go->components_.size(); ++k) WakeComponent(go->components_[k].get());
  }
}

void World::DestroySceneNow(int handle) {
  DestroyPass pass(*this);
  // Saved so that a hook may unload another scene inside this one.
  int outer = std::exchange(unloadingScene_, handle);
  // Again while hooks leave roots behind (a child moved out to the top of the scene).
  for (bool more = true; more;) {
    more = false;
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : RootObjectsOf(handle))
      if (go->teardown_ == GameObject::Teardown::None) roots.emplace_back(go);
    for (const Ref<GameObject>& root : roots) {
      // Checked again because hooks of an earlier root may have destroyed, moved or parented this
      // one.
      if (!root || root->sceneHandle_ != handle || root->transform_->parent()) continue;
      DestroyObjectNow(root.get());
      more = true;
    }
  }
  unloadingScene_ = outer;
  // A nested unload leaves the set-aside objects to the outermost one.
  if (outer) return;
  for (GameObject* orphan : RootObjectsOf(kNoScene))
    if (orphan->teardown_ == GameObject::Teardown::None) DestroyObjectNow(orphan);
}

std::vector<GameObject*> World::RootObjectsOf(int handle) const {
  std::vector<GameObject*> out;
  // Builds a separate list in creation order, so callers can destroy objects while walking it.
  for (GameObject* go : objects_)
    if (go && go->sceneHandle_ == handle && !go->transform_->parent()) out.push_back(go);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void World::WakeComponent(Component* c) {
  GameObject* go = c->gameObject_;
  if (!IsLive(go) || !go->activeInHierarchy_ || c->destroyRequested_ || go->teardown_ != GameObject::Teardown::None)
    return;
  if (!c->awoken_) {
    // Set before the hook, so waking the component again from inside Awake cannot run Awake twice.
    c->awoken_ = true;
    c->InternalAwake();
  }
  // Tested again because Awake may have deactivated the object, disabled the component or asked
  // for its destruction.
  if (go->activeInHierarchy_ && c->isEnabledSelf() && !c->live_ && !c->destroyRequested_) {
    c->live_ = true;
    c->InternalEnable();
  }
}

void World::Deactivate(Component* c) {
  // live_ pairs the hooks: OnDisable runs only after a matching enable, and once for each.
  if (!c->live_) return;
  c->live_ = false;
  c->InternalDisable();
}

void World::RefreshActivation(GameObject* root) {
  Transform* parent = root->transform_->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  std::vector<GameObject*> changed;
  // Flags change across the subtree before any hook runs, so hooks see the new state throughout.
  root->UpdateActiveInHierarchy(parentActive, changed);
  if (!IsLive(root)) return;
  for (GameObject* go : changed) {
    if (!go->handle_->object) continue;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // Read again for each component, as a hook of the previous one may have switched the object
      // back.
      if (go->activeInHierarchy_) {
        WakeComponent(c);
      } else {
        Deactivate(c);
        if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
      }
    }
  }
}

void World::OnReparented(GameObject* go) {
  Transform* parent = go->transform_->parent();
  bool parentDying = parent && parent->gameObject()->teardown_ != GameObject::Teardown::None;
  // Rescued only under a living parent or at the top; moving from one dying parent to another
  // changes nothing. Rescue comes before the refresh because WakeComponent ignores objects in
  // teardown.
  if (go->teardown_ == GameObject::Teardown::Disabled && !parentDying) Rescue(go);
  RefreshActivation(go);
}

void World::OnBehaviourEnabledChanged(Component* c) {
  GameObject* go = c->gameObject_;
  if (!IsLive(go) || !go->activeInHierarchy_) return;
  if (c->isEnabledSelf())
    WakeComponent(c);
  else
    Deactivate(c);
}

// ---------------------------------------------------------------------------------------------
// Scripts

void World::RegisterUpdatable(Script* s) {
  // SIZE_MAX means not in the list, so repeated registration is harmless.
  if (s->updateSlot_ != SIZE_MAX) return;
  s->updateSlot_ = updatables_.size();
  updatables_.push_back(s);
}

void World::UnregisterUpdatable(Script* s) {
  if (s->updateSlot_ == SIZE_MAX) return;
  // Left as a hole so that an update loop in progress keeps its place.
  updatables_[s->updateSlot_] = nullptr;
  s->updateSlot_ = SIZE_MAX;
  ++nullUpdatables_;
}

void World::CompactUpdatables() {
  // Compacts only with at least 32 holes making up a quarter of the list: 50 of 200 qualifies, 40
  // of 200 does not. It must not run inside an update loop, because it renumbers the slots.
  if (nullUpdatables_ < 32 || nullUpdatables_ * 4 < updatables_.size()) return;
  std::erase(updatables_, nullptr);
  for (size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->updateSlot_ = i;
  nullUpdatables_ = 0;
}

void World::RequestStart(Script* s) {
  if (s->startPending_ || s->started_) return;
  // Prevents a second entry when a script is enabled, disabled and enabled again before its Start.
  s->startPending_ = true;
  pendingStarts_.emplace_back(s);
}

void World::RunPendingStarts() {
  // Scripts enabled by a Start hook get their own Start in this same call.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Script>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Script* s = ref.get();
      if (!s) continue;
      s->startPending_ = false;
      // A script disabled meanwhile is dropped here with startPending_ cleared, so its next enable
      // asks again.
      if (s->started_ || !s->live_) continue;
      s->started_ = true;
      s->SafeCall("Start", [s] { s->Start(); });
    }
  }
}

void World::UpdateScripts() {
  // Fixed up front: scripts registered during the loop wait for the next one, and those whose
  // Start has not run are skipped.
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i)
    if (Script* s = updatables_[i]; s && s->started_) s->SafeCall("Update", [s] { s->Update(); });
  CompactUpdatables();
}

void World::FixedUpdateScripts() {
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i)
    if (Script* s = updatables_[i]; s && s->started_) s->SafeCall("FixedUpdate", [s] { s->FixedUpdate(); });
}

void World::LateUpdateScripts() {
  size_t n = updatables_.size();
  for (size_t i = 0; i < n; ++i)
    if (Script* s = updatables_[i]; s && s->started_) s->SafeCall("LateUpdate", [s] { s->LateUpdate(); });
}

void World::BroadcastApplicationPause(bool paused) {
  ForEachLiveScript([paused](Script* s) { s->SafeCall("OnApplicationPause", [&] { s->OnApplicationPause(paused); }); });
}

void World::BroadcastApplicationFocus(bool focused) {
  ForEachLiveScript(
      [focused](Script* s) { s->SafeCall("OnApplicationFocus", [&] { s->OnApplicationFocus(focused); }); });
}

void World::BroadcastApplicationQuit() {
  ForEachLiveScript([](Script* s) { s->SafeCall("OnApplicationQuit", [&] { s->OnApplicationQuit(); }); });
}

// ---------------------------------------------------------------------------------------------
// Systems

int World::AddSystem(LoopPhase phase, int order, std::string name, std::function<void()> run) {
  auto& list = systems_[static_cast<int>(phase)];
  int id = nextSystemId_++;
  // Inserts after systems of equal order, so ties run in the order added: a new 10 among 0, 10,
  // 10, 20 lands at index 3.
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const System& s) { return o < s.order; });
  list.insert(at, System{id, order, std::move(name), std::move(run)});
  ++systemsAdded_;
  return id;
}

void World::RemoveSystem(int id) {
  // Only empties the callable; the entry itself is erased when its phase next finishes, so a
  // running pass keeps its indexes.
  for (auto& list : systems_)
    for (auto& s : list)
      if (s.id == id) s.run = nullptr;
}

// Each system runs once a pass, in order. One added while the phase runs takes its turn in this
// pass: at its place if that is still to come, else right after the system running now.
void World::RunPhase(LoopPhase phase) {
  auto& list = systems_[static_cast<int>(phase)];
  // A fresh number for each pass marks which systems have had their turn without resetting flags.
  unsigned pass = ++systemPass_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].run || list[i].ranInPass == pass) continue;
    list[i].ranInPass = pass;
    // The copies keep the callable and its name alive if the system removes itself or an insertion
    // reallocates the list.
    auto run = list[i].run;  // a system may add or remove systems while it runs
    std::string name = list[i].name;
    unsigned added = systemsAdded_;
    try {
      run();
    } catch (const std::exception& e) {
      Debug::LogException("system " + name, e.what());
    }
    // The loop's increment wraps SIZE_MAX to 0. Systems already stamped with this pass are skipped
    // on the second look, so none runs twice.
    if (systemsAdded_ != added) i = SIZE_MAX;  // the list moved: look again from its start
  }
  std::erase_if(list, [](const System& s) { return !s.run; });
}

}  // namespace gc
