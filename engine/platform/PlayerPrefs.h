#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/platform/PrefsSlot.h"

namespace gc {

// The game's saved keys, as game code calls them: PlayerPrefs::SetInt("CashReward", cash).
class PlayerPrefs {
 public:
  // Writes return false when the file refused them (the slot reports the first such failure).
  static bool SetInt(std::string_view key, int32_t value) { return slot().Check(store().SetInt(key, value)); }
  // All of the group reach the file, or none (see PrefsStore::SetInts).
  static bool SetInts(std::initializer_list<PrefIntWrite> writes) {
    return slot().Check(store().SetInts({writes.begin(), writes.size()}));
  }
  static bool SetInts(std::span<const PrefIntWrite> writes) { return slot().Check(store().SetInts(writes)); }
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return store().GetInt(key, defaultValue); }
  static bool SetString(std::string_view key, std::string_view value) {
    return slot().Check(store().SetString(key, value));
  }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return store().GetString(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static bool DeleteKey(std::string_view key) { return slot().Check(store().DeleteKey(key)); }
  static bool Save() { return slot().Check(store().Save()); }

  static PrefsStore& store() { return slot().store(); }
  // Where the keys are kept: slot().OpenDefault() in the app, slot().Use(store) in a test.
  static PrefsSlot& slot();
};

}  // namespace gc
