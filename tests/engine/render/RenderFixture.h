#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GLRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/PrimitiveMesh.h"

namespace gc::test {

// An offscreen 160x120 renderer shared by a suite, and a scene with a camera 10 m back from
// the origin looking at it. Lights, fog and items are up to each test.
class RenderFixture : public ::testing::Test {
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

  void SetUp() override {
    RenderCamera camera;
    camera.position = {0, 0, -10};
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    scene.cameras.push_back(camera);
    scene.environment.ambientSkyColor = scene.environment.ambientGroundColor = {0.3f, 0.3f, 0.3f, 1};
  }

  RenderLight& AddSun(Vector3 euler, bool shadows = true) {
    RenderLight sun;
    sun.type = LightType::Directional;
    sun.rotation = Quaternion::Euler(euler);
    sun.shadows = shadows ? LightShadows::Hard : LightShadows::None;
    scene.lights.push_back(sun);
    return scene.lights.back();
  }

  void Add(PrimitiveType type, const Material& material, Vector3 position, Vector3 scale = Vector3::one(),
           Quaternion rotation = Quaternion::identity()) {
    DrawItem item;
    item.mesh = PrimitiveMesh::Get(type).get();
    item.material = &material;
    item.localToWorld = Matrix4x4::TRS(position, rotation, scale);
    scene.items.push_back(item);
  }

  // Renders the scene and returns the frame, top row first.
  Image Draw() {
    renderer_->Render(scene);
    return renderer_->ReadPixels();
  }

  // Pixel by position from the bottom left, as the renderer counts.
  static Color At(const Image& image, int x, int y) { return image.GetPixel(x, image.height() - 1 - y); }
  static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

  RenderScene scene;
  static inline GraphicsContext* context_ = nullptr;
  static inline GLRenderer* renderer_ = nullptr;
};

}  // namespace gc::test
