#pragma once
#include "kits/city/CityLayout.h"

namespace gc {

// Paints the streets of a laid-out city: a dashed centre line along every road between two
// junctions, a zebra crossing across each end of it where the sidewalk paths cross, and a stop
// line before each crossing across the lane that arrives there. Markings are flat marks lying on
// the road (CityPartKind::Marking): drawn, never collided with or walked on.
void AddRoadMarkings(CityLayout& layout);

// Where a marking lies on the road: its top, a little above the asphalt so that it never flickers
// through it.
constexpr float kMarkingTop = 0.04f;

}  // namespace gc
