#pragma once

namespace gc {

// A software rasteriser builds each frame's bins in memory it allocates as the frame is sent and
// frees once the frame is drawn. The C library's default hands freed memory at the top of the heap
// back to the system straight away, so every frame faults the same pages back in and has the
// kernel zero them, on the thread that feeds the rasteriser. Keeping freed memory for reuse costs
// no more resident memory than the frame's own peak.
void KeepFreedHeapForReuse();

}  // namespace gc
