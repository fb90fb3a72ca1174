/*
 * Turns a light component into the plain RenderLight that a frame's scene holds. Enabling
 * registers it with the current world's RenderService, whose BuildScene calls ToRenderLight for
 * every registered light, so changed fields show in the next frame built.
 */
#include "engine/render/components/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/components/RenderService.h"

namespace gc {

GC_REFLECT(Light, Behaviour) {
  // "type" names the component in scene files, so the kind of light is "lightType" there.
  type.Field("lightType", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("cullingMask", &Light::cullingMask);
}

// The service keeps a raw pointer, so InternalDisable has to take it out before the light goes
// away.
void Light::InternalEnable() { RenderService::current().Add(this); }
void Light::InternalDisable() { RenderService::current().Remove(this); }

RenderLight Light::ToRenderLight() const {
  RenderLight l;
  l.type = type;
  l.position = transform()->position();
  l.rotation = transform()->rotation();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
  l.spotAngle = spotAngle;
  l.shadows = shadows;
  l.shadowStrength = shadowStrength;
  // The default mask of -1 becomes 0xFFFFFFFF, every bit set.
  l.cullingMask = static_cast<uint32_t>(cullingMask);
  return l;
}

}  // namespace gc
