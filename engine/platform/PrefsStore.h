#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/platform/PrefType.h"

namespace gc {

class PrefsDatabase;

// Saved keys: 32-bit integers and texts by key. Reads come from memory; every write reaches the
// file before the call returns, so a killed game keeps it. One store per file (the game's
// prefs.db, the native plug-in's native_prefs.db), or one in memory for tests.
class PrefsStore {
 public:
  static constexpr const char* kGameFile = "prefs.db";
  static constexpr const char* kNativeFile = "native_prefs.db";

  // Opens or creates the file; see PrefsDatabase::Open for how a damaged file is handled.
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<PrefsStore> InMemory();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A key keeps the type of its last write. A read of the other type, or of an absent key,
  // yields the default. A write takes effect in memory at once and returns false when the file
  // refused it (a full disk, a read-only file): the value is then kept for this run only and
  // writeError() says why.
  bool SetInt(std::string_view key, int32_t value);
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  bool SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  // Writes a group of integer keys as one: after a crash or kill the file holds all of them or
  // none (a purchase never takes the cash without giving the item). Memory takes them all at once.
  bool SetInts(std::span<const PrefIntWrite> writes);
  // Makes every write so far survive a power cut as well; false when that failed.
  bool Save();
  // The last refused write: the key, the file and the reason. Empty while none was refused.
  const std::string& writeError() const { return writeError_; }
  // The keys of the file whose values did not fit their type when it was opened. They read as
  // absent until they are set again; opening logs each one.
  const std::vector<PrefProblem>& unreadable() const { return unreadable_; }

  std::optional<PrefType> TypeOf(std::string_view key) const;
  std::optional<PrefEntry> Find(std::string_view key) const;
  // Every key, sorted by key.
  std::vector<PrefEntry> List() const;
  // A value typed by hand (the prefs command): an int key takes only a 32-bit integer, a text key
  // takes any text, and a new key becomes an int when the whole value is one, else a text.
  // Returns an empty text when stored, else why it was refused.
  std::string SetFromText(std::string_view key, std::string_view text);

  // Empty for a store in memory.
  std::filesystem::path file() const;

 private:
  using Value = std::variant<int32_t, std::string>;
  explicit PrefsStore(std::unique_ptr<PrefsDatabase> database);
  static PrefEntry ToEntry(const std::string& key, const Value& value);
  bool Written(bool written);

  // Hashing a short key beats a walk down a tree of string compares; List sorts on demand.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  std::unique_ptr<PrefsDatabase> database_;
  std::string writeError_;
  std::vector<PrefProblem> unreadable_;
};

}  // namespace gc
