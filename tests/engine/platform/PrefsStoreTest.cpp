/*
 * Checks the saved-key store from single typed reads up to crashes, full disks and damaged files,
 * and then the PlayerPrefs and NativePrefs slots that forward to a store. File tests write through
 * one store and read through another opened on the same path, since a store's own answers may come
 * from memory and prove nothing about the file. The slots and WallClock are process-wide, so tests
 * that change them put them back before ending.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/NativePrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/WallClock.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"

using namespace gc;
using gc::test::TempFolder;

namespace {

class PrefsFile : public ::testing::Test {
 protected:
  // Each call opens a separate store on the same path, and some tests do so while the first one is
  // still open.
  std::unique_ptr<PrefsStore> Reopen() { return PrefsStore::Open(file); }

  TempFolder folder;
  // Must stay below folder, because members are initialised in the order they are declared and
  // this one is built from it.
  std::filesystem::path file = folder / "prefs.db";
};

// Makes a database the way another tool (or a later game) would, with a chosen schema version.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT returns from this helper alone; the calling test carries on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Reads the schema version straight through SQLite, past PrefsStore, and opens read-only so that
// looking cannot alter the file. If the file is not a database, preparing fails and leaves the
// statement null; stepping that returns an error instead of SQLITE_ROW, so the result is -1.
int UserVersion(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
  int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return version;
}

}  // namespace

TEST(PrefsStore, AbsentKeysReadDefaultsAndEachKeyKeepsItsType) {
  auto store = PrefsStore::InMemory();
  EXPECT_EQ(store->GetInt("CashReward"), 0);
  EXPECT_EQ(store->GetString("LastPlayedDate"), "");
  EXPECT_EQ(store->GetInt("CashReward", 7), 7);
  EXPECT_FALSE(store->HasKey("CashReward"));

  store->SetInt("CashReward", 1500);
  store->SetString("LastPlayedDate", "2026-12-29T23:10:02+01:00");
  EXPECT_EQ(store->GetInt("CashReward"), 1500);
  // Asking for the wrong type gives the caller's default, just as an absent key does; 1500 is not
  // turned into text.
  EXPECT_EQ(store->GetString("CashReward", "none"), "none");
  EXPECT_EQ(store->GetInt("LastPlayedDate", -1), -1);
  EXPECT_EQ(store->TypeOf("CashReward"), PrefType::Int);
  EXPECT_EQ(store->TypeOf("LastPlayedDate"), PrefType::Text);

  // A later write of the other kind changes the key's type.
  store->SetString("CashReward", "lots");
  EXPECT_EQ(store->TypeOf("CashReward"), PrefType::Text);
  EXPECT_EQ(store->GetInt("CashReward"), 0);

  store->DeleteKey("CashReward");
  EXPECT_FALSE(store->HasKey("CashReward"));
  EXPECT_EQ(store->GetString("CashReward"), "");
}

TEST_F(PrefsFile, WritesAreReadBackAfterReopeningWithTypesExtremesAndOddKeys) {
  // This key would end a quoted SQL string early if it were pasted into a statement, so reading it
  // back shows that keys are handled as plain data.
  const std::string oddKey = "Robert'); DROP TABLE prefs;--";
  const std::string unicode = "K\xC3\xA4se \xF0\x9F\x9A\x97 \"quoted\"\nline";
  {
    auto store = Reopen();
    store->SetInt("Low", INT32_MIN);
    store->SetInt("High", INT32_MAX);
    store->SetString(oddKey, unicode);
    store->SetString("Empty", "");
    store->SetInt("Gone", 1);
    store->DeleteKey("Gone");
    store->SetInt("Changed", 1);
    store->SetString("Changed", "now text");
    EXPECT_EQ(store->GetInt("High"), INT32_MAX);  // visible at once, before any Save
  }
  // The first store was closed at the end of the block, so these values come from the file.
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("Low"), INT32_MIN);
  EXPECT_EQ(store->GetInt("High"), INT32_MAX);
  EXPECT_EQ(store->GetString(oddKey), unicode);
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->TypeOf("Empty"), PrefType::Text);
  EXPECT_FALSE(store->HasKey("Gone"));
  EXPECT_EQ(store->TypeOf("Changed"), PrefType::Text);
  EXPECT_EQ(store->GetString("Changed"), "now text");
  // Low, High, the odd key, Empty and Changed remain; Gone was deleted, and Changed counts once
  // although it was written twice.
  EXPECT_EQ(store->List().size(), 5u);
}

TEST_F(PrefsFile, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  // The temporary store closes at the end of this statement, so no open SQLite connection is
  // carried across the fork.
  Reopen()->SetInt("Before", 1);
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      auto store = Reopen();
      store->SetInt("CashReward", 4321);
      store->SetString("LastPlayedDate", "2026-12-29T23:10:02+00:00");
    } catch (...) {
      // Leaves with _exit so that the child does not unwind into the test runner and go on running
      // tests as a second copy. Code 3 means the store threw, and 4 that the kill did not end the
      // process.
      _exit(3);
    }
    // SIGKILL cannot be caught and runs no destructors, so the store gets no chance to close or
    // flush. What the parent finds must have reached the file during the Set calls themselves.
    kill(getpid(), SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Unless the child really died from the signal, the reads below would say nothing about a crash.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = Reopen();
  EXPECT_EQ(store->GetInt("Before"), 1);
  EXPECT_EQ(store->GetInt("CashReward"), 4321);
  EXPECT_EQ(store->GetString("LastPlayedDate"), "2026-12-29T23:10:02+00:00");
}

TEST_F(PrefsFile, SaveFoldsTheLogIntoTheMainFile) {
  auto store = Reopen();
  store->SetInt("LevelsDone", 3);
  // The write sits in SQLite's write-ahead log at first, beside the main file.
  ASSERT_GT(std::filesystem::file_size(folder / "prefs.db-wal"), 0u);
  store->Save();
  // The log is emptied but still exists, since file_size would throw for a missing file.
  EXPECT_EQ(std::filesystem::file_size(folder / "prefs.db-wal"), 0u);
  EXPECT_EQ(Reopen()->GetInt("LevelsDone"), 3);
}

TEST_F(PrefsFile, AnUnusableFileIsKeptAsideWithATimestampAndAFreshStoreStarts) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* logged;
    int keptVersion;  // -1: not readable as a database
  };
  const Case cases[] = {
      {"garbage bytes", [](const auto& f) { test::WriteFile(f, std::string(4096, '\x5a') + "not sqlite"); },
       "is not a valid database", -1},
      {"newer schema",
       [](const auto& f) {
         MakeDatabase(f,
                      "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value); "
                      "INSERT INTO prefs VALUES ('CashReward', 'int', 99); PRAGMA user_version = 2;");
       },
       "was written by a newer version of the game (saved-key schema 2", 2},
      {"someone else's database", [](const auto& f) { MakeDatabase(f, "CREATE TABLE songs (title TEXT);"); },
       "holds tables that are not saved keys", 0},
  };
  // A frozen clock makes the name of the kept file predictable: 23:10:02 on 2026-12-29 becomes
  // 20261229-231002.
  WallClock::Set(*WallClock::ParseDateTime("2026-12-29T23:10:02"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still, so a kept file from the previous case would already own the expected
    // name and push this one to a numbered name.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    c.make(file);
    test::WriteFile(folder / "prefs.db-wal", "");  // a leftover log travels with its file
    // Taken before opening, to show that the file set aside is byte for byte the one found.
    std::string original = test::ReadFile(file);
    test::LogCapture log;

    auto store = Reopen();

    std::filesystem::path kept = folder / "prefs.db.damaged-20261229-231002";
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-20261229-231002-wal"));
    EXPECT_EQ(test::ReadFile(kept), original);
    // The newer schema must still say 2, so the kept file was not converted. The foreign database
    // says 0, SQLite's value when no version was set.
    EXPECT_EQ(UserVersion(kept), c.keptVersion);
    EXPECT_TRUE(log.Contains(file.string() + " " + c.logged)) << log.lines().front().message;
    EXPECT_TRUE(log.Contains("starting fresh in " + file.string()));
    EXPECT_EQ(log.lines().front().type, LogType::Error);
    EXPECT_FALSE(store->HasKey("CashReward"));
    // The fresh store must be a working one on the original path, not just an empty answer in
    // memory.
    store->SetInt("CashReward", 5);
    EXPECT_EQ(Reopen()->GetInt("CashReward"), 5);
  }

  // A second damaged file in the same second gets its own name.
  test::WriteFile(file, std::string(4096, '\x01'));
  Reopen();
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-20261229-231002-2"));
  // The frozen time would otherwise carry over into later tests.
  WallClock::UseSystem();
}

TEST_F(PrefsFile, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
  // The parent folder is missing, so there is no file to set aside and start afresh; opening must
  // throw and name the path.
  std::filesystem::path missing = folder / "no-such-folder" / "prefs.db";
  try {
    PrefsStore::Open(missing);
    FAIL() << "opened a file in a missing folder";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
}

TEST(PrefsStore, ListIsSortedByKeyWithTypesAndValues) {
  auto store = PrefsStore::InMemory();
  store->SetInt("b", -3);
  store->SetString("a", "text");
  store->SetInt("C", 1);
  auto list = store->List();
  ASSERT_EQ(list.size(), 3u);
  // Keys sort by byte value, not alphabetically: capital C (0x43) comes before a (0x61) and b
  // (0x62).
  EXPECT_EQ(list[0].key, "C");
  EXPECT_EQ(list[1].key, "a");
  EXPECT_EQ(list[1].type, PrefType::Text);
  EXPECT_EQ(list[1].value, "text");
  EXPECT_EQ(list[2].key, "b");
  EXPECT_EQ(list[2].type, PrefType::Int);
  EXPECT_EQ(list[2].value, "-3");
}

TEST(PrefsStore, SetFromTextKeepsIntKeysIntAndTypesNewKeysByTheirValue) {
  struct Case {
    const char* key;
    const char* text;
    bool refused;
    PrefType type;
    const char* stored;
  };
  // For a new key the type follows the text: a whole number within 32 bits becomes an int, and
  // anything else, such as 2147483648 (one above the maximum) or " 12" with its space, stays text.
  // An existing int key refuses text that does not fit and keeps its 100, while an existing text
  // key takes "42" as text.
  const Case cases[] = {
      {"NewNumber", "12", false, PrefType::Int, "12"},
      {"NewMin", "-2147483648", false, PrefType::Int, "-2147483648"},
      {"NewTooBig", "2147483648", false, PrefType::Text, "2147483648"},
      {"NewMixed", "12x", false, PrefType::Text, "12x"},
      {"NewSpaced", " 12", false, PrefType::Text, " 12"},
      {"NewEmpty", "", false, PrefType::Text, ""},
      {"Cash", "250", false, PrefType::Int, "250"},
      {"Cash", "abc", true, PrefType::Int, "100"},
      {"Cash", "99999999999", true, PrefType::Int, "100"},
      {"Cash", "1.5", true, PrefType::Int, "100"},
      {"Date", "42", false, PrefType::Text, "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
    // A new store for each row, so that a Cash row cannot see the 250 stored by an earlier one.
    auto store = PrefsStore::InMemory();
    store->SetInt("Cash", 100);
    store->SetString("Date", "yesterday");
    // An empty result means the value was accepted; otherwise it is the message for the user,
    // which must name the key.
    std::string error = store->SetFromText(c.key, c.text);
    EXPECT_EQ(!error.empty(), c.refused) << error;
    if (c.refused) {
      EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
    ASSERT_TRUE(store->Find(c.key));
    EXPECT_EQ(store->Find(c.key)->type, c.type);
    EXPECT_EQ(store->Find(c.key)->value, c.stored);
  }
}

TEST(PlayerPrefs, WorksOnTheStoreItIsGivenAndWarnsWhenItHasNone) {
  auto game = PrefsStore::InMemory();
  auto native = PrefsStore::InMemory();
  // The slots take plain pointers and the stores belong to this test, so both slots must be
  // emptied before game and native go out of scope.
  PlayerPrefs::slot().Use(game.get());
  NativePrefs::slot().Use(native.get());
  PlayerPrefs::SetInt("CashReward", 10);
  PlayerPrefs::SetString("LastPlayedDate", "x");
  NativePrefs::store().SetInt("isSavedStatistis", 1);
  EXPECT_EQ(game->GetInt("CashReward"), 10);
  EXPECT_EQ(PlayerPrefs::GetString("LastPlayedDate"), "x");
  // The two slots are separate: a key written through NativePrefs is not visible through
  // PlayerPrefs.
  EXPECT_FALSE(PlayerPrefs::HasKey("isSavedStatistis"));
  EXPECT_EQ(native->GetInt("isSavedStatistis"), 1);
  PlayerPrefs::DeleteKey("CashReward");
  EXPECT_FALSE(game->HasKey("CashReward"));

  PlayerPrefs::slot().Use(nullptr);
  NativePrefs::slot().Use(nullptr);
  test::LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("CashReward"), 0);
  EXPECT_TRUE(log.Contains("no prefs.db was opened"));
  // Without a store, writes are still remembered and can be read back, and the warning is logged
  // on the first use only, not on each of these calls.
  PlayerPrefs::SetInt("CashReward", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("CashReward"), 3);
  EXPECT_EQ(log.Count("no prefs.db was opened"), 1);
  PlayerPrefs::slot().Use(nullptr);
}

TEST_F(PrefsFile, AWriteOntoAFullDiskIsAnErrorAndKeepsTheValueInMemoryAndTheFileAsItWas) {
  auto store = Reopen();
  ASSERT_TRUE(store->SetInt("CashReward", 1500));
  ASSERT_TRUE(store->Save());  // the log is empty: the next write must grow a file
  {
    test::FullDisk full;
    EXPECT_FALSE(store->SetInt("CashReward", 1600));
    EXPECT_FALSE(store->SetString("LastPlayedDate", "2026-12-29T10:00:00"));
  }
  // writeError describes the latest failure, so it names LastPlayedDate although CashReward failed
  // before it.
  EXPECT_NE(store->writeError().find("key 'LastPlayedDate' in " + file.string()), std::string::npos)
      << store->writeError();
  EXPECT_EQ(store->GetInt("CashReward"), 1600);
  EXPECT_EQ(store->GetString("LastPlayedDate"), "2026-12-29T10:00:00");
  // The disk has room again by now, yet closing does not write the refused values after all: the
  // reopened store still has 1500.
  store.reset();
  auto reopened = Reopen();
  EXPECT_EQ(reopened->GetInt("CashReward"), 1500);
  EXPECT_FALSE(reopened->HasKey("LastPlayedDate"));
}

TEST_F(PrefsFile, AGroupOfWritesReachesTheFileWholeOrNotAtAll) {
  auto store = Reopen();
  ASSERT_TRUE(store->SetInt("CashReward", 500));
  ASSERT_TRUE(store->Save());
  // A purchase that takes 300 of the 500 and adds the gun. If only one half were saved, the player
  // would lose the money without the gun or get the gun free.
  const PrefIntWrite purchase[] = {{"CashReward", 200}, {"Gun2", 1}};
  {
    test::FullDisk full;
    EXPECT_FALSE(store->SetInts(purchase));
  }
  EXPECT_NE(store->writeError().find(file.string()), std::string::npos) << store->writeError();
  EXPECT_EQ(store->GetInt("CashReward"), 200);  // this run goes on with what the player did
  store.reset();
  {
    auto reopened = Reopen();
    EXPECT_EQ(reopened->GetInt("CashReward"), 500);
    EXPECT_FALSE(reopened->HasKey("Gun2"));
    // The same group goes through once there is room, and the reopened store below must show both
    // keys.
    EXPECT_TRUE(reopened->SetInts(purchase));
  }
  auto reopened = Reopen();
  EXPECT_EQ(reopened->GetInt("CashReward"), 200);
  EXPECT_EQ(reopened->GetInt("Gun2"), 1);
}

TEST_F(PrefsFile, ValuesThatDoNotFitTheirTypeAreReportedWithTheirKeyAndReadAsAbsent) {
  // The current schema as another tool might write it, without the table's checks.
  MakeDatabase(file, R"sql(
    CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID;
    PRAGMA user_version = 1;
    INSERT INTO prefs VALUES ('Good', 'int', 7), ('Name', 'text', 'Vito'),
      ('Lots', 'int', 'lots'), ('Huge', 'int', 99999999999), ('Low', 'int', -2147483649),
      ('Half', 'int', 1.5), ('Blob', 'int', x'0102'), ('Number', 'text', 42), ('Odd', 'float', 1);
  )sql");
  const std::pair<const char*, const char*> reported[] = {
      {"Lots", "is an int key but holds the text 'lots', not a 32-bit integer"},
      {"Huge", "is an int key but holds the number 99999999999, not a 32-bit integer"},
      {"Low", "is an int key but holds the number -2147483649"},
      {"Half", "is an int key but holds the number 1.5"},
      {"Blob", "holds 2 bytes of binary data"},
      {"Number", "is a text key but holds the number 42"},
      {"Odd", "has the unknown type 'float'"},
  };
  // Must exist before the store is opened, since the bad rows are reported while loading.
  test::LogCapture log;
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("Good"), 7);
  EXPECT_EQ(store->GetString("Name"), "Vito");
  // Of the nine rows inserted, Good and Name are usable; the other seven appear in unreadable()
  // instead.
  EXPECT_EQ(store->List().size(), 2u);
  ASSERT_EQ(store->unreadable().size(), std::size(reported));
  for (const auto& [key, what] : reported) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store->HasKey(key));
    // The default of -1 comes back, so a bad row acts like a missing key and not like a stored 0.
    EXPECT_EQ(store->GetInt(key, -1), -1);
    EXPECT_TRUE(log.Contains(file.string() + ": key '" + key + "' ")) << key;
    EXPECT_TRUE(log.Contains(what)) << what;
  }
  // Setting such a key again repairs it.
  EXPECT_TRUE(store->SetInt("Lots", 3));
  EXPECT_EQ(Reopen()->GetInt("Lots"), 3);
}

TEST_F(PrefsFile, TheGamesFirstRefusedWriteIsLoggedAndAnnouncedOnce) {
  auto store = Reopen();
  // Empties the log, so the first write on the full disk has to grow a file and fails.
  ASSERT_TRUE(store->Save());
  PlayerPrefs::slot().Use(store.get());
  std::vector<std::string> heard;
  int id = PlayerPrefs::slot().SubscribeWriteFailure([&](const std::string& reason) { heard.push_back(reason); });
  test::LogCapture log;
  {
    test::FullDisk full;
    EXPECT_FALSE(PlayerPrefs::SetInt("CashReward", 10));
    EXPECT_FALSE(PlayerPrefs::SetInt("CashReward", 20));
    EXPECT_FALSE(PlayerPrefs::SetString("LastPlayedDate", "2026-12-29T10:00:00"));
  }
  // Three writes fail, but the log line and the callback come once, for the first of them.
  EXPECT_EQ(log.Count("progress cannot be saved"), 1);
  EXPECT_TRUE(log.Contains("could not write key 'CashReward' in " + file.string()));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0].find(file.string()), std::string::npos);
  // Still true after the disk has room again, because the flag records that a write was refused.
  EXPECT_TRUE(PlayerPrefs::slot().writeFailed());
  EXPECT_TRUE(PlayerPrefs::SetInt("CashReward", 30));  // room again: writes reach the file
  EXPECT_EQ(Reopen()->GetInt("CashReward"), 30);
  // The callback holds a reference to heard, a local, so it must be removed before the test
  // returns.
  PlayerPrefs::slot().UnsubscribeWriteFailure(id);
  PlayerPrefs::slot().Use(nullptr);
}
