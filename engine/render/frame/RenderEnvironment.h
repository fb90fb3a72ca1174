#pragma once
#include "engine/math/Color.h"

namespace gc {

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

// Scene-wide settings: ambient light, sky, fog and the sun's shadow map.
struct RenderEnvironment {
  Color ambientSkyColor{0.55f, 0.60f, 0.70f, 1.0f};
  Color ambientGroundColor{0.30f, 0.28f, 0.25f, 1.0f};
  Color skyColor{0.53f, 0.72f, 0.90f, 1.0f};  // what a Skybox camera clears to
  FogMode fogMode = FogMode::Off;
  Color fogColor{0.70f, 0.76f, 0.82f, 1.0f};
  float fogStartDistance = 40.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;
  float shadowDistance = 80.0f;  // shadows are drawn this far from the camera
  int shadowMapSize = 2048;
};

}  // namespace gc
