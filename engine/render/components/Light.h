#pragma once
#include "engine/core/Component.h"
#include "engine/render/frame/RenderLight.h"

namespace gc {

// A light on an object: directional lights and spots shine along the object's forward.
// Only the strongest directional light casts the shadow map.
class Light : public Behaviour {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  int cullingMask = -1;

  RenderLight ToRenderLight() const;

 protected:
  void InternalEnable() override;
  void InternalDisable() override;
};

}  // namespace gc
