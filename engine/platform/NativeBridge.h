#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeClass.h"

namespace gc {

// One call that crossed the bridge, its arguments as text.
struct NativeCall {
  std::string className;
  std::string method;
  std::vector<std::string> arguments;
  // "com.example.Plugin.Method(1, text, <com.example.Activity>)"
  std::string ToText() const;
};

// Native classes by name. The desktop has none: the bridge is absent and every lookup yields
// none. A test or scenario registers stand-in classes and marks the bridge present.
class NativeBridge {
 public:
  // None when the bridge is absent or no class has this name.
  static std::shared_ptr<NativeClass> FindClass(std::string_view name);
  static void Register(std::shared_ptr<NativeClass> nativeClass);
  static void Unregister(std::string_view name);

  static bool isPresent();
  static void SetPresent(bool present);

  static void RecordCall(const std::string& className, std::string_view method, const NativeArgs& args);
  static const std::vector<NativeCall>& callLog();
  static void ClearCallLog();

  // No classes, absent, an empty log.
  static void Reset();
};

}  // namespace gc
