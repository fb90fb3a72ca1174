#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Script.h"

namespace gc {
namespace {
World* currentWorld = nullptr;

void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>(clock_)), previous_(currentWorld) {
  currentWorld = this;
}

World::~World() {
  tearingDown_ = true;
  // Every object goes first (their OnDestroy may still use services), then the services.
  std::vector<std::unique_ptr<GameObject>> graveyard;
  for (size_t i = 0; i < objects_.size(); ++i)
    if (GameObject* go = objects_[i]; go && !go->transform()->parent()) DestroyObjectNow(go, graveyard);
  graveyard.clear();
  routines_.reset();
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
  go->sceneHandle_ = buildingScene_ ? buildingScene_ : activeScene_;
  go->isTemplate_ = go->sceneHandle_ == kTemplateScene;
  go->worldIndex_ = objects_.size();
  objects_.push_back(go);
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
    go->sceneHandle_ = parent->gameObject()->sceneHandle_;
    go->isTemplate_ = parent->gameObject()->isTemplate_;
  }
  go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
  go->transform_->awoken_ = true;
  return go;
}

void World::RequestDestroy(Object* object, float delay) {
  if (delay > 0.0f) {
    delayedDestroys_.push_back({clock_.time + delay, Ref<Object>(object)});
    return;
  }
  if (object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  RequestDestroy(object, 0.0f);
  ProcessDestroyQueue();
}

void World::ProcessDestroyQueue() {
  double now = clock_.time;
  if (!delayedDestroys_.empty()) {
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [now](const PendingDestroy& p) { return p.time > now + 1e-7; });
    std::vector<PendingDestroy> fire(due, delayedDestroys_.end());
    delayedDestroys_.erase(due, delayedDestroys_.end());
    for (auto& p : fire)
      if (Object* o = p.object.get()) RequestDestroy(o, 0.0f);
  }
  std::vector<std::unique_ptr<GameObject>> graveyard;
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* o = ref.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(go, graveyard);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
          Debug::LogError("cannot destroy the Transform of \"" + c->gameObject()->path() +
                          "\"; destroy the object instead");
          c->destroyRequested_ = false;
          continue;
        }
        DestroyComponentNow(c);
      }
    }
  }
  graveyard.clear();
  if (freeObjectSlots_ > 64 && freeObjectSlots_ * 2 > objects_.size()) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    freeObjectSlots_ = 0;
  }
}

void World::DestroyObjectNow(GameObject* go, std::vector<std::unique_ptr<GameObject>>& graveyard) {
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  bool live = IsLive(go);
  if (live) {
    for (GameObject* o : subtree) {
      o->destroyRequested_ = true;
      if (!o->activeInHierarchy_) continue;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        Deactivate(c);
        if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
      }
    }
  }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      c->destroyRequested_ = true;
      if (live || c->awoken_) c->InternalDestroy();
    }
  go->transform_->DetachFromParent();
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) c->handle_->object = nullptr;
    o->handle_->object = nullptr;
    RemoveObjectRecord(o);
    graveyard.emplace_back(o);
  }
}

void World::RemoveObjectRecord(GameObject* go) {
  if (go->worldIndex_ < objects_.size() && objects_[go->worldIndex_] == go) {
    objects_[go->worldIndex_] = nullptr;
    ++freeObjectSlots_;
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  Deactivate(c);
  if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
  c->InternalDestroy();
  c->handle_->object = nullptr;
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> dead = std::move(*it);
    list.erase(it);
  }
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::MarkDontDestroyOnLoad(GameObject* root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->sceneHandle_ = kDontDestroyOnLoadScene;
}

void World::BeginBuildingScene(int handle) { buildingScene_ = handle; }
void World::EndBuildingScene() { buildingScene_ = 0; }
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
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i];
    if (!go || go->sceneHandle_ != handle || !go->activeInHierarchy_) continue;
    for (size_t k = 0; k < go->components_.size(); ++k) WakeComponent(go->components_[k].get());
  }
}

void World::DestroySceneNow(int handle) {
  std::vector<std::unique_ptr<GameObject>> graveyard;
  for (GameObject* root : RootObjectsOf(handle))
    if (root->handle_->object) DestroyObjectNow(root, graveyard);
  graveyard.clear();
}

