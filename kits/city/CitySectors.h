#pragma once
#include <vector>

#include "kits/city/CityLayout.h"

namespace gc {

// The boxes of one square sector of the city, `x` and `z` counting sectors from the origin.
struct CitySector {
  int x = 0, z = 0;
  std::vector<CityBox> boxes;
};

// Sorts boxes into square sectors of `size` metres. A box standing square to the streets and
// longer or wider than a sector (the ground, a road, the harbour water) is cut along the sector
// lines; any other box goes whole to the sector of its centre, so a building is never split.
std::vector<CitySector> SplitIntoSectors(const std::vector<CityBox>& boxes, float size);

}  // namespace gc
