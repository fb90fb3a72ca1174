#pragma once
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderLight.h"

namespace gc {

// Everything one frame shows, filled in afresh each frame by whoever owns the world.
struct RenderScene {
  std::vector<RenderCamera> cameras;
  std::vector<RenderLight> lights;
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
  RenderEnvironment environment;
  Overlay overlay;  // drawn after every camera

  // Empties the lists for the next frame, keeping their memory.
  void Clear() {
    cameras.clear();
    lights.clear();
    items.clear();
    particles.clear();
    overlay.Clear();
  }
};

}  // namespace gc
