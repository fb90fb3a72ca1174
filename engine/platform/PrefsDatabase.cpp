/*
 * Keeps saved keys in one SQLite table and checks the file before using it. Open connects, lets
 * CheckFile examine and set up the file, and on DamagedFile renames it and starts again with a new
 * one. Load then streams the rows to a visitor, while single-key writes bind their values to a
 * statement prepared once and go through Run. A failed write or checkpoint returns false and
 * leaves the reason in error_, whereas failures during Open are thrown.
 */
#include "engine/platform/PrefsDatabase.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

namespace gc {
namespace {

namespace fs = std::filesystem;

// Raised while opening when the file's content cannot be used; Open keeps the file aside.
struct DamagedFile {
  std::string reason;
};

// Takes extended codes too, whose low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Call it before another call on db replaces the last error. Damage makes Open set the file aside;
// anything else, such as a lock, leaves the file where it is.
[[noreturn]] void Fail(sqlite3* db, const fs::path& file) {
  std::string message = sqlite3_errmsg(db);
  if (IsDamage(sqlite3_extended_errcode(db))) throw DamagedFile{"is not a valid database (" + message + ")"};
  throw std::runtime_error("cannot open the saved-key file '" + file.string() + "': " + message);
}

// Runs a statement that yields one row and returns its first column as text.
std::string QueryText(sqlite3* db, const fs::path& file, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(db, file);
  int rc = sqlite3_step(statement);
  std::string value;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    value = text ? reinterpret_cast<const char*>(text) : "";
  }
  // Finalized before Fail can throw, since a statement left open would keep sqlite3_close from
  // closing the connection.
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(db, file);
  return value;
}

int QueryInt(sqlite3* db, const fs::path& file, const char* sql) { return std::stoi(QueryText(db, file, sql)); }

void Exec(sqlite3* db, const fs::path& file, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, file);
}

sqlite3* OpenConnection(const fs::path& file) {
  sqlite3* db = nullptr;
  // This may succeed on a file that is no database, because SQLite reads the content only when a
  // statement needs it; CheckFile finds that out.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // Even a failed open usually hands back a connection to close, and the message belongs to it,
    // so it is copied first.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    throw std::runtime_error("cannot open the saved-key file '" + file.string() + "': " + message);
  }
  sqlite3_extended_result_codes(db, 1);
  // A command-line tool may hold the file for a moment while the game runs.
  sqlite3_busy_timeout(db, 2000);
  return db;
}

// The check constraint keeps the stored type and value in agreement, whoever writes the file.
constexpr const char* kCreateSchema = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS prefs (
  key TEXT PRIMARY KEY NOT NULL,
  type TEXT NOT NULL,
  value ANY NOT NULL,
  CHECK ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
      OR (type = 'text' AND typeof(value) = 'text'))
) STRICT, WITHOUT ROWID;
PRAGMA user_version = 1;
COMMIT;
)sql";

// The order matters: the version, integrity and foreign-table tests come before the journal mode
// and the schema, which change the file. A file with user_version 0 must hold no tables, as a new
// one does, or it is rejected before any are created in it.
void CheckFile(sqlite3* db, const fs::path& file) {
  int version = QueryInt(db, file, "PRAGMA user_version");
  if (version > PrefsDatabase::kSchemaVersion || version < 0) {
    throw DamagedFile{"was written by a newer version of the game (saved-key schema " + std::to_string(version) +
                      ", this game reads up to " + std::to_string(PrefsDatabase::kSchemaVersion) + ")"};
  }
  std::string check = QueryText(db, file, "PRAGMA quick_check(1)");
  if (check != "ok") throw DamagedFile{"failed the integrity check (" + check + ")"};
  if (version == 0 && QueryInt(db, file, "SELECT count(*) FROM sqlite_schema") > 0) {
    throw DamagedFile{"holds tables that are not saved keys"};
  }
  // Durability: WAL with synchronous=NORMAL appends each commit to the log with write() before
  // the call returns, so the data is in the kernel once SetInt/SetString returns and a killed
  // process loses nothing; the file is never left inconsistent. Only a power cut or kernel crash
  // can drop commits made since the last sync. FULL would fsync on every write, which costs
  // milliseconds on a phone's flash in the middle of a frame, for keys the game writes at
  // ordinary moments (a kill's cash, a purchase). Save(), which the game calls after the moments
  // that matter most, checkpoints: it syncs the log and the main file, so those survive power
  // loss too.
  if (QueryText(db, file, "PRAGMA journal_mode = WAL") != "wal") {
    Debug::LogWarning("Saved keys: " + file.string() + " cannot use a write-ahead log on this file system");
  }
  Exec(db, file, "PRAGMA synchronous = NORMAL");
  // Table and user_version are committed together, so an interrupted start leaves version 0 with
  // no table, and the next start creates both.
  if (version == 0) Exec(db, file, kCreateSchema);
  // Compiled but not run: preparing fails if the table or one of the three columns is missing,
  // whatever user_version claims.
  sqlite3_stmt* probe = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &probe, nullptr);
  sqlite3_finalize(probe);
  if (rc != SQLITE_OK) throw DamagedFile{"has no usable saved-key table (" + std::string(sqlite3_errmsg(db)) + ")"};
}

