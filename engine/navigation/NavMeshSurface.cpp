/*
 * Keeps the world's navigation mesh up to date and moves the agents over it with a crowd. A scene
 * load, a change of settings or another active scene calls for a rebuild, which runs from the load
 * notice, from a request for the mesh or at the start of a step. Collected geometry goes through
 * the builder or its cache, and the finished mesh is handed to the crowd and the agents.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavGeometrySource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/scene/SceneLoader.h"

namespace gc {

// Starts with an empty mesh, because the crowd needs one to refer to before anything is built.
NavMeshSurface::NavMeshSurface(World& world)
    : world_(world),
      mesh_(NavMeshBuilder(settings_).Build(NavGeometry{})),
      crowd_(std::make_unique<NavCrowd>(*mesh_)),
      self_(std::make_shared<NavMeshSurface*>(this)) {
  system_ = world.AddSystem(LoopPhase::Navigation, 0, "navigation", [this] { Step(); });
  // A loaded scene has woken (its generators have run) before this notice: build now, so
  // the scripts' first Start already finds the mesh.
  std::weak_ptr<NavMeshSurface*> self = self_;
  // The subscription may outlive this surface, so it holds only a weak pointer to self_, whose
  // target the destructor also sets to null.
  world.Service<SceneLoader>().Subscribe([self](const Scene&) {
    if (auto surface = self.lock(); surface && *surface) {
      (*surface)->MarkDirty();
      (*surface)->EnsureBuilt();
    }
  });
}

NavMeshSurface::~NavMeshSurface() {
  *self_ = nullptr;
  world_.RemoveSystem(system_);
}

NavMeshSurface& NavMeshSurface::Of() { return World::current().Service<NavMeshSurface>(); }

void NavMeshSurface::SetBuildSettings(const NavMeshBuildSettings& settings) {
  settings.Validate();
  settings_ = settings;
  dirty_ = true;
}

// Used from the next build on, without forcing one. An empty folder turns the cache off.
void NavMeshSurface::SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }

NavMesh& NavMeshSurface::navMesh() {
  EnsureBuilt();
  return *mesh_;
}

void NavMeshSurface::EnsureBuilt() {
  // Nothing is built while the scene is still being put together; navMesh() hands out the previous
  // mesh until then.
  if (world_.isBuildingScene()) return;
  if (!dirty_ && builtForScene_ == world_.activeScene()) return;
  BuildNavMesh();
}

void NavMeshSurface::BuildNavMesh() {
  NavGeometry geometry;
  for (NavGeometrySource* source : world_.FindObjectsOfType<NavGeometrySource>()) {
    // A source that is no Behaviour has no enabled state to ask for, so it is collected
    // regardless.
    auto* behaviour = dynamic_cast<Behaviour*>(source);
    if (!behaviour || behaviour->isActiveAndEnabled()) source->CollectNavGeometry(geometry);
  }
  BuildNavMesh(geometry);
}

void NavMeshSurface::BuildNavMesh(const NavGeometry& geometry) {
  builtForScene_ = world_.activeScene();
  // Cleared before the attempt, so a failed build keeps the old mesh and is not repeated on every
  // step.
  dirty_ = false;
  auto start = std::chrono::steady_clock::now();
  std::unique_ptr<NavMesh> mesh;
  try {
    NavMeshBuilder builder(settings_);
    mesh = cacheFolder_.empty() || geometry.empty() ? builder.Build(geometry)
                                                    : builder.BuildCached(geometry, cacheFolder_);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("navigation mesh not built: ") + e.what());
    return;
  }
  Install(std::move(mesh), std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void NavMeshSurface::Install(std::unique_ptr<NavMesh> mesh, double milliseconds) {
  // The crowd moves over first, since the next line destroys the old mesh it was using.
  crowd_->SetNavMesh(*mesh);
  mesh_ = std::move(mesh);
  // Objects may have been moved since their agents were made.
  for (NavMeshAgent* agent : agents_) agent->PlaceAtTransform();
  if (mesh_->tileCount() > 0)
    Debug::Log("navigation mesh: " + std::to_string(mesh_->tileCount()) + " tiles, " +
               std::to_string(mesh_->polygonCount()) + " polygons, " +
               (mesh_->loadedFromCache() ? "loaded from the cache" : "built") + " in " +
               std::to_string(static_cast<int>(milliseconds)) + " ms");
}

void NavMeshSurface::AddAgent(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMeshSurface::RemoveAgent(NavMeshAgent* agent) { std::erase(agents_, agent); }

void NavMeshSurface::Step() {
  EnsureBuilt();
  float deltaTime = Time::deltaTime();
  // Separate loops: the crowd takes in the moved transforms of all agents before it steps, and
  // transforms are written only once the whole crowd has moved.
  for (NavMeshAgent* agent : agents_) agent->PushTransform();
  crowd_->Update(deltaTime);
  for (NavMeshAgent* agent : agents_) agent->PullTransform(deltaTime);
}

}  // namespace gc
