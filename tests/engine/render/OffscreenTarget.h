#pragma once
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/context/GraphicsContext.h"

namespace gc::test {

// A test base whose suite draws into one offscreen 160x120 context and renderer.
template <class Base>
class OffscreenSuite : public Base {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  static void SetUpTestSuite() {
    context_ = GraphicsContext::CreateOffscreen(kWidth, kHeight).release();
    renderer_ = new GLRenderer(*context_);
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete context_;
    renderer_ = nullptr;
    context_ = nullptr;
  }
  // Pixel by position from the bottom left, as the renderer counts.
  static Color At(const Image& image, int x, int y) { return image.GetPixel(x, image.height() - 1 - y); }
  static Color Centre(const Image& image) { return At(image, kWidth / 2, kHeight / 2); }
  static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

  static inline GraphicsContext* context_ = nullptr;
  static inline GLRenderer* renderer_ = nullptr;
};

}  // namespace gc::test
