#pragma once

namespace gc {

// What the player's quality setting asks of every frame: the sun's shadows on or off, and the
// share of the window's width and height the 3D view is drawn at before it is stretched to
// fill the window (the interface is always drawn at the window's own size).
struct RenderQuality {
  static constexpr float kMinResolutionScale = 0.5f;
  static constexpr float kMaxResolutionScale = 1.0f;

  bool shadows = true;
  float resolutionScale = 1.0f;

  // The process's setting: the renderer of every world follows it from the next frame.
  static RenderQuality& current();
  // One side of the 3D view in pixels for a window side of `size`, never below one pixel.
  static int Scaled(int size, float scale);
};

}  // namespace gc
