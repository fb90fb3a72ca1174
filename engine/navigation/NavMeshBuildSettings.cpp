/*
 * Checks navigation settings in a fixed order, each against its own range, and throws
 * std::invalid_argument with the name and value of the first one out of range, so a later bad
 * setting shows up only once the earlier ones are right.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace gc {

namespace {

void RequirePositive(float value, const char* name) {
  // Negated rather than written as value <= 0, because NaN fails every comparison and so is
  // refused here; infinity passes the comparison and needs the second test.
  if (!(value > 0.0f) || !std::isfinite(value))
    throw std::invalid_argument(std::string("navigation settings: ") + name + " must be a positive number, got " +
                                std::to_string(value));
}

void RequireNonNegative(float value, const char* name) {
  if (!(value >= 0.0f) || !std::isfinite(value))
    throw std::invalid_argument(std::string("navigation settings: ") + name + " must be zero or more, got " +
                                std::to_string(value));
}

}  // namespace

void NavMeshBuildSettings::Validate() const {
  RequirePositive(agentRadius, "agentRadius");
  RequirePositive(agentHeight, "agentHeight");
  RequireNonNegative(agentMaxClimb, "agentMaxClimb");
  RequirePositive(cellSize, "cellSize");
  RequirePositive(cellHeight, "cellHeight");
  RequireNonNegative(minRegionArea, "minRegionArea");
  RequireNonNegative(mergeRegionArea, "mergeRegionArea");
  RequireNonNegative(maxEdgeLength, "maxEdgeLength");
  RequirePositive(maxSimplificationError, "maxSimplificationError");
  RequireNonNegative(detailSampleDistance, "detailSampleDistance");
  RequireNonNegative(detailSampleMaxError, "detailSampleMaxError");
  // A negated range again, so NaN throws too. 0 and 89.9 pass, 90 does not.
  if (!(agentMaxSlope >= 0.0f && agentMaxSlope < 90.0f))
    throw std::invalid_argument("navigation settings: agentMaxSlope must be in [0, 90) degrees, got " +
                                std::to_string(agentMaxSlope));
  if (tileSize < 16 || tileSize > 1024)
    throw std::invalid_argument("navigation settings: tileSize must be 16 to 1024 cells, got " +
                                std::to_string(tileSize));
}

}  // namespace gc
