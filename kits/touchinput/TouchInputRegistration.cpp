// TouchInput: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "kits/touchinput/TouchInputRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace gc {

void RegisterTouchInputTypes() {
  ui::RegisterUiTypes();
  RegisterPhysicsTypes();
  GC_REGISTER(BindingHint);
  GC_REGISTER(ButtonHandler);
  GC_REGISTER(ButtonShortcut);
  GC_REGISTER(GamepadNotice);
  GC_REGISTER(Joystick);
  GC_REGISTER(ScreenControl);
  GC_REGISTER(TouchPad);
  RegisterControlScenarioSteps();
}

}  // namespace gc
