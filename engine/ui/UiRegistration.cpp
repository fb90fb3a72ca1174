// Ui: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "engine/ui/UiRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/input/InputRegistration.h"
#include "engine/render/RenderRegistration.h"

namespace gc::ui {

void RegisterUiTypes() {
  ::gc::RegisterInputTypes();
  ::gc::RegisterRenderTypes();
  GC_REGISTER(Button);
  GC_REGISTER(Canvas);
  GC_REGISTER(CanvasGroup);
  GC_REGISTER(EventTrigger);
  GC_REGISTER(FocusPanel);
  GC_REGISTER(Graphic);
  GC_REGISTER(Image);
  GC_REGISTER(RawImage);
  GC_REGISTER(RectMask2D);
  GC_REGISTER(RectTransform);
  GC_REGISTER(ScrollRect);
  GC_REGISTER(Selectable);
  GC_REGISTER(Slider);
  GC_REGISTER(Text);
  RegisterSpriteAssets();
  RegisterUiScenarioSteps();
}

}  // namespace gc::ui