std::string DamageStamp() {
  std::time_t seconds = std::chrono::system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

// "prefs.db.damaged-YYYYMMDD-HHMMSS", with "-2", "-3"... when that name is taken. The write-ahead
// log and its index follow under the same name so the kept copy still opens as one database.
fs::path MoveAside(const fs::path& file) {
  std::string base = ".damaged-" + DamageStamp();
  fs::path target = WithSuffix(file, base);
  // A leftover log counts as taken too, otherwise SQLite could pair it with a different main file.
  for (int n = 2; fs::exists(target) || fs::exists(WithSuffix(target, "-wal")); ++n) {
    target = WithSuffix(file, base + "-" + std::to_string(n));
  }
  std::error_code error;
  // The main file goes first: if this fails nothing has moved, and the throw keeps Open from
  // starting a new file. A log that cannot follow only gives a warning.
  fs::rename(file, target, error);
  if (error) {
    throw std::runtime_error("cannot move the damaged saved-key file '" + file.string() + "' aside to '" +
                             target.string() + "': " + error.message() + "; it was left untouched");
  }
  for (const char* part : {"-wal", "-shm"}) {
    if (fs::exists(WithSuffix(file, part))) fs::rename(WithSuffix(file, part), WithSuffix(target, part), error);
    if (error)
      Debug::LogWarning("Saved keys: could not move " + WithSuffix(file, part).string() + " aside: " + error.message());
  }
  return target;
}

// The view points into SQLite's memory and ends when the statement is stepped, reset or finalized.
// Text is fetched before its length, because fetching may convert the value.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view();
}

// What a stored value is, for a message: "the text 'lots'", "the number 99999999999".
std::string DescribeValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return "the number " + std::to_string(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return "the number " + std::string(ColumnText(statement, column));
    case SQLITE_TEXT: {
      std::string text(ColumnText(statement, column).substr(0, 40));
      return "the text '" + text + (sqlite3_column_bytes(statement, column) > 40 ? "...'" : "'");
    }
    case SQLITE_BLOB: return std::to_string(sqlite3_column_bytes(statement, column)) + " bytes of binary data";
    default: return "no value";
  }
}

// Empty when the row's value fits its type, else what is wrong with it.
std::string RowProblem(sqlite3_stmt* statement, std::string_view type) {
  int stored = sqlite3_column_type(statement, 2);
  if (type == "int") {
    int64_t number = sqlite3_column_int64(statement, 2);
    // The storage class is tested besides the range, since SQLite converts on reading: the text
    // 'lots' comes out as 0, which is in range. The integer 99999999999 fails the upper limit of
    // 2147483647.
    bool fits = stored == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max();
    return fits ? "" : "is an int key but holds " + DescribeValue(statement, 2) + ", not a 32-bit integer";
  }
  if (type == "text") return stored == SQLITE_TEXT ? "" : "is a text key but holds " + DescribeValue(statement, 2);
  return "has the unknown type '" + std::string(type) + "'";
}

}  // namespace

