#pragma once
#include <memory>

#include "engine/platform/Screen.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/MeshFilter.h"
#include "engine/render/components/MeshRenderer.h"
#include "engine/render/resources/PrimitiveMesh.h"
#include "engine/render/components/RenderService.h"
#include "tests/engine/render/OffscreenTarget.h"
#include "tests/support/TestWorld.h"

namespace gc::test {

// A headless world whose frames go to a shared offscreen 160x120 renderer, with helpers to
// make cameras, lights and primitives as a scene would.
class RenderWorld : public OffscreenSuite<TestWorld> {
 protected:
  RenderWorld() {
    Screen::SetSize(kWidth, kHeight);
    RenderService::Of(world()).SetServer(renderer_);
  }
  ~RenderWorld() override { Screen::Reset(); }

  // A camera 10 m back from the origin, looking at it, clearing to black.
  Camera* MakeCamera(const std::string& name = "Camera", const std::string& tag = "MainCamera") {
    GameObject* go = Create(name);
    go->SetTag(tag);
    go->transform()->SetPosition({0, 0, -10});
    Camera* camera = go->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    return camera;
  }
  Light* MakeSun() {
    GameObject* go = Create("Sun");
    Light* light = go->AddComponent<Light>();
    light->type = LightType::Directional;
    return light;
  }
  MeshRenderer* MakePrimitive(PrimitiveType type, Color color, Vector3 position = Vector3::zero(),
                              Vector3 scale = Vector3::one()) {
    GameObject* go = Create(PrimitiveMesh::Name(type));
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(type));
    MeshRenderer* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->color = color;
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  // Runs one frame (which draws it) and reads it back.
  Image Frame() {
    Frames(1);
    return renderer_->ReadPixels();
  }
};

}  // namespace gc::test
