#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace gc {

// A read position inside an animation content file: every failure names the file and the JSON
// path ("layers[0].states[2].to") and throws AnimationLoadError.
class AnimationJson {
 public:
  AnimationJson(const nlohmann::json& value, const std::string& file, std::string path = {});

  const nlohmann::json& value() const { return *value_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return *file_; }

  // The member `key`; a missing member is refused.
  AnimationJson operator[](std::string_view key) const;
  std::optional<AnimationJson> Find(std::string_view key) const;
  AnimationJson At(size_t index) const;

  // Refuses anything but an object whose keys are all in `allowed` (a misspelt key is a mistake).
  void ExpectObject(std::initializer_list<std::string_view> allowed) const;
  // Refuses anything but an array; returns its size.
  size_t ArraySize() const;

  bool isNull() const { return value_->is_null(); }
  float Float() const;
  int Int() const;
  bool Bool() const;
  std::string String() const;  // non-empty
  Vector3 Vector() const;      // [x, y, z]

  float FloatOr(std::string_view key, float fallback) const;
  bool BoolOr(std::string_view key, bool fallback) const;

  [[noreturn]] void Fail(std::string_view what) const;

 private:
  const nlohmann::json* value_;
  const std::string* file_;
  std::string path_;
};

// Parses a whole file; refuses a missing file or text that is not JSON.
nlohmann::json ReadAnimationJsonFile(const std::string& file);
nlohmann::json ParseAnimationJson(std::string_view text, const std::string& file);

}  // namespace gc
