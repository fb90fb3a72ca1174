#include "engine/render/batching/DistantTexture.h"

#include <algorithm>
#include <cmath>

namespace gc {

namespace {
// How much the transform stretches any length at most: its longest axis.
float LongestAxis(const Matrix4x4& m) {
  float longest = 0.0f;
  for (int column = 0; column < 3; ++column)
    longest = std::max(longest, Vector3{m.m[column * 4], m.m[column * 4 + 1], m.m[column * 4 + 2]}.magnitude());
  return longest;
}
}  // namespace

bool TextureShowsOneColour(const Texture& texture, Vector2 textureScale, const Mesh& mesh,
                           const Matrix4x4& localToWorld, float metresPerPixel) {
  const Texture::FlatLevel& flat = texture.flatLevel();
  if (flat.level < 0) return false;
  if (flat.level == 0) return true;
  float stretch = LongestAxis(localToWorld);
  if (stretch <= 0.0f) return false;
  float texelsPerMetre = mesh.uvPerMetre() * std::sqrt(std::fabs(textureScale.x * textureScale.y)) *
                         std::sqrt(static_cast<float>(texture.width()) * static_cast<float>(texture.height())) /
                         stretch;
  // The GPU picks the level from the texels a pixel spans: at least these, on any face at any slant.
  return texelsPerMetre * metresPerPixel >= std::ldexp(1.0f, flat.level);
}

}  // namespace gc