// Goes round at most twice. The first DamagedFile frees the path, where OpenConnection then
// creates an empty file; a second one throws, because repeating would only pile up copies.
std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file) {
  for (bool fresh = false;; fresh = true) {
    sqlite3* db = OpenConnection(file);
    try {
      CheckFile(db, file);
    } catch (const DamagedFile& damage) {
      // Closed before the rename, so that this connection no longer holds the file or its log
      // under the old name.
      sqlite3_close(db);
      if (fresh) throw std::runtime_error("the new saved-key file '" + file.string() + "' " + damage.reason);
      Debug::LogError("Saved keys: " + file.string() + " " + damage.reason + "; it will not be overwritten");
      fs::path kept = MoveAside(file);
      Debug::Log("Saved keys: kept the old file as " + kept.string() + "; starting fresh in " + file.string());
      continue;
    } catch (...) {
      sqlite3_close(db);
      throw;
    }
    // From here the object owns db, so if PrepareStatements throws, the destructor closes it.
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(file, db));
    database->PrepareStatements();
    return database;
  }
}

PrefsDatabase::PrefsDatabase(fs::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

PrefsDatabase::~PrefsDatabase() {
  // Statements go first, as sqlite3_close refuses while any remain. Finalizing a null one does
  // nothing.
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

// Compiled once and kept for the object's life. The upsert replaces type along with value, so a
// key can change from text to int in place.
void PrefsDatabase::PrepareStatements() {
  const char* upsert =
      "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
  for (auto [sql, statement] : {std::pair{"SELECT key, type, value FROM prefs", &select_}, std::pair{upsert, &upsert_},
                                std::pair{"DELETE FROM prefs WHERE key = ?1", &delete_}}) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error("cannot use the saved-key file '" + file_.string() + "': " + sqlite3_errmsg(db_));
    }
  }
}

// The views given to visit end with the next step, so a visitor must copy what it keeps. A read
// error is logged and ends the scan, and the rows visited before it stand.
std::vector<PrefProblem> PrefsDatabase::Load(const RowVisitor& visit) {
  std::vector<PrefProblem> problems;
  int rc;
  while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
    std::string_view key = ColumnText(select_, 0);
    std::string_view type = ColumnText(select_, 1);
    if (std::string problem = RowProblem(select_, type); !problem.empty()) {
      problems.push_back({std::string(key), std::move(problem)});
    } else if (type == "int") {
      visit(key, PrefType::Int, static_cast<int32_t>(sqlite3_column_int64(select_, 2)), {});
    } else {
      visit(key, PrefType::Text, 0, ColumnText(select_, 2));
    }
  }
  if (rc != SQLITE_DONE) {
    Debug::LogError("Saved keys: reading " + file_.string() + " stopped early: " + sqlite3_errmsg(db_));
  }
  sqlite3_reset(select_);
  return problems;
}

bool PrefsDatabase::WriteInt(std::string_view key, int32_t value) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, which works because Run steps the
  // statement and clears the bindings while key is still alive.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 3, value);
  return Run(upsert_, key, "write");
}

bool PrefsDatabase::WriteText(std::string_view key, std::string_view value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return Run(upsert_, key, "write");
}

bool PrefsDatabase::Delete(std::string_view key) {
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(delete_, key, "delete");
}

bool PrefsDatabase::WriteInts(std::span<const PrefIntWrite> writes) {
  if (!Execute("BEGIN IMMEDIATE", "begin a group of writes")) return false;
  for (const PrefIntWrite& write : writes) {
    if (!WriteInt(write.key, write.value)) {
      // Run directly and not through Execute, so that error_ keeps the reason the write failed.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (Execute("COMMIT", "commit a group of writes")) return true;
  // A refused commit can leave the transaction open, and the next BEGIN would then fail.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PrefsDatabase::Execute(const char* sql, std::string_view what) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error_ = "could not " + std::string(what) + " in " + file_.string() + ": " + sqlite3_errmsg(db_);
  return false;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string_view key, std::string_view what) {
  int rc = sqlite3_step(statement);
  // Copied before the calls below, which may replace the connection's last error.
  std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  // Done after a failure too: a statement must be reset before it is bound again, and clearing
  // drops the pointers to the caller's memory.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  error_ = "could not " + std::string(what) + " key '" + std::string(key) + "' in " + file_.string() + ": " + message;
  return false;
}

bool PrefsDatabase::Checkpoint() {
  // TRUNCATE also cuts the log to zero length. It waits for other users of the file up to the busy
  // timeout, then fails.
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  error_ = "could not flush " + file_.string() + " to the disk: " + sqlite3_errmsg(db_);
  return false;
}

}  // namespace gc
