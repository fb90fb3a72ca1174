#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace gc {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light as the renderer sees it. Directional and spot lights shine along their forward (+Z).
struct RenderLight {
  LightType type = LightType::Point;
  Vector3 position;
  Quaternion rotation;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;                        // point and spot
  float spotAngle = 30.0f;                    // full cone angle, degrees
  LightShadows shadows = LightShadows::None;  // directional lights only
  float shadowStrength = 1.0f;
  uint32_t cullingMask = 0xffffffffu;

  Vector3 direction() const { return rotation * Vector3::forward(); }
};

}  // namespace gc
