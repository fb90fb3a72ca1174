#include "engine/render/gl/RasteriserHeap.h"

#include <cstdlib>  // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gc {

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
  // Blocks up to this size come from the heap rather than a mapping of their own, which would be
  // unmapped when freed; and freed memory up to the larger size stays with the process.
  constexpr int kLargestHeapBlock = 16 << 20;
  constexpr int kFreedMemoryKept = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
#endif
}

}  // namespace gc
