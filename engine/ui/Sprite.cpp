/*
 * Builds sprites from a JSON description, a bare PNG or a plain colour. The registered loader
 * calls Sprite::Load, which looks for the description first and falls back to the picture. While a
 * description is read, each layer adds its context to an error, the key first and then the file,
 * and the caller receives an AssetError.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiRegistration.h"

namespace gc::ui {
namespace {

// Sprite files name no objects.
class NoObjects : public LoadContext {
 public:
  // Reading a value requires a LoadContext; this one refuses object references with an error.
  GameObject* ResolveObject(const std::string& reference) override {
    throw FieldError("a sprite cannot name the object " + reference);
  }
};

void ReadKey(Sprite& sprite, const std::string& key, const Json& value) {
  NoObjects none;
  if (key == "texture") {
    std::string texture;
    ValueTraits<std::string>::Read(value, texture, none);
    sprite.texturePath = Content::Path(texture);
    // Checked at load time, so a missing picture is reported against the sprite that names it.
    if (!std::filesystem::exists(sprite.texturePath)) throw FieldError("no picture " + sprite.texturePath);
  } else if (key == "rect") {
    ValueTraits<Rect>::Read(value, sprite.rect, none);
  } else if (key == "border") {
    // Fills four floats starting at left, so the border's members must stay adjacent and in order.
    ReadFloats(value, &sprite.border.left, 4, "border");
  } else if (key == "color") {
    ValueTraits<Color>::Read(value, sprite.color, none);
  } else {
    throw FieldError("unknown key (known: texture, rect, border, color)");
  }
}

std::shared_ptr<Sprite> ReadDescription(const std::string& name, const std::string& relative) {
  Json j = ReadJsonFile(Content::Path(relative));
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  try {
    if (!j.is_object()) throw FieldError("a sprite is an object, got " + JsonTypeName(j));
    for (const auto& [key, value] : j.items()) {
      try {
        ReadKey(*sprite, key, value);
      } catch (const std::runtime_error& e) {  // a bad value, or a texture named outside the content folder
        // Rethrown as FieldError so that the outer handler catches it and puts the file's path in
        // front.
        throw FieldError(key + ": " + e.what());
      }
    }
  } catch (const FieldError& e) {
    throw AssetError(Content::Path(relative) + ": " + e.what());
  }
  return sprite;
}

}  // namespace

void RegisterSpriteAssets() {
  Assets::RegisterLoader<Sprite>("sprite", [](const std::string& name) { return Sprite::Load(name); });
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
  std::string picture = "sprites/" + name + ".png";
  std::string description = "sprites/" + name + ".json";
  // A description wins over a picture of the same name, and that picture is then used only if the
  // "texture" key names it.
  if (std::filesystem::exists(Content::Path(description))) return ReadDescription(name, description);
  if (std::filesystem::exists(Content::Path(picture))) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texturePath = Content::Path(picture);
    return sprite;
  }
  throw AssetError("sprite \"" + name + "\": neither " + Content::Path(picture) + " nor " + Content::Path(description) +
                   " exists");
}

// Leaves texturePath unset and touches no files, so it needs no asset behind the name.
std::shared_ptr<Sprite> Sprite::Solid(const std::string& name, Color color) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->color = color;
  return sprite;
}

}  // namespace gc::ui
