// The saved-keys store opening a file that may be damaged in any way: it must read what it can,
// or set the file aside, and never crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gc::fuzz::TheWorld();
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gc_fuzz_prefs_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::path file = folder / gc::PrefsStore::kGameFile;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    auto store = gc::PrefsStore::Open(file);
    for (const gc::PrefEntry& entry : store->List()) store->HasKey(entry.key);
  } catch (const std::runtime_error&) {}
  std::filesystem::remove_all(folder);
  return 0;
}
