#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>

namespace gc::test {

// A full disk for this process while it lives: no file may grow past `roomBytes` (writes beyond
// fail with EFBIG, SIGXFSZ is ignored), as a write to a full file system fails with ENOSPC.
// Writes within a file's present size still succeed, as they would on a full disk.
class FullDisk {
 public:
  explicit FullDisk(uint64_t roomBytes = 0) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(roomBytes), saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

}  // namespace gc::test
