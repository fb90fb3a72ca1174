/*
 * Advances the water texture's x offset by frame time, so its pace does not depend on the frame
 * rate.
 */
#include "game/vehicles/WaterMover.h"

#include <stdexcept>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/render/components/Renderer.h"

namespace gc {
namespace {
constexpr float kScrollPerSecond = 0.1f;
}

GC_REFLECT(WaterMover, Script) { type.Field("x", &WaterMover::x).Field("y", &WaterMover::y); }

void WaterMover::Awake() {
  auto* renderer = GetComponent<Renderer>();
  // Update uses Mat without a null check, so a missing material is refused here.
  if (!renderer || !(Mat = renderer->material()))
    throw std::runtime_error("water \"" + gameObject()->path() + "\" has no renderer with a material to scroll");
}

void WaterMover::Update() {
  x += Time::deltaTime() * kScrollPerSecond;
  Mat->mainTextureOffset = {x, y};
}

}  // namespace gc
