#pragma once
#include <filesystem>
#include <string_view>

namespace gc {

// Where the game keeps its saved keys, analytics and log. Chosen in this order: the folder set by
// the command line (--data-dir), $GANGCITY_DATA, $XDG_DATA_HOME/gangcity, ~/.local/share/gangcity.
class DataFolder {
 public:
  static void Set(const std::filesystem::path& folder);
  // Forgets a folder set by Set, so the environment decides again.
  static void Clear();

  // The chosen folder; not created. Throws std::runtime_error when no home folder is known.
  static std::filesystem::path path();
  // The chosen folder, created with its parents when missing. Throws std::runtime_error naming
  // the folder and the reason when it cannot be created or is not a folder.
  static std::filesystem::path Ensure();
  // A file inside the (created) folder.
  static std::filesystem::path File(std::string_view name);
};

}  // namespace gc
