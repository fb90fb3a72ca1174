/*
 * Works out the data folder afresh on each call, from an explicitly set path first, then
 * environment variables, then the user's home. path() only computes it, Ensure() also creates it,
 * and File() builds on Ensure(), so asking for a file name can create folders or throw.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace gc {
namespace {

std::optional<std::filesystem::path>& ExplicitFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::optional<std::filesystem::path> EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the search moves on to the next choice.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

std::filesystem::path HomeFolder() {
  if (auto home = EnvironmentPath("HOME")) return *home;
  // The user database is asked only when HOME gives nothing.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  throw std::runtime_error("no data folder: HOME is not set and the user has no home folder; use --data-dir");
}

}  // namespace

void DataFolder::Set(const std::filesystem::path& folder) { ExplicitFolder() = folder; }

void DataFolder::Clear() { ExplicitFolder().reset(); }

std::filesystem::path DataFolder::path() {
  if (ExplicitFolder()) return *ExplicitFolder();
  // Unlike XDG_DATA_HOME below, a relative path is accepted here.
  if (auto folder = EnvironmentPath("GANGCITY_DATA")) return *folder;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (auto xdg = EnvironmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "gangcity";
  return HomeFolder() / ".local" / "share" / "gangcity";
}

std::filesystem::path DataFolder::Ensure() {
  std::filesystem::path folder = path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error("cannot create the data folder '" + folder.string() + "': " + error.message());
  }
  if (!std::filesystem::is_directory(folder, error)) {
    throw std::runtime_error("the data folder '" + folder.string() + "' exists but is not a folder");
  }
  return folder;
}

// The name should be relative, since joining an absolute path would replace the folder.
std::filesystem::path DataFolder::File(std::string_view name) { return Ensure() / name; }

}  // namespace gc
