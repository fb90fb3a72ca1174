/*
 * Settles on an X display: a non-empty DISPLAY is kept, otherwise an existing socket for :99 is
 * reused, otherwise Xvfb is started and awaited.
 */
#include "benchmarks/render/BenchDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace gc::bench {

namespace {
constexpr const char* kDisplay = ":99";
constexpr const char* kSocket = "/tmp/.X11-unix/X99";
}  // namespace

BenchDisplay::BenchDisplay() {
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    available_ = true;
    description_ = std::string("display ") + display;
    return;
  }
  if (!std::filesystem::exists(kSocket)) {
    pid_t pid = fork();
    if (pid == 0) {
      execlp("Xvfb", "Xvfb", kDisplay, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      // Reached only when execlp fails; _exit leaves the child without running the parent's exit
      // handlers.
      _exit(127);
    }
    if (pid < 0) {
      description_ = "no display and Xvfb could not be started";
      return;
    }
    // Stored before the wait, so the destructor stops the process even if its socket never
    // appears.
    xvfb_ = pid;
    // Polls up to 100 times, 50 ms apart, so about five seconds at most.
    for (int i = 0; i < 100 && !std::filesystem::exists(kSocket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(kSocket)) {
      description_ = "no display, and Xvfb did not come up";
      return;
    }
  }
  setenv("DISPLAY", kDisplay, 1);
  available_ = true;
  description_ = std::string("Xvfb on ") + kDisplay + (xvfb_ ? " (started for this run)" : " (already running)");
}

BenchDisplay::~BenchDisplay() {
  if (xvfb_ <= 0) return;
  kill(xvfb_, SIGTERM);
  waitpid(xvfb_, nullptr, 0);
}

}  // namespace gc::bench
