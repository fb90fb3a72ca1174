#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gc {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ProgressionStatusName(ProgressionStatus status);

struct AnalyticsEvent {
  std::string time;  // ISO 8601 UTC, "2026-12-29T23:10:02Z"
  ProgressionStatus status;
  std::string text;
};

// The analytics client: progression events go to analytics.jsonl in the data folder, one JSON
// object per line, written at most a second after they are sent and at exit. Until a file is
// opened the events are only kept in memory, which is what tests and scenarios read.
class Analytics {
 public:
  static void NewProgressionEvent(ProgressionStatus status, std::string_view text);

  // Real (unscaled) seconds since the last call; flushes once a second has gone by.
  static void Tick(double realSeconds);
  // Appends the waiting events to the file. Logs an error naming the file when it cannot.
  static void Flush();

  static void OpenFile(const std::filesystem::path& file);
  // analytics.jsonl in the data folder; throws std::runtime_error when the folder cannot be made.
  static void OpenDefault();
  // Stops writing to a file (flushing first); events are still recorded.
  static void CloseFile();

  static const std::vector<AnalyticsEvent>& sentEvents();
  static size_t pendingCount();
  // Forgets the recorded and pending events and the file.
  static void Reset();

  static constexpr double kFlushInterval = 1.0;
  static constexpr const char* kFileName = "analytics.jsonl";
};

}  // namespace gc
