#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace gc::test {

// Records every log line while it lives, so a test can ask what was said.
class LogCapture {
 public:
  struct Line {
    std::string message;
    LogType type;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int id_;
};

}  // namespace gc::test
