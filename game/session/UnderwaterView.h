#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/render/components/RenderSettings.h"

namespace gc {

// On a camera: while it is below the water's surface, inside a zone tagged as water, the scene
// is drawn as murky water (sky and fog in the water's colour, a short sight) instead of the
// sky the water hides; above it again, the scene's own sky and fog come back.
class UnderwaterView : public Script {
 public:
  std::string waterTag = "Water";
  float surfaceHeight = -1.5f;  // m, the top of the water as drawn
  Color waterColor{0.07f, 0.22f, 0.27f, 1.0f};
  float visibility = 12.0f;  // m, where the fog hides everything

  bool underwater() const { return saved_.has_value(); }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool InWater() const;
  void Dive(RenderSettings& scene);
  void Surface();

  // The part of the scene's look the water takes over.
  struct Look {
    Color sky;
    FogMode fogMode;
    Color fog;
    float fogStart, fogEnd;
  };
  static Look LookOf(const RenderSettings& scene);
  static void Apply(RenderSettings& scene, const Look& look);

  Ref<RenderSettings> scene_;
  std::optional<Look> saved_;  // the scene's own look while under water
};

}  // namespace gc
