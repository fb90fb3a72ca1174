#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace gc {

class NativeObject;

// A value passed to or returned from a native method: none, int, bool, float, text or object.
class NativeValue {
 public:
  NativeValue() = default;
  NativeValue(int32_t value) : value_(value) {}
  NativeValue(bool value) : value_(value) {}
  NativeValue(float value) : value_(value) {}
  NativeValue(double value) : value_(static_cast<float>(value)) {}
  NativeValue(std::string value) : value_(std::move(value)) {}
  NativeValue(const char* value) : value_(std::string(value)) {}
  NativeValue(std::shared_ptr<NativeObject> value) : value_(std::move(value)) {}

  bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
  // Each yields its kind's empty value (0, false, "", none) when the value is of another kind.
  int32_t AsInt() const { return Get<int32_t>(); }
  bool AsBool() const { return Get<bool>(); }
  float AsFloat() const { return Get<float>(); }
  std::string AsString() const { return Get<std::string>(); }
  std::shared_ptr<NativeObject> AsObject() const { return Get<std::shared_ptr<NativeObject>>(); }
  // For the call log: 42, true, 1.5, the text itself, <class.name> for an object, null for none.
  std::string ToText() const;

 private:
  template <typename T>
  T Get() const {
    const T* value = std::get_if<T>(&value_);
    return value ? *value : T{};
  }
  std::variant<std::monostate, int32_t, bool, float, std::string, std::shared_ptr<NativeObject>> value_;
};

using NativeArgs = std::vector<NativeValue>;
using NativeMethod = std::function<NativeValue(const NativeArgs& args)>;

}  // namespace gc
