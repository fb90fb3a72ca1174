#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"

namespace gc {

namespace ui {
class Image;
}

// A full-screen fade to black (or `fadeColor`) and back. FadeOut(s) darkens the screen to the
// colour over s seconds, FadeIn(s) clears it again; FadeOutAndIn does both with a hold between.
// It draws with `overlay`, or with a stretched image of its own on a canvas above every other
// when none is set. While the screen is dark the overlay swallows touches. Times are game
// time unless `useRealTime` is set.
class ScreenFade : public Script {
 public:
  static ScreenFade* instance() { return instance_.get(); }
  // The scene's fade, made (with its own overlay) when the scene has none.
  static ScreenFade& Ensure();

  Ref<ui::Image> overlay;
  Color fadeColor = Color::black();
  bool useRealTime = false;

  float alpha() const { return alpha_; }
  bool isFading() const { return alpha_ != target_ || holding_ > 0.0f; }

  void FadeOut(float seconds);
  void FadeIn(float seconds);
  void FadeOutAndIn(float outSeconds, float holdSeconds, float inSeconds);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static inline Ref<ScreenFade> instance_;
  void FadeTo(float target, float seconds);
  void EnsureOverlay();
  void Show();

  float alpha_ = 0.0f;
  float target_ = 0.0f;
  float rate_ = 0.0f;     // alpha per second
  float holding_ = 0.0f;  // seconds left dark before the fade back
  float thenInSeconds_ = 0.0f;
};

}  // namespace gc
