#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace gc {

class NavMeshAgent;

// The navigation of one world: the mesh of the loaded scene and the crowd of its agents.
// The mesh is built (or read from the cache) from every active NavGeometrySource when a
// scene has loaded, or at its first use when the scene's objects were made by code; agents
// move each fixed step, after physics.
class NavMeshSurface : public WorldService {
 public:
  explicit NavMeshSurface(World& world);
  ~NavMeshSurface() override;

  // The current world's navigation, made on first use.
  static NavMeshSurface& Of();

  // Throws std::invalid_argument naming a bad setting. The mesh is rebuilt at its next use.
  void SetBuildSettings(const NavMeshBuildSettings& settings);
  const NavMeshBuildSettings& buildSettings() const { return settings_; }
  // Where built meshes are kept between runs (<data folder>/navcache); empty keeps none.
  void SetCacheFolder(std::filesystem::path folder);

  // Collects the sources' geometry and builds or loads the mesh now.
  void BuildNavMesh();
  // Uses this geometry until the next scene load or MarkDirty.
  void BuildNavMesh(const NavGeometry& geometry);
  // The level changed: rebuild at the next use.
  void MarkDirty() { dirty_ = true; }

  // The mesh of the loaded scene, built first when out of date.
  NavMesh& navMesh();
  NavCrowd& crowd() { return *crowd_; }
  // Builds when the scene changed or the level is marked dirty, unless a scene is being built.
  void EnsureBuilt();

  // --- called by the agents
  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  // One navigation step: transform moves into the crowd, the crowd's step, positions back.
  void Step();

 private:
  void Install(std::unique_ptr<NavMesh> mesh, double milliseconds);

  World& world_;
  NavMeshBuildSettings settings_;
  std::filesystem::path cacheFolder_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  std::shared_ptr<NavMeshSurface*> self_;  // what the scene-loaded notice reaches
  int builtForScene_ = 0;
  bool dirty_ = true;
  int system_ = 0;
};

}  // namespace gc
