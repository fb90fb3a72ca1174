/*
 * Flashes groups of lights by cutting the game clock into ticks and fading each group up or down
 * as the tick decides. Update runs the siren pattern first and the flash pattern second, and both
 * may act on the first group in one frame.
 */
#include "kits/driving/TCS_LightsSiren.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/components/Light.h"

namespace gc {

GC_REFLECT(TCS_LightsSiren, Script) {
  type.Field("sirenOn", &TCS_LightsSiren::sirenOn)
      .Field("flashLightsOn", &TCS_LightsSiren::flashLightsOn)
      .Field("lightGroup1", &TCS_LightsSiren::lightGroup1)
      .Field("lightGroup2", &TCS_LightsSiren::lightGroup2)
      .Field("headLights", &TCS_LightsSiren::headLights);
}

void TCS_LightsSiren::Start() { Time::SetTimeScale(1.0f); }

void TCS_LightsSiren::Fade(const std::vector<Ref<Light>>& group, bool on, float dt) {
  float to = on ? kOnIntensity : 0.0f;
  // At a 0.02 s frame the rates give 1 for on, full brightness at once, and 0.2 for off: 3.0, 2.4,
  // 1.92.
  float t = dt * (on ? kOnRate : kOffRate);
  for (const auto& light : group)
    if (light) light->intensity = Mathf::Lerp(light->intensity, to, t);
}

void TCS_LightsSiren::Update() {
  float dt = Time::deltaTime();
  double now = Time::time();
  auto seconds = static_cast<long long>(std::floor(now));
  auto t20 = static_cast<long long>(std::floor(now * 20.0));
  auto t10 = static_cast<long long>(std::floor(now * 10.0));
  // True for one twentieth of a second in every three, so beats start 0.15 s apart.
  bool beat = t20 % 3 == 0;
  if (sirenOn) {
    if (seconds % 2 == 0 && beat) {
      Fade(lightGroup1, true, dt);
    } else {
      Fade(lightGroup1, false, dt);
      // Here beat can be true only in an odd second, so in even ones this fades the second group
      // out.
      Fade(lightGroup2, beat, dt);
    }
    Fade(headLights, t10 % 40 == 0, dt);
  }
  if (flashLightsOn) {
    // Even ticks that aren't multiples of 20 leave the lights as they are.
    if (t20 % 2 == 1)
      Fade(lightGroup1, false, dt);
    else if (t20 % 20 == 0)
      Fade(lightGroup1, true, dt);
  }
}

}  // namespace gc