std::vector<GameObject*> World::RootObjectsOf(int handle) const {
  std::vector<GameObject*> out;
  for (GameObject* go : objects_)
    if (go && go->sceneHandle_ == handle && !go->transform_->parent()) out.push_back(go);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void World::WakeComponent(Component* c) {
  GameObject* go = c->gameObject_;
  if (!IsLive(go) || !go->activeInHierarchy_ || c->destroyRequested_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->InternalAwake();
  }
  if (go->activeInHierarchy_ && c->isEnabledSelf() && !c->live_ && !c->destroyRequested_) {
    c->live_ = true;
    c->InternalEnable();
  }
}

void World::Deactivate(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  c->InternalDisable();
}

void World::RefreshActivation(GameObject* root) {
  Transform* parent = root->transform_->parent();
  bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
  std::vector<GameObject*> changed;
  root->UpdateActiveInHierarchy(parentActive, changed);
  if (!IsLive(root)) return;
  for (GameObject* go : changed) {
    if (!go->handle_->object) continue;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (go->activeInHierarchy_) {
        WakeComponent(c);
      } else {
        Deactivate(c);
        if (auto* s = dynamic_cast<Script*>(c)) routines_->StopAllOf(s);
      }
    }
  }
}

void World::OnBehaviourEnabledChanged(Component* c) {
  GameObject* go = c->gameObject_;
  if (!IsLive(go) || !go->activeInHierarchy_) return;
  if (c->isEnabledSelf()) WakeComponent(c);
  else Deactivate(c);
}

// ---------------------------------------------------------------------------------------------
// Scripts

void World::RegisterUpdatable(Script* s) {
  if (s->updateSlot_ != SIZE_MAX) return;
  s->updateSlot_ = updatables_.size();
  updatables_.push_back(s);
}

void World::UnregisterUpdatable(Script* s) {
  if (s->updateSlot_ == SIZE_MAX) return;
  updatables_[s->updateSlot_] = nullptr;
  s->updateSlot_ = SIZE_MAX;
  ++nullUpdatables_;
}

void World::CompactUpdatables() {
  if (nullUpdatables_ < 32 || nullUpdatables_ * 4 < updatables_.size()) return;
  std::erase(updatables_, nullptr);
  for (size_t i = 0; i < updatables_.size(); ++i) updatables_[i]->updateSlot_ = i;
  nullUpdatables_ = 0;
}

void World::RequestStart(Script* s) {
  if (s->startPending_ || s->started_) return;
  s->startPending_ = true;
  pendingStarts_.emplace_back(s);
}

void World::RunPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Script>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Script* s = ref.get();
      if (!s) continue;
      s->startPending_ = false;
      if (s->started_ || !s->live_) continue;
      s->started_ = true;
      s->SafeCall("Start", [s] { s->Start(); });
    }
  }
}

void World::UpdateScripts() {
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
  ForEachLiveScript([focused](Script* s) { s->SafeCall("OnApplicationFocus", [&] { s->OnApplicationFocus(focused); }); });
}

void World::BroadcastApplicationQuit() {
  ForEachLiveScript([](Script* s) { s->SafeCall("OnApplicationQuit", [&] { s->OnApplicationQuit(); }); });
}

// ---------------------------------------------------------------------------------------------
// Systems

int World::AddSystem(LoopPhase phase, int order, std::string name, std::function<void()> run) {
  auto& list = systems_[static_cast<int>(phase)];
  int id = nextSystemId_++;
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const System& s) { return o < s.order; });
  list.insert(at, System{id, order, std::move(name), std::move(run)});
  return id;
}

void World::RemoveSystem(int id) {
  for (auto& list : systems_)
    for (auto& s : list)
      if (s.id == id) s.run = nullptr;
}

void World::RunPhase(LoopPhase phase) {
  auto& list = systems_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].run) continue;
    auto run = list[i].run;  // a system may add or remove systems while it runs
    std::string name = list[i].name;
    try {
      run();
    } catch (const std::exception& e) {
      Debug::LogException("system " + name, e.what());
    }
  }
  std::erase_if(list, [](const System& s) { return !s.run; });
}

}  // namespace gc
