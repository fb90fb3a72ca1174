#pragma once
#include <filesystem>
#include <memory>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace gc {

// Turns level geometry into a tiled navigation mesh with Recast, one tile after another.
class NavMeshBuilder {
 public:
  // Throws std::invalid_argument naming a setting that cannot build a mesh.
  explicit NavMeshBuilder(const NavMeshBuildSettings& settings = {});

  // Builds from scratch. Empty geometry gives an empty mesh, on which every query fails.
  std::unique_ptr<NavMesh> Build(const NavGeometry& geometry) const;
  // Loads the mesh of this geometry and these settings from cacheFolder when a sound file
  // exists there; otherwise builds it and writes the file for next time.
  std::unique_ptr<NavMesh> BuildCached(const NavGeometry& geometry, const std::filesystem::path& cacheFolder) const;

  const NavMeshBuildSettings& settings() const { return settings_; }

 private:
  NavTileLayout Layout(const NavGeometry& geometry, int& tilesX, int& tilesZ) const;

  NavMeshBuildSettings settings_;
};

}  // namespace gc
