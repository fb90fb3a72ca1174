#pragma once
#include "engine/render/resources/Material.h"
#include "engine/render/particles/ParticleSimulation.h"

namespace gc {

// A particle effect to draw this frame as camera-facing quads.
struct ParticleDraw {
  const ParticleSimulation* simulation = nullptr;
  const Texture* texture = nullptr;  // null: a soft round dot
  RenderMode blend = RenderMode::Additive;
  int layer = 0;
};

}  // namespace gc
