#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/resources/Image.h"
#include "engine/render/resources/Material.h"

namespace gc {

// Paving slabs for the sidewalks, drawn by code: a square tile of kPavingSlabs by kPavingSlabs
// slabs of kPavingSlabMetres, each a little lighter or darker than the next, with joints
// between. Power of two with mipmaps, as the facades are.
constexpr int kPavingTexels = 64;
constexpr int kPavingSlabs = 4;
constexpr float kPavingSlabMetres = 0.75f;

// The same seed always gives the same pixels.
Image PavingImage(uint64_t seed);

// A lit material with that paving, built once per seed and then shared.
std::shared_ptr<Material> PavingMaterial(uint64_t seed);

// How often the tile repeats across a stretch of sidewalk `width` by `depth` metres.
Vector2 PavingRepeats(float width, float depth);

}  // namespace gc
