#include "engine/render/gl/RasteriserHeap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// AddressSanitizer puts its own allocator in place of the system's, which is what this test
// measures, so under the sanitizer build there is nothing to measure.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllocatorReplaced = true;
#elif defined(__has_feature)
constexpr bool kAllocatorReplaced = __has_feature(address_sanitizer);
#else
constexpr bool kAllocatorReplaced = false;
#endif

long MinorFaultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// A busy frame's bins as the rasteriser makes them: blocks of 64 KB, each written through, and
// all freed when the frame is drawn.
void SendAndDrawOneFrame(const std::vector<size_t>& blockSizes) {
  std::vector<char*> blocks;
  blocks.reserve(blockSizes.size());
  for (size_t size : blockSizes) {
    char* block = static_cast<char*>(std::malloc(size));
    std::memset(block, 1, size);
    blocks.push_back(block);
  }
  volatile char seen = 0;
  for (char* block : blocks) seen = seen + block[0];
  for (char* block : blocks) std::free(block);
}

}  // namespace

TEST(RasteriserHeapTest, TheNextFrameReusesTheLastFramesMemoryWithoutFaultingItBackIn) {
  if (kAllocatorReplaced) GTEST_SKIP() << "AddressSanitizer replaces the system allocator this test measures";
  gc::KeepFreedHeapForReuse();
  std::vector<size_t> frame(64, 64 * 1024);
  size_t pages = 0;
  for (size_t size : frame) pages += size / 4096;

  SendAndDrawOneFrame(frame);  // the first frame grows the heap
  long before = MinorFaultsOfThisThread();
  SendAndDrawOneFrame(frame);
  long faulted = MinorFaultsOfThisThread() - before;

  EXPECT_LT(faulted, static_cast<long>(pages / 20)) << "of " << pages << " pages written";
}
