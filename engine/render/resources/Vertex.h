#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace gc {

// One mesh vertex as the GPU reads it: 36 bytes, colour packed as RGBA8.
struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  uint32_t color = 0xffffffffu;

  static uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
  }
  static Color UnpackColor(uint32_t p) {
    auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xffu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
  }
};

}  // namespace gc
