/*
 * Points the content root at an emptied temporary folder and restores the previous root on
 * destruction, so overlapping instances must end in reverse order.
 */
#include "tests/support/ContentFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Assets.h"

namespace gc::test {
namespace fs = std::filesystem;

ContentFolder::ContentFolder(const std::string& tag)
    : path_((fs::temp_directory_path() / ("gc_" + tag + "_" + std::to_string(::getpid()))).string()),
      previousRoot_(Content::Root()) {
  // An earlier process with the same pid and tag may have left files here.
  fs::remove_all(path_);
  fs::create_directories(path_);
  Content::SetRoot(path_);
}

ContentFolder::~ContentFolder() {
  Content::SetRoot(previousRoot_);
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ContentFolder::Write(const std::string& relative, const std::string& text) const {
  fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error("cannot write test content " + file.string());
}

}  // namespace gc::test
