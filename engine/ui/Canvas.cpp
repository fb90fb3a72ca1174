/*
 * Turns a canvas's settings into the scale and rectangle of its layout. The setters store a value
 * and mark the layout as changed. Enabling adds the canvas to the current CanvasSystem and
 * disabling removes it, while rootCanvas and isShown walk up the parents to see how nested
 * canvases combine.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEnums.h"

namespace gc::ui {

void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  RectTransform::MarkLayoutChanged();
}

void Canvas::SetUiScaleMode(CanvasScaleMode mode) {
  scaleMode_ = mode;
  RectTransform::MarkLayoutChanged();
}

void Canvas::SetReferenceResolution(Vector2 size) {
  referenceResolution_ = size;
  RectTransform::MarkLayoutChanged();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  RectTransform::MarkLayoutChanged();
}

void Canvas::SetScaleFactor(float factor) {
  constantScale_ = factor;
  RectTransform::MarkLayoutChanged();
}

float Canvas::scaleFactor() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) return 1.0f;
  if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_ > 0.0f ? constantScale_ : 1.0f;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Guards the divisions and logarithms below against a screen or reference size of zero.
  if (w <= 0 || h <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
  // Blending in log space keeps the scale between the two ratios in the way the eye expects.
  float logWidth = std::log2(w / referenceResolution_.x);
  float logHeight = std::log2(h / referenceResolution_.y);
  // Against a 1280x720 reference, a 2560x360 screen has ratios 2 and 0.5, so the logs are 1 and
  // -1; a match of 0.5 gives 0 and a scale of 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Goes on to the top instead of stopping at the first canvas, so the outermost one wins, enabled
  // or not.
  for (GameObject* go = gameObject()->parentObject(); go; go = go->parentObject())
    if (Canvas* c = go->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Rect Canvas::canvasRect() const {
  if (renderMode_ == CanvasRenderMode::WorldSpace) {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    Vector2 size = rt ? rt->sizeDelta() : Vector2{100, 100};
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // The pivot is the origin: a size of 200x100 with pivot 0.5, 0.5 gives -100, -50, 200, 100.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  }
  float k = scaleFactor();
  return {0, 0, Screen::width() / k, Screen::height() / k};
}

bool Canvas::isShown() const {
  if (!isActiveAndEnabled()) return false;
  for (GameObject* go = gameObject()->parentObject(); go; go = go->parentObject())
    if (Canvas* c = go->GetComponent<Canvas>(); c && !c->enabled()) return false;
  return true;
}

void Canvas::InternalAwake() {
  RectTransform::Of(gameObject());
  RectTransform::MarkLayoutChanged();
}

void Canvas::InternalEnable() {
  RectTransform::MarkLayoutChanged();
  CanvasSystem::current().Add(this);
}

void Canvas::InternalDisable() {
  // Disabling does nothing here when the world has no canvas system.
  if (auto* system = World::current().FindService<CanvasSystem>()) system->Remove(this);
}

GC_REFLECT(Canvas, Behaviour) {
  // scaleFactor is read through constantScaleFactor, so reflection sees the setting and not the
  // scale worked out for the current screen.
  type.Property<CanvasRenderMode>("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
      .Property<CanvasScaleMode>("uiScaleMode", &Canvas::uiScaleMode, &Canvas::SetUiScaleMode)
      .Property<Vector2>("referenceResolution", &Canvas::referenceResolution, &Canvas::SetReferenceResolution)
      .Property<float>("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::SetMatchWidthOrHeight)
      .Property<float>("scaleFactor", &Canvas::constantScaleFactor, &Canvas::SetScaleFactor)
      .Field("targetDisplay", &Canvas::targetDisplay)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("faceCamera", &Canvas::faceCamera);
}

}  // namespace gc::ui
