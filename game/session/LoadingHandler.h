#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace gc {

class AsyncOperation;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The loading screen: activating its object starts loading `nextScene` in the background with
// the switch held back, while a bar fills over five seconds of real time; a full bar lets the new
// scene in. The bar runs on unscaled time, so a game that stops time underneath cannot stall it.
class LoadingHandler : public Script {
 public:
  static constexpr float kFillSeconds = 5.0f;

  std::string nextScene = "GamePlay";
  Ref<ui::Image> image;
  Ref<ui::Text> loadingpercent;
  std::shared_ptr<AsyncOperation> async;
  bool oneCall = true;

  void OnEnable() override;
  void Update() override;

  // The label for a fill amount: a whole-number percentage ("37%").
  static std::string FormatPercent(float fill);

 private:
  bool begun_ = false;
};

}  // namespace gc
