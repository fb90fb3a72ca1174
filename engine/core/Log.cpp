/*
 * Sends each log line to stderr, then to the open log file, then to the subscribed listeners. All
 * the Debug calls share one LogState, and the logging calls all end in Write, the one place where
 * the console level is applied. A line logged from inside a listener still reaches stderr and the
 * file, but not the listeners.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace gc {
namespace {

struct LogState {
  std::map<int, Debug::Listener> listeners;
  int nextId = 1;
  std::unique_ptr<std::ofstream> file;
  LogType consoleLevel = LogType::Log;
  bool dispatching = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// Ranks types for the console level. The enum's own order would not do, since Assert is declared
// after Exception; here it ranks with Error.
int Severity(LogType t) {
  switch (t) {
    case LogType::Log: return 0;
    case LogType::Warning: return 1;
    case LogType::Assert:
    case LogType::Error: return 2;
    case LogType::Exception: return 3;
  }
  return 0;
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
  }
  return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

// Passes `where` again as the stack trace, so listeners get it apart from the text.
void Debug::LogException(std::string_view where, std::string_view what) {
  std::string message = "Exception in ";
  message += where;
  message += ": ";
  message += what;
  Write(LogType::Exception, message, where);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  LogState& s = State();
  if (Severity(type) >= Severity(s.consoleLevel)) {
    // A string_view need not end in a null character, so its length goes along with the pointer.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
  }
  if (s.file && *s.file) {
    *s.file << '[' << LogTypeName(type) << "] " << message << '\n';
    // Flushed after each line, so a crash soon afterwards does not lose it.
    s.file->flush();
  }
  if (s.dispatching) return;  // a listener that logs must not recurse into listeners
  s.dispatching = true;
  std::string msg(message), trace(stackTrace);
  auto listeners = s.listeners;  // a listener may unsubscribe while we call it
  for (auto& [id, listener] : listeners) {
    try {
      listener(msg, trace, type);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[Exception] log listener: %s\n", e.what());
    }
  }
  s.dispatching = false;
}

int Debug::Subscribe(Listener listener) {
  LogState& s = State();
  // Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void Debug::Unsubscribe(int id) { State().listeners.erase(id); }

void Debug::OpenFile(const std::string& path) {
  LogState& s = State();
  s.file.reset();
  if (path.empty()) return;
  s.file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*s.file) {
    // Dropped before the warning, so Write skips the file and does not use the failed stream.
    s.file.reset();
    Write(LogType::Warning, "cannot open log file " + path);
  }
}

void Debug::SetConsoleLevel(LogType minimum) { State().consoleLevel = minimum; }

}  // namespace gc
