#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace gc {

// Built meshes kept on disk, one file per geometry and settings: FOLDER/<key>.navmesh.
// A file that is damaged in any way is reported once and never used.
class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path folder);

  // Changes with any vertex, index, area or setting, and with the file format.
  static uint64_t Key(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
  std::filesystem::path FileFor(uint64_t key) const;

  // The cached mesh, or null when there is no file or it cannot be trusted (logged).
  std::unique_ptr<NavMesh> Load(uint64_t key, const NavMeshBuildSettings& settings) const;
  // Writes the mesh's file, replacing any old one whole. False (logged) when it cannot.
  bool Store(const NavMesh& mesh, uint64_t key) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace gc
