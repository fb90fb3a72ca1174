#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace gc {

enum class LogType { Log, Warning, Error, Exception, Assert };

const char* LogTypeName(LogType type);

// The game's log: every line goes to stderr, to the log file once one is opened, and to subscribers.
class Debug {
 public:
  using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  // An exception caught at a script entry point: `where` names the component and method.
  static void LogException(std::string_view where, std::string_view what);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // The log-received notice. Returns an id for Unsubscribe.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);

  // Appends every later line to this file (the data folder's log). Empty path closes it.
  static void OpenFile(const std::string& path);
  // Lines below this type are not written to stderr (file and subscribers still get them).
  static void SetConsoleLevel(LogType minimum);
};

}  // namespace gc
