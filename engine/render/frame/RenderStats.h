#pragma once

namespace gc {

// What the last frame cost, counted by the renderer.
struct RenderStats {
  int drawCalls = 0;  // every draw, shadow and interface passes included
  int shadowDrawCalls = 0;
  int overlayDrawCalls = 0;
  int visibleItems = 0;  // items inside some camera's view, summed over cameras
  int culledItems = 0;   // items no camera saw
  int instances = 0;     // instances drawn in colour passes
  int triangles = 0;
  int particles = 0;
  int camerasDrawn = 0;
  int sceneWidth = 0, sceneHeight = 0;  // the 3D view's pixels, before it fills the window
};

}  // namespace gc
