/*
 * Answers reads of saved keys from a map in memory and copies changes to an optional database.
 * Open loads the file into values_; after that the file is only written, so changes another
 * process makes to it are not seen. Setters and DeleteKey change the map first and then the
 * database, so when the file refuses a write the run still has the new state, and Written keeps
 * the reason. Without a database the same calls work on the map alone and report success.
 */
#include "engine/platform/PrefsStore.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/PrefsDatabase.h"

namespace gc {
namespace {

std::optional<int32_t> ParseInt32(std::string_view text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: '12x' stops before the end, and '99999999999' is reported
  // as out of range.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(PrefsDatabase::Open(file)));
  store->unreadable_ =
      store->database_->Load([&](std::string_view key, PrefType type, int32_t number, std::string_view text) {
        // Both views end with the row, so key and text are copied.
        store->values_.emplace(std::string(key), type == PrefType::Int ? Value(number) : Value(std::string(text)));
      });
  for (const PrefProblem& p : store->unreadable_) {
    Debug::LogError("Saved keys: " + file.string() + ": key '" + p.key + "' " + p.what +
                    "; it reads as absent until it is set again");
  }
  return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr)); }

PrefsStore::PrefsStore(std::unique_ptr<PrefsDatabase> database) : database_(std::move(database)) {}

PrefsStore::~PrefsStore() = default;

// Callers test database_ first, since a failure dereferences it here.
bool PrefsStore::Written(bool written) {
  if (!written) writeError_ = database_->error();
  return written;
}

bool PrefsStore::SetInt(std::string_view key, int32_t value) {
  auto [it, added] = values_.try_emplace(std::string(key), value);
  if (!added) it->second = value;
  return !database_ || Written(database_->WriteInt(key, value));
}

bool PrefsStore::SetInts(std::span<const PrefIntWrite> writes) {
  // For a key given twice the last value wins, here as in the file. If the group is rolled back
  // there, the map still keeps the new values.
  for (const PrefIntWrite& write : writes) {
    auto [it, added] = values_.try_emplace(std::string(write.key), write.value);
    if (!added) it->second = write.value;
  }
  return !database_ || Written(database_->WriteInts(writes));
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A key holding text gives the default; nothing is converted.
  const int32_t* number = std::get_if<int32_t>(&it->second);
  return number ? *number : defaultValue;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
  auto [it, added] = values_.try_emplace(std::string(key), std::string(value));
  if (!added) it->second = std::string(value);
  return !database_ || Written(database_->WriteText(key, value));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  const std::string* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  // A missing key counts as deleted, without touching the file.
  if (it == values_.end()) return true;
  values_.erase(it);
  return !database_ || Written(database_->Delete(key));
}

bool PrefsStore::Save() { return !database_ || Written(database_->Checkpoint()); }

std::optional<PrefType> PrefsStore::TypeOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return std::holds_alternative<int32_t>(it->second) ? PrefType::Int : PrefType::Text;
}

std::optional<PrefEntry> PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return ToEntry(it->first, it->second);
}

std::vector<PrefEntry> PrefsStore::List() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back(ToEntry(key, value));
  // Sorted here so that the listing does not depend on the map's own order.
  std::sort(entries.begin(), entries.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return entries;
}

std::string PrefsStore::SetFromText(std::string_view key, std::string_view text) {
  std::optional<PrefType> type = TypeOf(key);
  std::optional<int32_t> number = ParseInt32(text);
  // An existing key keeps its type, and a new one takes it from the text. So '7' is stored as text
  // in a text key and as an int in a new key, while 'abc' makes a new key text and is an error for
  // an int key.
  if (type == PrefType::Text || (!type && !number)) {
    SetString(key, text);
    return {};
  }
  if (!number) {
    return "key '" + std::string(key) + "' holds an int and '" + std::string(text) +
           "' is not a 32-bit integer (-2147483648 to 2147483647)";
  }
  SetInt(key, *number);
  return {};
}

std::filesystem::path PrefsStore::file() const { return database_ ? database_->file() : std::filesystem::path(); }

PrefEntry PrefsStore::ToEntry(const std::string& key, const Value& value) {
  if (const int32_t* number = std::get_if<int32_t>(&value)) return {key, PrefType::Int, std::to_string(*number)};
  return {key, PrefType::Text, std::get<std::string>(value)};
}

}  // namespace gc
