// A saved date-time text (the last visit the daily bonus counts from). Whatever the save holds, the
// reader must refuse it or name an instant, and a date the game writes must read back as itself.
#include <cstdlib>

#include "engine/platform/WallClock.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  auto instant = gc::WallClock::ParseDateTime(gc::fuzz::Text(data, size));
  if (!instant) return 0;
  auto again = gc::WallClock::ParseDateTime(gc::WallClock::FormatDateTime(*instant));
  if (!again || *again != *instant) std::abort();  // the game could not read its own save back
  return 0;
}
