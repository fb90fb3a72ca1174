/*
 * Runs a writer process on a saved-key file, kills it at a chosen moment and judges what the file
 * still holds. RunKillTrial notes the values from before, forks the writer, and after the kill
 * drains the pipe into a SaveJournal. It then reopens the file through the store, runs SQLite's
 * own check, and has FindLostWrites compare the earlier values, the journal and the reopened
 * store. The reopening comes before the checks because they judge the state it leaves.
 */
#include "reliability/kill/KillTrial.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <thread>

#include "engine/platform/PrefsStore.h"
#include "reliability/kill/GameWrites.h"
#include "reliability/kill/SaveJournal.h"

namespace gc::soak {
namespace {

namespace fs = std::filesystem;

std::map<std::string, PrefEntry> ReadKeys(const fs::path& file) {
  std::map<std::string, PrefEntry> keys;
  // With no file yet, as on a first trial, nothing from before is demanded of the store later.
  if (!fs::exists(file)) return keys;
  for (PrefEntry& e : PrefsStore::Open(file)->List()) keys.emplace(e.key, std::move(e));
  return keys;
}

// SQLite's own full check, on a connection of its own. It runs after the game's store has
// reopened the file, which, as any opening does, first rolls back what a kill left half-done.
std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Without SQLITE_OPEN_CREATE a missing file fails here instead of passing as a new, empty
  // database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    // sqlite3_close refuses while a statement is open, so the statement goes first; after a failed
    // prepare it is null, which finalize accepts.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

bool KeptAsideAsDamaged(const fs::path& file) {
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) return true;
  return false;
}

// Everything the child said until the kill closed its end of the pipe.
SaveJournal ReadJournal(int fd) {
  SaveJournal journal;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error("kill trial: reading the writer's reports failed");
    journal.Feed(std::string_view(buffer, static_cast<size_t>(n)));
  }
  return journal;
}

}  // namespace

KillTrialResult RunKillTrial(const fs::path& file, std::chrono::microseconds killAfter) {
  std::map<std::string, PrefEntry> before = ReadKeys(file);  // closed again before the fork
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("kill trial: no pipe");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("kill trial: cannot fork");
  if (child == 0) {
    close(fds[0]);
    WriteLikeTheGame(file, fds[1]);
  }
  // The parent's own copy of the write end has to go, or ReadJournal would wait for ever after the
  // child's death instead of seeing the pipe end.
  close(fds[1]);
  std::this_thread::sleep_for(killAfter);
  kill(child, SIGKILL);
  SaveJournal journal = ReadJournal(fds[0]);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);

  KillTrialResult result;
  result.writesReturned = journal.returned();
  // The writer's own exit codes are 3 for a refused write and 4 for a report it could not send.
  if (!WIFSIGNALED(status))
    result.damaged.push_back("the writer stopped by itself with " + std::to_string(WEXITSTATUS(status)));
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(file);
  if (KeptAsideAsDamaged(file)) result.damaged.push_back("the file was moved aside as damaged on reopening");
  if (std::string check = IntegrityCheck(file); check != "ok") result.damaged.push_back("integrity check: " + check);
  for (const PrefProblem& p : store->unreadable()) result.damaged.push_back("key '" + p.key + "' " + p.what);
  result.lost = FindLostWrites(before, journal, store->List());
  return result;
}

}  // namespace gc::soak
