#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/resources/Image.h"

namespace gc {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// A picture the renderer samples. Pixels stay on the CPU side; changing them bumps the
// version so the renderer uploads them again.
class Texture {
 public:
  Texture(std::string name, Image image);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The magenta and black checker shown where a picture is missing.
  static std::shared_ptr<Texture> CreatePlaceholder(const std::string& name);
  static std::shared_ptr<Texture> CreateSolid(const std::string& name, Color color);

  const std::string& name() const { return name_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const Image& image() const { return image_; }
  // Edits the pixels; call MarkChanged afterwards.
  Image& mutableImage() { return image_; }
  void MarkChanged() { ++version_; }
  bool isPlaceholder() const { return placeholder_; }

  // The first level of the mip chain whose texels all share one colour, and that colour: from
  // that level on, a sample anywhere gives it. Level -1 when none does (past the picture itself,
  // only power-of-two pictures with mipmaps have a chain whose averages are known).
  struct FlatLevel {
    int level = -1;
    Color color;
  };
  const FlatLevel& flatLevel() const;

  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Repeat;
  bool mipmaps = true;

  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }

 private:
  std::string name_;
  Image image_;
  uint64_t id_;
  uint32_t version_ = 1;
  bool placeholder_ = false;
  mutable FlatLevel flat_;
  mutable uint32_t flatVersion_ = 0;
  mutable bool flatMipmaps_ = false;
};

}  // namespace gc
