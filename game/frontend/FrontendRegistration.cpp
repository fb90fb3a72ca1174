// Frontend: the one place where this module's types and kinds are registered. A new component
// here is one GC_REGISTER line; docs/core.md says how.
#include "game/frontend/FrontendRegistration.h"

#include "engine/core/ClassValues.h"
#include "engine/core/Reflection.h"
#include "game/frontend/CarSelection.h"
#include "game/frontend/IntroAnimation.h"
#include "game/frontend/MainMenu.h"
#include "game/session/SessionRegistration.h"

namespace gc {

void RegisterFrontendTypes() {
  RegisterSessionTypes();
  GC_REGISTER(AutoTyper);
  GC_REGISTER(CarSelection);
  GC_REGISTER(ConsentScript);
  GC_REGISTER(DailyBonus);
  GC_REGISTER(IconAd);
  GC_REGISTER(IntroAnimation);
  GC_REGISTER(LevelSelection);
  GC_REGISTER(LevelSelectionManager);
  GC_REGISTER(MainMenu);
  GC_REGISTER(RandomBG);
  GC_REGISTER(ScrollTexture);
  GC_REGISTER(SettingsPanel);
  GC_REGISTER(SplashScreen);
  GC_REGISTER(StartNextScene);
  GC_REGISTER(StoreManager);
  GC_REGISTER(VehicleSelection);
  GC_REGISTER(VehicleStats);
  GC_REGISTER(WindEffect);
  ClassValues::AddReset(&MainMenu::ResetClassValues);
  ClassValues::AddReset(&IntroAnimation::ResetClassValues);
  ClassValues::AddReset(&CarSelection::ResetClassValues);
}

}  // namespace gc
