#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/resources/Texture.h"

namespace gc {

// Loads pictures once by path. A picture that cannot be read becomes the checker
// placeholder, with one log line naming the file the first time it is asked for.
class TextureLibrary {
 public:
  // The library the game's materials and sprites share.
  static TextureLibrary& shared();

  std::shared_ptr<Texture> Load(const std::string& path);
  void Clear() { textures_.clear(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace gc
