#pragma once
#include "engine/core/Component.h"
#include "engine/render/frame/RenderEnvironment.h"

namespace gc {

// A scene's ambient light, sky, fog and shadow reach. The first live one counts; without one
// the defaults of RenderEnvironment hold.
class RenderSettings : public Behaviour {
 public:
  Color ambientSkyColor = RenderEnvironment{}.ambientSkyColor;
  Color ambientGroundColor = RenderEnvironment{}.ambientGroundColor;
  Color skyColor = RenderEnvironment{}.skyColor;
  FogMode fogMode = FogMode::Off;
  Color fogColor = RenderEnvironment{}.fogColor;
  float fogStartDistance = RenderEnvironment{}.fogStartDistance;
  float fogEndDistance = RenderEnvironment{}.fogEndDistance;
  float fogDensity = RenderEnvironment{}.fogDensity;
  float shadowDistance = RenderEnvironment{}.shadowDistance;
  int shadowMapSize = RenderEnvironment{}.shadowMapSize;

  RenderEnvironment environment() const;

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
};

}  // namespace gc
