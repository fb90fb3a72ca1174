#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  // Visits every row whose value fits its type. Returns, for each row that does not (a text or an
  // out-of-range number in an int key, a number in a text key, an unknown type: a file written
  // without the table's checks), what it holds; such rows are not visited.
  std::vector<PrefProblem> Load(const RowVisitor& visit);
  // Each returns false when the write could not be made durable; error() then says why.
  bool WriteInt(std::string_view key, int32_t value);
  bool WriteText(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);
  // Writes every key in one transaction: all reach the file, or none does.
  bool WriteInts(std::span<const PrefIntWrite> writes);
  // Moves every committed write from the log into the main file and syncs both to the disk.
  bool Checkpoint();
  // The last failure: what could not be written, in which file, and SQLite's reason.
  const std::string& error() const { return error_; }

  const std::filesystem::path& file() const { return file_; }

 private:
  PrefsDatabase(std::filesystem::path file, sqlite3* db);
  void PrepareStatements();
  bool Run(sqlite3_stmt* statement, std::string_view key, std::string_view what);
  bool Execute(const char* sql, std::string_view what);

  std::filesystem::path file_;
  std::string error_;
  sqlite3* db_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace gc
