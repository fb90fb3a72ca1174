#pragma once
#include "engine/core/World.h"
#include "engine/render/components/RenderService.h"

namespace gc::ui {

// Tells the player once a run that progress cannot be saved: when the game's saved keys first
// refuse a write (a full disk, a read-only save file), a banner across the top of the screen
// says so for a few seconds, over whichever scene is showing. The saved keys log the reason;
// the game plays on with its values in memory.
class SaveFailureNotice : public WorldService {
 public:
  static constexpr const char* kText =
      "Progress cannot be saved: the save file cannot be written. "
      "This session's progress lasts until you quit.";
  static constexpr double kShowSeconds = 8.0;

  explicit SaveFailureNotice(World& world);
  ~SaveFailureNotice() override;
  static SaveFailureNotice& Of(World& world) { return world.Service<SaveFailureNotice>(); }

  // True while the banner is up (unscaled time, so a paused game shows it too).
  bool showing() const;

 private:
  void Draw(Overlay& overlay, int width, int height) const;

  RenderService& render_;
  int drawerId_ = 0;
  int subscription_ = 0;
  double shownAt_ = -1.0;
};

}  // namespace gc::ui
