#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/resources/PrimitiveMesh.h"
#include "tests/engine/render/OffscreenTarget.h"

namespace gc::test {

// A scene with a camera 10 m back from the origin looking at it; lights, fog and items are up
// to each test.
class RenderFixture : public OffscreenSuite<::testing::Test> {
 protected:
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

  RenderScene scene;
};

}  // namespace gc::test
