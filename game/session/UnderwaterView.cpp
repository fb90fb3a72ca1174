/*
 * Checks every late update whether the object is below the surface and inside a tagged collider,
 * and swaps the scene's sky and fog only when that answer changes. The saved look doubles as the
 * underwater flag: Dive fills it, Surface writes it back and empties it.
 */
#include "game/session/UnderwaterView.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace gc {

GC_REFLECT(UnderwaterView, Script) {
  type.Field("waterTag", &UnderwaterView::waterTag)
      .Field("surfaceHeight", &UnderwaterView::surfaceHeight)
      .Field("waterColor", &UnderwaterView::waterColor)
      .Field("visibility", &UnderwaterView::visibility);
}

UnderwaterView::Look UnderwaterView::LookOf(const RenderSettings& scene) {
  return {scene.skyColor, scene.fogMode, scene.fogColor, scene.fogStartDistance, scene.fogEndDistance};
}

void UnderwaterView::Apply(RenderSettings& scene, const Look& look) {
  scene.skyColor = look.sky;
  scene.fogMode = look.fogMode;
  scene.fogColor = look.fog;
  scene.fogStartDistance = look.fogStart;
  scene.fogEndDistance = look.fogEnd;
}

bool UnderwaterView::InWater() const {
  Vector3 eye = transform()->position();
  if (eye.y >= surfaceHeight) return false;
  for (Collider* c : Physics::OverlapSphere(eye, 0.01f, Physics::kAllLayers, QueryTriggerInteraction::Collide))
    if (c->gameObject()->CompareTag(waterTag)) return true;
  return false;
}

void UnderwaterView::LateUpdate() {
  if (!scene_) scene_ = FindObjectOfType<RenderSettings>();
  RenderSettings* scene = scene_.get();
  if (!scene) return;
  bool wet = InWater();
  if (wet && !underwater())
    Dive(*scene);
  else if (!wet && underwater())
    Surface();
}

void UnderwaterView::Dive(RenderSettings& scene) {
  // Must come before Apply: saved afterwards, the look would hold the water's colours and Surface
  // would bring those back.
  saved_ = LookOf(scene);
  Apply(scene, {waterColor, FogMode::Linear, waterColor, 0.0f, visibility});
}

void UnderwaterView::Surface() {
  if (RenderSettings* scene = scene_.get()) Apply(*scene, *saved_);
  saved_.reset();
}

void UnderwaterView::OnDisable() {
  // Once disabled there is no later update to restore the scene, so the saved look goes back here.
  if (underwater()) Surface();
}

}  // namespace gc
