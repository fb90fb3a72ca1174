#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Texture.h"

namespace gc {

// Whether a textured surface shows its texture as one colour on every pixel: seen from where
// each pixel spans at least `metresPerPixel` of it, every pixel covers enough texels that the
// mip chain has blurred them into the texture's flat colour (Texture::flatLevel). Such a surface
// can be drawn in that colour without sampling the texture at all.
bool TextureShowsOneColour(const Texture& texture, Vector2 textureScale, const Mesh& mesh,
                           const Matrix4x4& localToWorld, float metresPerPixel);

}  // namespace gc
