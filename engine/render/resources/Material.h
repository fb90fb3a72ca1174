#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/resources/Texture.h"

namespace gc {

enum class RenderMode { Opaque, Transparent, Additive };

// How a surface looks: colour, main texture with its offset and scale, glow and blending.
// Plain data, copied freely: a renderer that changes its own look gets its own copy.
class Material {
 public:
  explicit Material(std::string name = "Default-Material") : name(std::move(name)) {}

  std::string name;
  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;
  Vector2 mainTextureOffset;
  Vector2 mainTextureScale = Vector2::one();
  Color emissionColor = Color::black();
  RenderMode renderMode = RenderMode::Opaque;
  // Unlit surfaces show their colour as it is (signs, sky cards, the glow of a siren).
  bool unlit = false;

  // Takes every property of `other` but keeps this material's name.
  void CopyPropertiesFromMaterial(const Material& other);
  // The texture offset and scale by property name; "_MainTex" is the only texture slot.
  void SetTextureOffset(const std::string& property, Vector2 offset);
  void SetTextureScale(const std::string& property, Vector2 scale);

  bool transparent() const { return renderMode != RenderMode::Opaque || color.a < 1.0f; }
};

}  // namespace gc
