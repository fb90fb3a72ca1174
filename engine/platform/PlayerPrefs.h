#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/PrefsSlot.h"

namespace gc {

// The game's saved keys, as game code calls them: PlayerPrefs::SetInt("CashReward", cash).
class PlayerPrefs {
 public:
  static void SetInt(std::string_view key, int32_t value) { store().SetInt(key, value); }
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return store().GetInt(key, defaultValue); }
  static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return store().GetString(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
  static void Save() { store().Save(); }

  static PrefsStore& store() { return slot().store(); }
  // Where the keys are kept: slot().OpenDefault() in the app, slot().Use(store) in a test.
  static PrefsSlot& slot();
};

}  // namespace gc
