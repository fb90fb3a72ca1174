// Fade: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "kits/fade/FadeRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/ui/UiRegistration.h"

namespace gc {

void RegisterFadeTypes() {
  ui::RegisterUiTypes();
  GC_REGISTER(ScreenFade);
}

}  // namespace gc
