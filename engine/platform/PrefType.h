#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace gc {

// The kind of a saved key's value: a 32-bit signed integer or a UTF-8 text.
enum class PrefType { Int, Text };

inline const char* PrefTypeName(PrefType type) { return type == PrefType::Int ? "int" : "text"; }

// One saved key as a listing shows it; `value` is the integer in decimal or the text itself.
struct PrefEntry {
  std::string key;
  PrefType type;
  std::string value;
};

// One integer key of a group written together (a purchase: the cash and the item owned).
struct PrefIntWrite {
  std::string_view key;
  int32_t value;
};

// A saved key whose stored value does not fit its type; `what` says what it holds.
struct PrefProblem {
  std::string key;
  std::string what;
};

}  // namespace gc
