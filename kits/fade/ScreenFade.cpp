/*
 * Moves one alpha value toward a target at a fixed rate and paints it onto an overlay image. The
 * public fades all go through FadeTo, which sets target and rate; Update then steps the alpha, and
 * Show writes it to the image. A pending fade back is a countdown that Update runs alongside the
 * movement.
 */
#include "kits/fade/ScreenFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gc {
namespace {
constexpr int kAboveEverything = 1000;  // the sorting order of the fade's own canvas
}

GC_REFLECT(ScreenFade, Script) {
  type.Field("overlay", &ScreenFade::overlay)
      .Field("fadeColor", &ScreenFade::fadeColor)
      .Field("useRealTime", &ScreenFade::useRealTime)
      .Method("FadeOut", &ScreenFade::FadeOut)
      .Method("FadeIn", &ScreenFade::FadeIn);
}

ScreenFade& ScreenFade::Ensure() {
  if (ScreenFade* fade = instance()) return *fade;
  return *GameObject::Create("Screen Fade")->AddComponent<ScreenFade>();
}

void ScreenFade::Awake() {
  instance_ = this;
  // The overlay must exist before Show, which does nothing without one.
  EnsureOverlay();
  Show();
}

void ScreenFade::OnDestroy() {
  // Another fade that woke later may hold the slot by now; it must keep it.
  if (instance_.get() == this) instance_ = nullptr;
}

void ScreenFade::EnsureOverlay() {
  if (overlay) return;
  if (auto* own = GetComponent<ui::Image>()) {
    overlay = own;
    return;
  }
  if (!GetComponentInParent<ui::Canvas>()) gameObject()->AddComponent<ui::Canvas>()->sortingOrder = kAboveEverything;
  GameObject* screen = GameObject::Create("Fade", transform());
  ui::RectTransform::Of(screen)->SetAnchorPreset("stretch");
  ui::RectTransform::Of(screen)->SetSizeDelta({0.0f, 0.0f});
  overlay = screen->AddComponent<ui::Image>();
}

void ScreenFade::FadeTo(float target, float seconds) {
  target_ = target;
  // Any new fade cancels a pending fade back, which is why FadeOutAndIn sets its countdown after
  // this call.
  holding_ = 0.0f;
  if (seconds <= 0.0f) {
    alpha_ = target;
    rate_ = 0.0f;
  } else {
    // Timed from the present alpha, so an interrupted fade still takes the full time: 0.25 to 1 in
    // 0.5 s gives 1.5 per second.
    rate_ = std::fabs(target - alpha_) / seconds;
  }
  Show();
}

void ScreenFade::FadeOut(float seconds) { FadeTo(1.0f, seconds); }

void ScreenFade::FadeIn(float seconds) { FadeTo(0.0f, seconds); }

void ScreenFade::FadeOutAndIn(float outSeconds, float holdSeconds, float inSeconds) {
  FadeTo(1.0f, outSeconds);
  // The countdown starts with the fade out, so it covers both: 1 s out and 2 s hold give 3.
  holding_ = std::max(holdSeconds, 0.0f) + std::max(outSeconds, 0.0f);
  thenInSeconds_ = inSeconds;
}

void ScreenFade::Update() {
  float dt = useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (holding_ > 0.0f) {
    holding_ -= dt;
    if (holding_ <= 0.0f) {
      alpha_ = target_;
      FadeIn(thenInSeconds_);
      return;
    }
  }
  if (alpha_ == target_) return;
  alpha_ = Mathf::MoveTowards(alpha_, target_, rate_ * dt);
  Show();
}

void ScreenFade::Show() {
  ui::Image* image = overlay.get();
  if (!image) return;
  Color c = fadeColor;
  c.a = fadeColor.a * alpha_;
  image->color = c;
  image->raycastTarget = alpha_ > 0.0f;
  // At zero alpha the image is switched off, not just drawn transparent.
  image->SetEnabled(alpha_ > 0.0f);
}

}  // namespace gc
