#include "engine/render/resources/Image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/math/Random.h"
#include "tests/support/FullDisk.h"

namespace gc {
namespace {

// Noise does not compress, so its PNG is far larger than the room the full disk leaves.
Image Noise(int size) {
  Image image(size, size);
  Random::InitState(3);
  for (uint8_t& byte : image.pixels()) byte = static_cast<uint8_t>(Random::Range(0, 256));
  return image;
}

std::string FailureOf(const Image& image, const std::string& path) {
  try {
    image.SavePng(path);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(ImageTest, APngThatDoesNotFitOnTheDiskIsAnErrorAndNoPartOfItIsKept) {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("gc_full_" + std::to_string(getpid()) + ".png");
  Image image = Noise(128);
  std::string failure;
  {
    test::FullDisk full(4096);
    failure = FailureOf(image, path.string());
  }
  EXPECT_NE(failure.find(path.string()), std::string::npos) << failure;
  EXPECT_FALSE(std::filesystem::exists(path)) << "a partial file was kept";

  // A device that is always full: refused, and the device itself left in place.
  failure = FailureOf(image, "/dev/full");
  EXPECT_NE(failure.find("/dev/full"), std::string::npos) << failure;
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));

  image.SavePng(path.string());  // with room the same picture is written whole
  EXPECT_EQ(Image::Load(path.string()).pixels(), image.pixels());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace gc
