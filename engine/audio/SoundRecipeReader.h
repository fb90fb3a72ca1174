#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/SoundRecipe.h"

namespace gc {

// Turns recipe JSON into a SoundRecipe. Text that does not parse, an unknown key or kind, a value of
// the wrong type, a non-finite number or one out of range throws AudioContentError naming the source
// file and the JSON path ("layers[2].envelope.attack").
class SoundRecipeReader {
 public:
  static SoundRecipe Load(const std::string& path, const std::string& name);
  static SoundRecipe ParseText(const std::string& text, const std::string& source, const std::string& name);
  static SoundRecipe Read(const nlohmann::json& json, const std::string& source, const std::string& name);
};

}  // namespace gc
