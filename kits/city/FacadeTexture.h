#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/resources/Image.h"
#include "engine/render/resources/Material.h"
#include "kits/city/FacadeStyle.h"

namespace gc {

// Walls of window grids drawn by code: a square tile of kFacadeBays bays by kFacadeFloors
// floors, near-white walls so that each building's own colour tints them, some windows lit.
// The tile is a power of two with mipmaps, so a far facade blurs to one colour and the
// renderer draws it without sampling.
constexpr int kFacadeTexels = 128;
constexpr int kFacadeBays = 4, kFacadeFloors = 4;
constexpr float kFacadeBayMetres = 3.5f, kFacadeFloorMetres = 3.5f;

// The same style and seed always give the same pixels.
Image FacadeImage(FacadeStyle style, uint64_t seed);

// A lit material with that facade, built once per style and seed and then shared.
std::shared_ptr<Material> FacadeMaterial(FacadeStyle style, uint64_t seed);

// How often the tile repeats across a wall `width` by `height` metres, whole floors and bays.
Vector2 FacadeRepeats(float width, float height);

}  // namespace gc
