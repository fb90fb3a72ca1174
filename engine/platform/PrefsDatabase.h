#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/platform/PrefType.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gc {

// The SQLite file behind a saved-key store: one table of (key, type, value), written through
// prepared statements with bound parameters, one durable transaction per write.
class PrefsDatabase {
 public:
  static constexpr int kSchemaVersion = 1;

  // Opens or creates the file. A file that is not a valid database, or was written by a newer
  // schema, is moved aside (never overwritten) and a fresh file is started; both are logged.
  // Throws std::runtime_error when the file cannot be opened at all.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  using RowVisitor = std::function<void(std::string_view key, PrefType type, int32_t number, std::string_view text)>;
  void Load(const RowVisitor& visit);
  // Each returns false after logging when the write could not be made durable.
  bool WriteInt(std::string_view key, int32_t value);
  bool WriteText(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);
  // Moves every committed write from the log into the main file and syncs both to the disk.
  void Checkpoint();

  const std::filesystem::path& file() const { return file_; }

 private:
  PrefsDatabase(std::filesystem::path file, sqlite3* db);
  void PrepareStatements();
  bool Run(sqlite3_stmt* statement, std::string_view key, std::string_view what);

  std::filesystem::path file_;
  sqlite3* db_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace gc
