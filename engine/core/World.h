#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoopPhase.h"

namespace gc {

class Script;
class RoutineScheduler;

// A per-world subsystem (physics scene, navigation, audio, rendering). Created on first use,
// destroyed after every object of the world.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

// Everything that lives: objects, scripts, clocks, routines, subsystems. One is current at a time;
// the game has one, each test makes its own.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();
  // True while the world destroys everything at its end (notices between dying objects can stop).
  bool isTearingDown() const { return tearingDown_; }

  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return *routines_; }

  // --- objects ---
  GameObject* CreateGameObject(std::string name, Transform* parent);
  void RequestDestroy(Object* object, float delay);
  // Destroys the object (and its children) or the component now; other requests stay queued.
  // Hooks may call it on anything: memory is freed when the outermost destruction ends. On an
  // object already being destroyed it returns at once (its destruction finishes it).
  void DestroyImmediate(Object* object);
  // Runs the deferred destruction of this frame (end of frame).
  void ProcessDestroyQueue();
  // Every object that is neither a template nor part of a load still being built.
  template <class F>
  void ForEachLiveObject(F&& f) const {
    for (GameObject* go : objects_)
      if (go && IsLive(go)) f(go);
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* go : objects_)
      if (go && IsLive(go) && (includeInactive || go->activeInHierarchy()))
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* go : objects_)
      if (go && IsLive(go) && (includeInactive || go->activeInHierarchy()))
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
  }
  size_t objectCount() const { return objects_.size() - freeObjectSlots_; }

  // --- scenes (handles only; the scene manager gives them meaning) ---
  int activeScene() const { return activeScene_; }
  void SetActiveScene(int handle) { activeScene_ = handle; }
  int NewSceneHandle() { return nextSceneHandle_++; }
  static constexpr int kDontDestroyOnLoadScene = -1;
  static constexpr int kTemplateScene = -2;
  // Objects made with no parent while the active scene unloads: never awake, never found, and
  // destroyed at the end of that unload.
  static constexpr int kNoScene = -3;
  void MarkDontDestroyOnLoad(GameObject* root);
  // Objects of a scene under construction exist but do not wake and are not found.
  void BeginBuildingScene(int handle);
  void EndBuildingScene();
  // Sets the scene under construction and returns the previous one (loads can nest: templates).
  int SwapBuildingScene(int handle);
  // Moves a root object and its children into a scene.
  void MoveToScene(GameObject* root, int handle);
  // Runs Awake/OnEnable for every component of the tree that is live and active.
  void WakeTree(GameObject* root);
  bool isBuildingScene() const { return buildingScene_ != 0; }
  // Wakes every object of the built scene, in creation order.
  void WakeScene(int handle);
  // Destroys every object of the scene now (OnDisable/OnDestroy run), also roots its hooks
  // move out of others; objects the hooks make with no parent belong to no scene and go too.
  void DestroySceneNow(int handle);
  std::vector<GameObject*> RootObjectsOf(int handle) const;
  bool IsLive(const GameObject* go) const {
    return go->sceneHandle() != kTemplateScene && go->sceneHandle() != kNoScene && go->sceneHandle() != buildingScene_;
  }

  // --- lifecycle, called by GameObject and Behaviour ---
  void RefreshActivation(GameObject* root);
  // After a change of parent: an object moved out of a dying one lives on; then activation.
  void OnReparented(GameObject* go);
  void OnBehaviourEnabledChanged(Component* c);
  void WakeComponent(Component* c);

  // --- scripts ---
  void RegisterUpdatable(Script* s);
  void UnregisterUpdatable(Script* s);
  void RequestStart(Script* s);
  void RunPendingStarts();
  void UpdateScripts();
  void FixedUpdateScripts();
  void LateUpdateScripts();
  template <class F>
  void ForEachLiveScript(F&& f) {
    size_t n = updatables_.size();
    for (size_t i = 0; i < n; ++i)
      if (Script* s = updatables_[i]) f(s);
  }
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();

  // --- subsystems ---
  int AddSystem(LoopPhase phase, int order, std::string name, std::function<void()> run);
  void RemoveSystem(int id);
  void RunPhase(LoopPhase phase);

  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    services_.emplace(typeid(T), std::move(service));
    serviceOrder_.push_back(typeid(T));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  struct System {
    int id;
    int order;
    std::string name;
    std::function<void()> run;
    unsigned ranInPass = 0;
  };
  struct PendingDestroy {
    double time;
    Ref<Object> object;
  };

  // Frees what destruction took apart once the outermost destruction ends, so hooks that
  // destroy objects never leave a caller holding freed memory.
  class DestroyPass {
   public:
    explicit DestroyPass(World& world);
    ~DestroyPass();

   private:
    World& world_;
  };
  void DestroyNow(Object* object);
  void DestroyObjectNow(GameObject* go);
  void DisableForTeardown(GameObject* go, bool live);
  void RunDestroyHooks(GameObject* root, bool live, std::vector<Ref<GameObject>>& destroyed);
  void Rescue(GameObject* go);
  void DestroyComponentNow(Component* c);
  void Deactivate(Component* c);
  void CompactUpdatables();
  void RemoveObjectRecord(GameObject* go);

  Clock clock_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<GameObject*> objects_;  // owned; null slots are free
  size_t freeObjectSlots_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  int destroyDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  int unloadingScene_ = 0;
  std::vector<PendingDestroy> delayedDestroys_;
  std::vector<Script*> updatables_;
  size_t nullUpdatables_ = 0;
  std::vector<Ref<Script>> pendingStarts_;
  std::vector<System> systems_[static_cast<int>(LoopPhase::Count)];
  int nextSystemId_ = 1;
  unsigned systemPass_ = 0;
  unsigned systemsAdded_ = 0;
  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<std::type_index> serviceOrder_;
  int activeScene_ = 1;
  int nextSceneHandle_ = 2;
  int buildingScene_ = 0;
  World* previous_ = nullptr;
  bool tearingDown_ = false;

  friend class PlayerLoop;
};

// Convenience forms of the world's searches, as game code calls them.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace gc
