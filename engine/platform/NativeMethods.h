#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/NativeValue.h"

namespace gc {

// Named methods of a native class or object, each call written to the bridge's call log.
class NativeMethods {
 public:
  void Define(std::string name, NativeMethod body) { methods_[std::move(name)] = std::move(body); }
  // An unknown method is logged as an error and yields none.
  NativeValue Invoke(const std::string& className, std::string_view method, const NativeArgs& args) const;

 private:
  std::map<std::string, NativeMethod, std::less<>> methods_;
};

}  // namespace gc
