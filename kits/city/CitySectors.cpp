/*
 * Sorts boxes into a map keyed by sector, cutting the large unturned ones into a piece per sector,
 * then moves each list into the result. The map is ordered, so sectors come out by x, then z,
 * whatever the order of the boxes.
 */
#include "kits/city/CitySectors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace gc {

namespace {

// Rounds down rather than towards zero: with 72 m sectors, -10 belongs to -1, not to 0.
int SectorOf(float coordinate, float size) { return static_cast<int>(std::floor(coordinate / size)); }

}  // namespace

std::vector<CitySector> SplitIntoSectors(const std::vector<CityBox>& boxes, float size) {
  std::map<std::pair<int, int>, std::vector<CityBox>> sectors;
  for (const CityBox& box : boxes) {
    float minX = box.center.x - box.size.x / 2, maxX = box.center.x + box.size.x / 2;
    float minZ = box.center.z - box.size.z / 2, maxZ = box.center.z + box.size.z / 2;
    int x0 = SectorOf(minX, size), x1 = SectorOf(maxX, size);
    int z0 = SectorOf(minZ, size), z1 = SectorOf(maxZ, size);
    bool sprawls = box.size.x > size || box.size.z > size;
    // The extents above ignore yaw, so a turned box cannot be cut by them.
    if (box.yaw != 0.0f || !sprawls || (x0 == x1 && z0 == z1)) {
      sectors[{SectorOf(box.center.x, size), SectorOf(box.center.z, size)}].push_back(box);
      continue;
    }
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) {
        float lowX = std::max(minX, x * size), highX = std::min(maxX, (x + 1) * size);
        float lowZ = std::max(minZ, z * size), highZ = std::min(maxZ, (z + 1) * size);
        // An edge at exactly 72 counts as sector 1 and would leave a piece of no width.
        if (highX <= lowX || highZ <= lowZ) continue;  // the box only touches this sector's edge
        CityBox piece = box;
        piece.center.x = (lowX + highX) / 2;
        piece.center.z = (lowZ + highZ) / 2;
        piece.size.x = highX - lowX;
        piece.size.z = highZ - lowZ;
        sectors[{x, z}].push_back(piece);
      }
  }
  std::vector<CitySector> out;
  out.reserve(sectors.size());
  for (auto& [at, inside] : sectors) out.push_back({at.first, at.second, std::move(inside)});
  return out;
}

}  // namespace gc
