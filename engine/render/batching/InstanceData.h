#pragma once

namespace gc {

// One instance as the vertex shader reads it (128 bytes).
struct InstanceData {
  float model[16];
  float color[4];
  float emission[4];     // rgb glow; w is kUnlit for surfaces that ignore the lights
  float uvTransform[4];  // scale xy, offset zw
  float lights[4];       // indices into the view's light table, -1 for none

  static constexpr float kUnlit = 1.0f;
};

static_assert(sizeof(InstanceData) == 128);

}  // namespace gc
