#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace gc::ui {

// Whole characters of UTF-8 text: counts and cuts never split a character. A byte that does not
// begin a well-formed character counts as one character of its own.
class Utf8 {
 public:
  static size_t Length(std::string_view text);
  // The first `count` characters (all of them when there are fewer).
  static std::string Left(std::string_view text, size_t count);
  // The character at a character index, as its bytes; empty past the end.
  static std::string_view CharAt(std::string_view text, size_t index);
  // Bytes of the character that starts at `byteIndex` (1 for a stray byte).
  static size_t CharBytes(std::string_view text, size_t byteIndex);
  static bool IsValid(std::string_view text);
};

}  // namespace gc::ui
