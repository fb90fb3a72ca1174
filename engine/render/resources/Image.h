#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace gc {

// RGBA8 pixels, first row at the top (as PNG files store them).
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Reads a PNG (or any format stb_image knows); throws std::runtime_error naming the file and the reason.
  static Image Load(const std::string& path);
  // Throws std::runtime_error naming the file when it cannot be written, or not wholly (a full
  // disk); a partly written file is removed.
  void SavePng(const std::string& path) const;
  // Turns the rows upside down (OpenGL reads the bottom row first).
  void FlipVertically();

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace gc
