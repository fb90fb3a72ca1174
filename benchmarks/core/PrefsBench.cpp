// Saved keys: a read served from memory, and a durable write to a database file, against the
// bare SQLite write it is built on (the same statement and pragmas, and the fully synced mode).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/support/Figure.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using gc::PlayerPrefs;
using gc::PrefsStore;

// The write benchmarks take no path argument, so they find their folder through this shared
// static. It is empty until main fills it, which has to happen before the benchmarks run.
fs::path& Folder() {
  static fs::path folder;
  return folder;
}

// Takes its samples by value because nth_element reorders them. An even count gives the upper of
// the two middle values: for four samples that is index 2, the third smallest. No samples give 0.
double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

// Times each pass of the loop on its own, so the figure is a median, not a mean.
template <typename Write>
void TimeEachWrite(benchmark::State& state, Write write) {
  std::vector<double> micros;
  int32_t value = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // The value goes up by one each pass, so no write repeats the number already stored.
    write(++value);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Reported time comes from here, so every benchmark that uses this helper has to be registered
    // with UseManualTime.
    state.SetIterationTime(took.count());
    micros.push_back(took.count() * 1e6);
  }
  // FigureReporter looks this counter up by the same name, so the two strings must stay equal.
  state.counters["median_us"] = Median(micros);
}

// In WAL mode SQLite keeps a log and a shared-memory file beside the database, and all three must
// go for a fresh start. Removing a file that does not exist is not an error.
void FreshFile(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

void BM_PrefRead(benchmark::State& state) {
  auto store = PrefsStore::InMemory();
  // A store the size of a played-through game: guns, hats, shirts, masks, characters, progress.
  for (const char* item : {"Gun", "Hat", "Shirt", "Mask"}) {
    for (int n = 1; n <= 10; ++n) store->SetInt(item + std::to_string(n), n % 2);
  }
  for (int n = 0; n < 10; ++n) store->SetInt("Vehicle" + std::to_string(n) + "Unlocked", 1);
  for (const char* key : {"CashReward", "LevelsDone", "CurrentLevel", "SelectedHat", "ContinousDays"}) {
    store->SetInt(key, 7);
  }
  store->SetString("LastPlayedDate", "2026-12-29T23:10:02+01:00");
  const char* keys[] = {"CashReward", "Gun5", "LevelsDone", "Mask3", "Vehicle2Unlocked", "Hat10", "Shirt1", "Nope"};
  // Through the static API, as game code reads its keys.
  PlayerPrefs::slot().Use(store.get());
  size_t i = 0;
  for (auto _ : state) {
    // The mask walks the eight keys in a circle and works because eight is a power of two; another
    // key count needs another way to wrap. "Nope" is never stored, so one read in eight is a miss.
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(keys[i++ & 7]));
  }
  // The store dies with this function, so the static API must let go of it first.
  PlayerPrefs::slot().Use(nullptr);
}
BENCHMARK(BM_PrefRead);

void BM_PrefWrite(benchmark::State& state) {
  fs::path file = Folder() / "prefs.db";
  FreshFile(file);
  auto store = PrefsStore::Open(file);
  TimeEachWrite(state, [&](int32_t value) { store->SetInt("CashReward", value); });
}
BENCHMARK(BM_PrefWrite)->UseManualTime()->Iterations(5000);

// The bare library: one prepared upsert per write in WAL mode, with the given synchronous level.
void BM_SqliteWrite(benchmark::State& state, const char* synchronous) {
  fs::path file = Folder() / "bare.db";
  FreshFile(file);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") + synchronous +
                      "; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value ANY NOT NULL)"
                      " STRICT, WITHOUT ROWID;";
  sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, type, value) VALUES (?1, 'int', ?2) "
                     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &upsert, nullptr);
  // No transaction is opened around the statement, so SQLite commits each upsert by itself and the
  // time covers a whole commit.
  TimeEachWrite(state, [&](int32_t value) {
    // SQLITE_STATIC lets SQLite use the text without copying it, which is allowed because a
    // literal outlives the statement.
    sqlite3_bind_text(upsert, 1, "CashReward", -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    // A stepped statement has to be reset before new values can be bound for the next pass.
    sqlite3_reset(upsert);
  });
  // The statement goes before the connection, since sqlite3_close refuses to close while one is
  // still open.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_SqliteWrite, wal_normal, "NORMAL")->UseManualTime()->Iterations(5000);
// FULL syncs the log at every commit, while NORMAL in WAL mode leaves that to checkpoints, so far
// fewer passes are asked for here.
BENCHMARK_CAPTURE(BM_SqliteWrite, wal_full, "FULL")->UseManualTime()->Iterations(500);

// Keeps what the figures need from the runs it prints.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // Colour is used only when standard output is a terminal, which keeps escape codes out of
  // redirected output.
  FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      // The adjusted time is in the benchmark's own unit. BM_PrefRead sets none, so its value is
      // in the default, nanoseconds.
      readNs[name] = run.GetAdjustedRealTime();
      if (auto it = run.counters.find("median_us"); it != run.counters.end()) medianUs[name] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> readNs;
  std::map<std::string, double> medianUs;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string pattern = (fs::temp_directory_path() / "gc-prefs-bench-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters in place, so pattern holds the real
  // folder afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "prefs_bench: cannot create a folder under %s\n", fs::temp_directory_path().c_str());
    return 1;
  }
  Folder() = pattern;
  std::printf("database files in %s\n", pattern.c_str());
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(Folder());

  using gc::bench::PrintFigure;
  using gc::bench::Target;
  // The key is the full name the library builds from the registration, with its iteration count
  // and manual_time. Changing Iterations above changes the key, and a name that did not run reads
  // as 0.
  double normal = reporter.medianUs["BM_SqliteWrite/wal_normal/iterations:5000/manual_time"];
  double full = reporter.medianUs["BM_SqliteWrite/wal_full/iterations:500/manual_time"];
  std::printf("bare SQLite median write: WAL synchronous=NORMAL %.1f us, synchronous=FULL %.1f us\n", normal, full);
  PrintFigure("core.pref_read_ns", reporter.readNs["BM_PrefRead"], "ns", Target::AtMost, 100);
  PrintFigure("core.pref_write_us", reporter.medianUs["BM_PrefWrite/iterations:5000/manual_time"], "us", Target::AtMost,
              100);
  return 0;
}
