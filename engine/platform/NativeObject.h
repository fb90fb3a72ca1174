#pragma once
#include <string>
#include <string_view>

#include "engine/platform/NativeMethods.h"

namespace gc {

// An instance living on the native side (a plug-in object, the current activity).
class NativeObject {
 public:
  explicit NativeObject(std::string className) : className_(std::move(className)) {}

  const std::string& className() const { return className_; }
  void Define(std::string method, NativeMethod body) { methods_.Define(std::move(method), std::move(body)); }
  NativeValue Call(std::string_view method, const NativeArgs& args = {}) const {
    return methods_.Invoke(className_, method, args);
  }

 private:
  std::string className_;
  NativeMethods methods_;
};

}  // namespace gc
