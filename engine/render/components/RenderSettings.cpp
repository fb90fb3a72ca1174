/*
 * Turns a scene's look settings into the RenderEnvironment of a frame. Enabled components register
 * with the RenderService, which calls environment() on the first in its list each time it builds a
 * scene, so edits show in the next frame.
 */
#include "engine/render/components/RenderSettings.h"

#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/components/RenderService.h"

namespace gc {

GC_REFLECT(RenderSettings, Behaviour) {
  type.Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
      .Field("ambientGroundColor", &RenderSettings::ambientGroundColor)
      .Field("skyColor", &RenderSettings::skyColor)
      .Field("fogMode", &RenderSettings::fogMode)
      .Field("fogColor", &RenderSettings::fogColor)
      .Field("fogStartDistance", &RenderSettings::fogStartDistance)
      .Field("fogEndDistance", &RenderSettings::fogEndDistance)
      .Field("fogDensity", &RenderSettings::fogDensity)
      .Field("shadowDistance", &RenderSettings::shadowDistance)
      .Field("shadowMapSize", &RenderSettings::shadowMapSize);
}

// Joins the end of the list, so settings that are disabled and enabled again come after others
// still live.
void RenderSettings::InternalEnable() { RenderService::current().Add(this); }
void RenderSettings::InternalDisable() { RenderService::current().Remove(this); }

RenderEnvironment RenderSettings::environment() const {
  RenderEnvironment e;
  e.ambientSkyColor = ambientSkyColor;
  e.ambientGroundColor = ambientGroundColor;
  e.skyColor = skyColor;
  e.fogMode = fogMode;
  e.fogColor = fogColor;
  e.fogStartDistance = fogStartDistance;
  e.fogEndDistance = fogEndDistance;
  e.fogDensity = fogDensity;
  e.shadowDistance = shadowDistance;
  // The only value limited here: 100 becomes 256, 10000 becomes 8192, and 2048 passes unchanged.
  e.shadowMapSize = Mathf::Clamp(shadowMapSize, 256, 8192);
  return e;
}

}  // namespace gc
