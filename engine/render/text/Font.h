#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/render/resources/Texture.h"

namespace gc {

// One character's picture in the font's atlas and how far it moves the pen, in pixels.
struct Glyph {
  Rect uv;  // in the atlas, v from the top
  float width = 0.0f, height = 0.0f;
  float bearingX = 0.0f, bearingY = 0.0f;  // from the pen on the baseline to the top-left corner
  float advance = 0.0f;
};

// A TrueType font rasterised on demand into one atlas texture (white, coverage in alpha).
// A font that cannot be loaded draws boxes, so missing text is visible, and says so once.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  static std::shared_ptr<Font> Load(const std::string& path);
  // DejaVu Sans, loaded once.
  static const std::shared_ptr<Font>& Default();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  bool isPlaceholder() const { return face_ == nullptr; }
  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  float LineHeight(int pixelSize);
  float Ascender(int pixelSize);
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  // A patch of the atlas that is solid white, for plain rectangles drawn with the same texture.
  Rect whiteUV() const;

 private:
  struct Face;
  explicit Font(std::string path);
  Glyph Rasterize(char32_t codepoint, int pixelSize);
  Glyph PlaceholderGlyph(char32_t codepoint, int pixelSize) const;
  bool Reserve(int width, int height, int& x, int& y);
  void ResetAtlas();

  std::string path_;
  std::unique_ptr<Face> face_;
  std::shared_ptr<Texture> atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int sizeSet_ = 0;
};

}  // namespace gc
