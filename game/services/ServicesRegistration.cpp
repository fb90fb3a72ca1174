// Services: the one place where this module's types are registered.
#include "game/services/ServicesRegistration.h"

#include "engine/core/Reflection.h"
#include "game/session/SessionRegistration.h"

namespace gc {

void RegisterServicesTypes() {
  RegisterSessionTypes();
  GC_REGISTER(CheckNetworkConnectivity);
  GC_REGISTER(UseOfCrashListner);
}

}  // namespace gc
