/*
 * Walks parsed JSON through small positions, each pairing a borrowed value with the path that led
 * to it, so a refusal can say where it happened. Find and At step to a child and extend the path,
 * the typed readers check the kind before converting, and each refusal ends in Fail, which throws.
 * A position copies neither the JSON nor the file name, so both must outlive it.
 */
#include "engine/animation/AnimationJson.h"

#include <cmath>

#include "engine/animation/AnimationLoadError.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonNumber.h"

namespace gc {

AnimationJson::AnimationJson(const nlohmann::json& value, const std::string& file, std::string path)
    : value_(&value), file_(&file), path_(std::move(path)) {}

void AnimationJson::Fail(std::string_view what) const {
  std::string where = path_.empty() ? std::string("(top)") : path_;
  throw AnimationLoadError(*file_ + ": " + where + ": " + std::string(what));
}

AnimationJson AnimationJson::operator[](std::string_view key) const {
  std::optional<AnimationJson> found = Find(key);
  if (!found) Fail("missing \"" + std::string(key) + "\"");
  return *found;
}

// A missing key gives nullopt, but a value that is no object is refused. From the top, "layers"
// gives the path "layers"; a key "states" looked up in "layers[0]" gives "layers[0].states".
std::optional<AnimationJson> AnimationJson::Find(std::string_view key) const {
  if (!value_->is_object()) Fail("expected an object");
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  std::string childPath = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  return AnimationJson(*it, *file_, std::move(childPath));
}

AnimationJson AnimationJson::At(size_t index) const {
  return AnimationJson(value_->at(index), *file_, path_ + "[" + std::to_string(index) + "]");
}

void AnimationJson::ExpectObject(std::initializer_list<std::string_view> allowed) const {
  if (!value_->is_object()) Fail("expected an object");
  for (const auto& item : value_->items()) {
    bool known = false;
    for (std::string_view key : allowed) known = known || key == item.key();
    if (!known) Fail("unknown key \"" + item.key() + "\"");
  }
}

size_t AnimationJson::ArraySize() const {
  if (!value_->is_array()) Fail("expected an array");
  return value_->size();
}

float AnimationJson::Float() const {
  if (!value_->is_number()) Fail("expected a number");
  std::optional<float> v = JsonNumberAs<float>(*value_);
  // Both failures come back as an empty optional, so the double tells them apart: 1e39 is finite
  // as a double but too large for a float.
  if (!v && !std::isfinite(value_->get<double>())) Fail("not a finite number");
  if (!v) Fail("number " + value_->dump() + " is beyond a float's range");
  return *v;
}

int AnimationJson::Int() const {
  // A number written as 3.0 is stored as floating point and refused here, while 3000000000 passes
  // this test and fails the range check below.
  if (!value_->is_number_integer()) Fail("expected an integer");
  std::optional<int> n = JsonNumberAs<int>(*value_);
  if (!n) Fail("integer " + value_->dump() + " does not fit an int");
  return *n;
}

bool AnimationJson::Bool() const {
  if (!value_->is_boolean()) Fail("expected true or false");
  return value_->get<bool>();
}

std::string AnimationJson::String() const {
  if (!value_->is_string()) Fail("expected a string");
  std::string s = value_->get<std::string>();
  if (s.empty()) Fail("empty string");
  return s;
}

Vector3 AnimationJson::Vector() const {
  if (ArraySize() != 3) Fail("expected [x, y, z]");
  return {At(0).Float(), At(1).Float(), At(2).Float()};
}

// The fallback serves only a missing key: a key that is present with null or the wrong type is
// still refused.
float AnimationJson::FloatOr(std::string_view key, float fallback) const {
  std::optional<AnimationJson> found = Find(key);
  return found ? found->Float() : fallback;
}

bool AnimationJson::BoolOr(std::string_view key, bool fallback) const {
  std::optional<AnimationJson> found = Find(key);
  return found ? found->Bool() : fallback;
}

nlohmann::json ParseAnimationJson(std::string_view text, const std::string& file) {
  try {
    return ParseJson(text, file);
  } catch (const JsonError& e) {
    // The parser's own error becomes the type callers of this module catch, with its message kept.
    throw AnimationLoadError(e.what());
  }
}

nlohmann::json ReadAnimationJsonFile(const std::string& file) {
  try {
    return ReadJsonFile(file);
  } catch (const JsonError& e) {
    throw AnimationLoadError(e.what());
  }
}

}  // namespace gc
