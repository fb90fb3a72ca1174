/*
 * Turns a failed save into a timed banner. The write-failure callback only records the time; the
 * overlay drawer tests that time whenever it runs and paints while it is recent. Both callbacks
 * hold this object's address, so the destructor has to withdraw them.
 */
#include "engine/ui/SaveFailureNotice.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/text/Font.h"

namespace gc::ui {

SaveFailureNotice::SaveFailureNotice(World& world) : render_(RenderService::Of(world)) {
  // Above the interface's canvases (drawn at 100).
  drawerId_ = render_.AddOverlayDrawer(200, [this](Overlay& overlay, int width, int height) {
    if (showing()) Draw(overlay, width, height);
  });
  subscription_ = PlayerPrefs::slot().SubscribeWriteFailure([this](const std::string&) {
    // shownAt_ is never set back to -1, so later failures neither restart nor extend the banner.
    if (shownAt_ < 0.0) shownAt_ = Time::unscaledTimeAsDouble();
  });
}

SaveFailureNotice::~SaveFailureNotice() {
  PlayerPrefs::slot().UnsubscribeWriteFailure(subscription_);
  render_.RemoveOverlayDrawer(drawerId_);
}

bool SaveFailureNotice::showing() const {
  return shownAt_ >= 0.0 && Time::unscaledTimeAsDouble() - shownAt_ < kShowSeconds;
}

void SaveFailureNotice::Draw(Overlay& overlay, int width, int height) const {
  // At height 1080 the font is 33 and the strip 99 pixels tall.
  int fontSize = std::max(16, height / 32);
  float bar = static_cast<float>(fontSize) * 3.0f;
  Rect strip{0.0f, static_cast<float>(height) - bar, static_cast<float>(width), bar};
  overlay.DrawRect(strip, Color(0.45f, 0.05f, 0.05f, 0.85f));
  TextStyle style;
  style.fontSize = fontSize;
  style.color = Color::white();
  style.alignment = TextAnchor::MiddleCenter;
  Rect box{strip.x + 16.0f, strip.y, strip.width - 32.0f, strip.height};
  overlay.DrawText(*Font::Default(), kText, box, style);
}

}  // namespace gc::ui
