#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/NativeMethods.h"

namespace gc {

// A native class found by name through the bridge: its static methods and static fields.
class NativeClass {
 public:
  explicit NativeClass(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void DefineStatic(std::string method, NativeMethod body) { statics_.Define(std::move(method), std::move(body)); }
  NativeValue CallStatic(std::string_view method, const NativeArgs& args = {}) const {
    return statics_.Invoke(name_, method, args);
  }
  void SetStatic(std::string field, NativeValue value) { fields_[std::move(field)] = std::move(value); }
  // None for a field never set.
  NativeValue GetStatic(std::string_view field) const {
    auto it = fields_.find(field);
    return it == fields_.end() ? NativeValue() : it->second;
  }

 private:
  std::string name_;
  NativeMethods statics_;
  std::map<std::string, NativeValue, std::less<>> fields_;
};

}  // namespace gc
