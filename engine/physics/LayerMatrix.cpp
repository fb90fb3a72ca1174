/*
 * Holds the layer names and a bit matrix of colliding layers, and fills both from JSON. LoadFile
 * and Parse both end in Read, which checks the document, sets the names first and then resolves
 * the ignored pairs through them. A bad entry throws, so the caller gets a complete matrix or
 * none.
 */
#include "engine/physics/LayerMatrix.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonFile.h"

namespace gc {

namespace {

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw std::runtime_error("layer file " + source + ": " + what);
}

int LayerByName(const LayerMatrix& m, const nlohmann::json& name, const std::string& source) {
  if (!name.is_string()) Fail(source, "ignoreCollisions entries must be layer names, got " + name.dump());
  int layer = m.NameToLayer(name.get<std::string>());
  if (layer < 0) Fail(source, "ignoreCollisions names unknown layer \"" + name.get<std::string>() + "\"");
  return layer;
}

}  // namespace

LayerMatrix::LayerMatrix() {
  rows_.fill(0xFFFFFFFFu);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

// Writes both rows to keep the matrix symmetric: switching off 0 and 4 clears bit 4 of row 0 and
// bit 0 of row 4. Both layers must be 0 to 31, as nothing here checks them.
void LayerMatrix::SetCollides(int a, int b, bool collide) {
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

int LayerMatrix::NameToLayer(const std::string& name) const {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

// A file that does not read as JSON throws JsonError, a runtime_error like Fail's.
LayerMatrix LayerMatrix::LoadFile(const std::string& path) { return Read(ReadJsonFile(path), path); }

LayerMatrix LayerMatrix::Parse(const std::string& text, const std::string& source) {
  return Read(ParseJson(text, source), source);
}

LayerMatrix LayerMatrix::Read(const nlohmann::json& doc, const std::string& source) {
  if (!doc.is_object()) Fail(source, "must hold a JSON object");
  for (const auto& [key, value] : doc.items())
    if (key != "layers" && key != "ignoreCollisions") Fail(source, "unknown key \"" + key + "\"");

  LayerMatrix m;
  // Drops the constructor's built-in names, so only names listed in the file can be found.
  m.names_.fill({});
  const auto& layers = doc.value("layers", nlohmann::json::array());
  if (!layers.is_array() || layers.size() > kLayerCount)
    Fail(source, "\"layers\" must be an array of at most 32 names");
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i].is_string()) Fail(source, "layer " + std::to_string(i) + " must be a name string");
    std::string name = layers[i].get<std::string>();
    // Empty names may repeat, because NameToLayer gives -1 for them; they leave a layer number
    // unnamed.
    if (m.NameToLayer(name) >= 0) Fail(source, "layer name \"" + name + "\" is used twice");
    m.names_[i] = name;
  }

  const auto& ignores = doc.value("ignoreCollisions", nlohmann::json::array());
  if (!ignores.is_array()) Fail(source, "\"ignoreCollisions\" must be an array of name pairs");
  for (const auto& pair : ignores) {
    if (!pair.is_array() || pair.size() != 2) Fail(source, "ignoreCollisions entry " + pair.dump() + " is not a pair");
    // A pair may name one layer twice, which stops that layer from colliding with itself.
    m.SetCollides(LayerByName(m, pair[0], source), LayerByName(m, pair[1], source), false);
  }
  return m;
}

}  // namespace gc
