/*
 * Converts between key codes and their names with a linear table expanded from the same macro list
 * as the enum, so entry i is the name of code i.
 */
#include "engine/input/KeyCode.h"

#include <array>

#include "engine/input/NameMatch.h"

namespace gc {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define GC_KEYCODE_NAME(name) #name,
    GC_KEYCODES(GC_KEYCODE_NAME)
#undef GC_KEYCODE_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  int index = static_cast<int>(key);
  return index >= 0 && index < kKeyCodeCount ? kNames[index] : std::string_view("None");
}

// The text "None" parses to KeyCode::None, which differs from the empty result for an unknown
// name.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (int i = 0; i < kKeyCodeCount; ++i) {
    if (NamesMatch(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace gc
