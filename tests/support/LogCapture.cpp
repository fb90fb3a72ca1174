/*
 * Collects log lines through a callback that holds this, so the destructor must unsubscribe it.
 */
#include "tests/support/LogCapture.h"

namespace gc::test {

LogCapture::LogCapture() {
  id_ = Debug::Subscribe([this](const std::string& m, const std::string&, LogType t) { lines_.push_back({m, t}); });
}

LogCapture::~LogCapture() { Debug::Unsubscribe(id_); }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
  // Counts matching lines, not occurrences: a fragment found twice in one line adds 1.
  int n = 0;
  for (const auto& line : lines_)
    if (line.message.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace gc::test
