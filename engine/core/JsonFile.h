#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"

namespace gc {

// The one way the game reads a JSON file: scenes, templates, the build list, animators, sound
// recipes, materials, sprites, the city, physics layers and scenarios all come through here, so
// no file can nest deep enough to exhaust the stack of whatever walks it, nor be so large that
// reading it takes the machine's memory.
struct JsonLimits {
  static constexpr int kMaxDepth = 256;                // lists and objects inside each other
  static constexpr std::size_t kMaxBytes = 16u << 20;  // 16 MiB; the largest scene is about 120 KiB
};

// A JSON file that cannot be read: missing, too large, too deeply nested, not JSON, or holding a
// number no double can hold. The message starts with the file's name.
class JsonError : public AssetError {
 public:
  using AssetError::AssetError;
};

// Parses `text`, the contents of `file` (the name messages show); throws JsonError.
nlohmann::json ParseJson(std::string_view text, const std::string& file);
// Reads and parses the file at `path` on disk; throws JsonError.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace gc
