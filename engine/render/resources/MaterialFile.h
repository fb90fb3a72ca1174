#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/resources/Material.h"

namespace gc {

// A material described in content/materials/NAME.json:
//   { "color": [0.2, 0.4, 0.9, 1] or "#3366ee", "mainTexture": "textures/water.png",
//     "mainTextureOffset": [0, 0], "mainTextureScale": [4, 4], "emissionColor": [0, 0, 0],
//     "renderMode": "Opaque" | "Transparent" | "Additive", "unlit": false }
// Every key is optional. A file that cannot be read, a key it does not know or a value of the
// wrong kind throws AssetError naming the file and the key; a missing picture is the checker.
class MaterialFile {
 public:
  static std::shared_ptr<Material> Load(const std::string& name);
  // Reads the text of a material; `file` names it in messages.
  static std::shared_ptr<Material> Parse(const std::string& name, const std::string& text, const std::string& file);

 private:
  static std::shared_ptr<Material> Read(const std::string& name, const nlohmann::json& json, const std::string& file);
};

}  // namespace gc
