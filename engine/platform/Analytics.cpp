/*
 * Records progression events in memory and, while a file is open, also queues each one as a JSON
 * line. Tick counts real time and calls Flush, which appends the whole queue in one write and
 * empties it. All calls share one state object, and lines are queued only while a file is set, so
 * Flush never has lines without a path to write them to.
 */
#include "engine/platform/Analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WallClock.h"

namespace gc {
namespace {

struct AnalyticsState {
  std::vector<AnalyticsEvent> sent;
  std::string pending;  // JSON lines not yet on disk
  size_t pendingCount = 0;
  double sinceFlush = 0;
  std::filesystem::path file;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

// An indent of -1 keeps the object on one line, and line breaks inside the text are escaped, so
// one event is always one line.
std::string ToJsonLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json line = {
      {"time", event.time}, {"status", ProgressionStatusName(event.status)}, {"text", event.text}};
  // Replace rather than throw on a text that is not valid UTF-8: the event still counts.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Append(const std::filesystem::path& file, const std::string& lines) {
  std::FILE* out = std::fopen(file.c_str(), "a");
  if (out == nullptr) return false;
  bool written = std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
  // fclose comes first in the condition so that the file is closed even after a short write. It
  // also pushes out buffered data, so a full disk may show up only here.
  return std::fclose(out) == 0 && written;
}

}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Start";
}

void Analytics::NewProgressionEvent(ProgressionStatus status, std::string_view text) {
  AnalyticsState& s = State();
  s.sent.push_back({WallClock::ToUtcIso(WallClock::Now()), status, std::string(text)});
  // With no file open the event stays in sent alone; opening a file later does not write it.
  if (s.file.empty()) return;
  s.pending += ToJsonLine(s.sent.back());
  ++s.pendingCount;
}

void Analytics::Tick(double realSeconds) {
  AnalyticsState& s = State();
  s.sinceFlush += realSeconds;
  if (s.sinceFlush < kFlushInterval) return;
  // Starts again from zero rather than carrying the excess: two ticks of 0.6 reach 1.2, flush
  // once, and the extra 0.2 is forgotten.
  s.sinceFlush = 0;
  Flush();
}

void Analytics::Flush() {
  AnalyticsState& s = State();
  if (s.pendingCount == 0) return;
  if (!Append(s.file, s.pending)) {
    Debug::LogError("Analytics: cannot append " + std::to_string(s.pendingCount) + " events to " + s.file.string() +
                    ": " + std::strerror(errno) + "; they are dropped");
  }
  // Cleared after a failure too, so a file that cannot be written does not make the queue grow
  // without end.
  s.pending.clear();
  s.pendingCount = 0;
}

void Analytics::OpenFile(const std::filesystem::path& file) {
  // Must come before the new path is set, so that waiting lines go to the file they were queued
  // for.
  CloseFile();
  State().file = file;
}

void Analytics::OpenDefault() { OpenFile(DataFolder::File(kFileName)); }

void Analytics::CloseFile() {
  Flush();
  State().file.clear();
}

const std::vector<AnalyticsEvent>& Analytics::sentEvents() { return State().sent; }
size_t Analytics::pendingCount() { return State().pendingCount; }
// Waiting lines are discarded here, not flushed.
void Analytics::Reset() { State() = AnalyticsState(); }

}  // namespace gc
