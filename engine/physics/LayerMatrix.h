#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace gc {

// Names of the 32 layers and which pairs of layers collide. Symmetric; all pairs collide at first.
class LayerMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerMatrix();

  bool Collides(int a, int b) const { return (rows_[a] >> b) & 1u; }
  // Bits of every layer that collides with `layer`.
  uint32_t CollisionMask(int layer) const { return rows_[layer]; }
  void SetCollides(int a, int b, bool collide);

  const std::string& LayerName(int layer) const { return names_[layer]; }
  void SetLayerName(int layer, std::string name) { names_[layer] = std::move(name); }
  // -1 for a name no layer carries.
  int NameToLayer(const std::string& name) const;

  // Reads {"layers": ["Default", ...], "ignoreCollisions": [["A", "B"], ...]}.
  // Throws std::runtime_error naming the file and what was wrong with it.
  static LayerMatrix LoadFile(const std::string& path);
  static LayerMatrix Parse(const std::string& text, const std::string& sourceName);

  static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

 private:
  static LayerMatrix Read(const nlohmann::json& doc, const std::string& source);

  std::array<uint32_t, kLayerCount> rows_;
  std::array<std::string, kLayerCount> names_;
};

}  // namespace gc
