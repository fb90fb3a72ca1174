#pragma once
#include <string>

namespace gc::bench {

// Finds a display for the window benchmarks: DISPLAY as set, or an Xvfb this program starts
// on :99 and stops when it ends. Says which, or that there is none.
class BenchDisplay {
 public:
  BenchDisplay();
  ~BenchDisplay();
  BenchDisplay(const BenchDisplay&) = delete;
  BenchDisplay& operator=(const BenchDisplay&) = delete;

  bool available() const { return available_; }
  const std::string& description() const { return description_; }

 private:
  int xvfb_ = 0;  // the pid of the Xvfb we started, if any
  bool available_ = false;
  std::string description_;
};

}  // namespace gc::bench
