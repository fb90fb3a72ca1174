#pragma once
#include <vector>

#include "engine/render/frame/DrawItem.h"
#include "engine/render/frame/Overlay.h"
#include "engine/render/particles/ParticleDraw.h"
#include "engine/render/frame/RenderCamera.h"
#include "engine/render/frame/RenderEnvironment.h"
#include "engine/render/frame/RenderLight.h"
#include "engine/render/frame/RenderQuality.h"

namespace gc {

// Everything one frame shows, filled in afresh each frame by whoever owns the world.
struct RenderScene {
  std::vector<RenderCamera> cameras;
  std::vector<RenderLight> lights;
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
  RenderEnvironment environment;
  RenderQuality quality;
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
