#pragma once
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"

namespace gc::test {

// A 40 m square floor centred on the origin with a wall 20 m long across it at z = 0
// (x from -10 to 10), so walking from z = -8 to z = 8 means going round one of its ends.
inline NavGeometry WalledArena() {
  NavGeometry geometry;
  geometry.AddFloor({0, 0, 0}, 40, 40, NavArea::Ground);
  geometry.AddBox({0, 1.5f, 0}, {20, 3, 1}, Quaternion::identity());
  return geometry;
}

// Small tiles so the arena spans several of them and paths cross tile seams.
inline NavMeshBuildSettings ArenaSettings() {
  NavMeshBuildSettings settings;
  settings.tileSize = 48;
  return settings;
}

inline std::unique_ptr<NavMesh> BuildArena(const NavGeometry& geometry = WalledArena()) {
  return NavMeshBuilder(ArenaSettings()).Build(geometry);
}

}  // namespace gc::test
