/*
 * Runs a native method found by its name and hands back what its body returns.
 */
#include "engine/platform/NativeMethods.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeBridge.h"

namespace gc {

NativeValue NativeMethods::Invoke(const std::string& className, std::string_view method, const NativeArgs& args) const {
  // Recorded before the lookup, so calls to unknown methods appear in the log too.
  NativeBridge::RecordCall(className, method, args);
  auto it = methods_.find(method);
  if (it == methods_.end()) {
    Debug::LogError("Native bridge: " + className + " has no method " + std::string(method));
    return {};
  }
  return it->second(args);
}

}  // namespace gc
