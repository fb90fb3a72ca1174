/*
 * Builds a Material from JSON. Load finds a file by material name, Parse takes text already in
 * hand, and both pass the parsed JSON to Read, which starts from a default material and overwrites
 * just the properties it finds. ReadInto converts most values by the type of the field they go to,
 * and a failure on one property is rethrown with the file and key added.
 */
#include "engine/render/resources/MaterialFile.h"

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Reflection.h"
#include "engine/render/components/RenderEnumNames.h"
#include "engine/render/resources/TextureLibrary.h"

namespace gc {

namespace {

// Material files hold values only; a reference to an object has no meaning in them.
class ValuesOnly : public LoadContext {
 public:
  GameObject* ResolveObject(const std::string& reference) override {
    throw FieldError("a material cannot refer to an object (" + reference + ")");
  }
};

// The type of `out` picks the reader, so a new property needs a ValueTraits for its type and a
// branch in Read.
template <class T>
void ReadInto(const Json& value, T& out) {
  ValuesOnly context;
  ValueTraits<T>::Read(value, out, context);
}

}  // namespace

std::shared_ptr<Material> MaterialFile::Load(const std::string& name) {
  std::string file = Content::Path("materials/" + name + ".json");
  return Read(name, ReadJsonFile(file), file);
}

std::shared_ptr<Material> MaterialFile::Parse(const std::string& name, const std::string& text,
                                              const std::string& file) {
  return Read(name, ParseJson(text, file), file);
}

std::shared_ptr<Material> MaterialFile::Read(const std::string& name, const Json& json, const std::string& file) {
  // Tested first because items() also walks arrays, handing out indices as keys.
  if (!json.is_object()) throw AssetError(file + ": a material is a JSON object of its properties");
  auto material = std::make_shared<Material>(name);
  for (const auto& [key, value] : json.items()) {
    try {
      if (key == "color")
        ReadInto(value, material->color);
      else if (key == "emissionColor")
        ReadInto(value, material->emissionColor);
      else if (key == "mainTextureOffset")
        ReadInto(value, material->mainTextureOffset);
      else if (key == "mainTextureScale")
        ReadInto(value, material->mainTextureScale);
      else if (key == "renderMode")
        ReadInto(value, material->renderMode);
      else if (key == "unlit")
        ReadInto(value, material->unlit);
      else if (key == "mainTexture") {
        std::string path;
        ReadInto(value, path);
        material->mainTexture = TextureLibrary::shared().Load(Content::Path(path));
      } else {
        // An unknown key is an error, so a misspelt "colour" is reported and not silently skipped.
        // Keep this list in step with the branches above.
        throw FieldError(
            "no such material property (color, mainTexture, mainTextureOffset, mainTextureScale, "
            "emissionColor, renderMode, unlit)");
      }
    } catch (const std::runtime_error& e) {  // a bad value, or a picture named outside the content folder
      throw AssetError(file + ": \"" + key + "\": " + e.what());
    }
  }
  return material;
}

}  // namespace gc
