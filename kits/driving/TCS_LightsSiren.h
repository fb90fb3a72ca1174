#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class Light;

// The flashing lights of an emergency vehicle. With the siren on, the first group flashes in
// the even seconds and the second in the odd ones, each three times a second, and the head lamps
// blink once every four seconds; the flash pattern blinks the first group alone. Lights fade on
// fast and off more slowly. When it starts it sets the game running at normal speed.
class TCS_LightsSiren : public Script {
 public:
  bool sirenOn = true;
  bool flashLightsOn = false;
  std::vector<Ref<Light>> lightGroup1;
  std::vector<Ref<Light>> lightGroup2;
  std::vector<Ref<Light>> headLights;

  static constexpr float kOnIntensity = 3.0f;
  static constexpr float kOnRate = 50.0f;
  static constexpr float kOffRate = 10.0f;

  void Start() override;
  void Update() override;

 private:
  static void Fade(const std::vector<Ref<Light>>& group, bool on, float dt);
};

}  // namespace gc
