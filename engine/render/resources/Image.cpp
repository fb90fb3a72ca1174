/*
 * Fills, reads, changes and flips RGBA8 pixels, and moves them between memory and picture files
 * through stb. The pixels lie row by row in one vector of width * height * 4 bytes, a length that
 * the index sums and the PNG encoder both rely on. Load asks stb for four channels whatever the
 * file holds. SavePng sends the encoder's output through AppendToFile, which remembers a failed
 * write for SavePng to report.
 */
#include "engine/render/resources/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace gc {

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, where plain truncation would give 127.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Image::Image(int width, int height, Color fill) : width_(width), height_(height) {
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
}

// x and y are not checked and must lie inside the image. At width 10, pixel (3, 2) starts at byte
// (2 * 10 + 3) * 4 = 92.
Color Image::GetPixel(int x, int y) const {
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

Image Image::Load(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) throw std::runtime_error("image '" + path + "': " + stbi_failure_reason());
  Image image;
  image.width_ = w;
  image.height_ = h;
  image.pixels_.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return image;
}

namespace {

// Where stb's encoder sends the PNG's bytes: a file whose every write is checked, since
// stbi_write_png itself ignores a short write and so reports a truncated file as written.
struct PngFile {
  std::FILE* file = nullptr;
  int error = 0;  // the first errno, 0 while all went well
};

void AppendToFile(void* context, void* data, int size) {
  auto* out = static_cast<PngFile*>(context);
  // After one failure the later chunks are skipped, so the first cause is kept. EIO steps in when
  // errno is 0, which would otherwise read as success.
  if (out->error == 0 && std::fwrite(data, 1, static_cast<size_t>(size), out->file) != static_cast<size_t>(size))
    out->error = errno ? errno : EIO;
}

}  // namespace

void Image::SavePng(const std::string& path) const {
  // Tested before fopen, whose "wb" mode would already have emptied an existing file.
  if (empty()) throw std::runtime_error("screenshot '" + path + "': there is no image to write");
  PngFile out{std::fopen(path.c_str(), "wb")};
  if (!out.file)
    throw std::runtime_error("screenshot '" + path + "': cannot write the PNG file there: " + std::strerror(errno));
  bool encoded = stbi_write_png_to_func(AppendToFile, &out, width_, height_, 4, pixels_.data(), width_ * 4) != 0;
  // Buffered bytes may reach the disk only here, so a full disk can first show at the flush or the
  // close. The close runs even after an error, to give the handle back.
  if (std::fflush(out.file) != 0 && out.error == 0) out.error = errno;
  if (std::fclose(out.file) != 0 && out.error == 0) out.error = errno;
  if (encoded && out.error == 0) return;
  // A partial picture is worse than none; a device such as /dev/full is left alone.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
  throw std::runtime_error("screenshot '" + path + "': " +
                           (encoded ? "the PNG file could not be written: " + std::string(std::strerror(out.error))
                                    : std::string("the picture could not be encoded")) +
                           "; no file was kept");
}

// Swaps rows from both ends towards the middle. Of 5 rows, 0 trades with 4 and 1 with 3, while row
// 2 stays.
void Image::FlipVertically() {
  size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_ / 2; ++y)
    std::swap_ranges(pixels_.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                     pixels_.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
                     pixels_.begin() + static_cast<long>(static_cast<size_t>(height_ - 1 - y) * row));
}

}  // namespace gc
