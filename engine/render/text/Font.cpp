/*
 * Turns characters into pictures packed in one texture, each drawn the first time it is asked for
 * at a given size. GetGlyph looks in the cache and otherwise calls Rasterize, which renders with
 * FreeType, takes room through Reserve and writes the coverage into the atlas. When the atlas is
 * full it is cleared together with the cache, so glyph references and texture coordinates from
 * before then no longer hold. Without a usable face, boxes cut from the atlas's white patch stand
 * in.
 */
#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"

namespace gc {

namespace {
constexpr int kAtlasSize = 1024;
constexpr int kWhiteSize = 4;  // top-left corner of the atlas is solid white
constexpr int kPadding = 1;
constexpr int kMaxPixelSize = 256;

// Started on first use and shared by all fonts; null if FreeType fails to start. It is not shut
// down here, so faces can still be released late in the program's exit.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}
}  // namespace

// Owns the FreeType face. Defined here to keep FreeType out of the header, which is why Font's
// destructor is also defined below, where this type is complete.
struct Font::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

Font::Font(std::string path) : path_(std::move(path)) {
  atlas_ = std::make_shared<Texture>("font atlas " + path_, Image());
  atlas_->mipmaps = false;
  atlas_->wrapMode = WrapMode::Clamp;
  ResetAtlas();
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  std::shared_ptr<Font> font(new Font(path));
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (!lib) {
    Debug::LogError("Font '" + path + "': FreeType did not start; text is drawn as boxes");
  } else if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    Debug::LogError("Font '" + path + "': cannot be read as a font file; text is drawn as boxes");
  } else {
    font->face_ = std::make_unique<Face>();
    font->face_->face = face;
  }
  return font;
}

const std::shared_ptr<Font>& Font::Default() {
  static std::shared_ptr<Font> font = Load(kDefaultPath);
  return font;
}

void Font::ResetAtlas() {
  Image& image = atlas_->mutableImage();
  // White with zero alpha everywhere, so Rasterize needs to write only the alpha byte.
  image = Image(kAtlasSize, kAtlasSize, Color{1, 1, 1, 0});
  for (int y = 0; y < kWhiteSize; ++y)
    for (int x = 0; x < kWhiteSize; ++x) image.SetPixel(x, y, Color::white());
  atlas_->MarkChanged();
  glyphs_.clear();
  // The first shelf begins to the right of the white patch, which must survive as whiteUV points
  // at it.
  shelfX_ = kWhiteSize + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kWhiteSize;
}

// Takes only the inner 2 by 2 texels of the 4 by 4 patch, so that filtering at the edges does not
// blend in transparent neighbours.
Rect Font::whiteUV() const {
  float texel = 1.0f / kAtlasSize;
  return {texel, texel, (kWhiteSize - 2) * texel, (kWhiteSize - 2) * texel};
}

// Packs left to right in shelves as tall as their tallest glyph. At shelfX_ = 1010 a width of 20
// needs 1031 texels with padding, more than 1024, so a new shelf opens below. On false, x and y
// are left unset.
bool Font::Reserve(int width, int height, int& x, int& y) {
  if (shelfX_ + width + kPadding > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > kAtlasSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

float Font::LineHeight(int pixelSize) {
  if (!face_) return static_cast<float>(pixelSize) * 1.2f;
  // Called for its side effect: it leaves the face at this size, so the metrics read next belong
  // to it. They come in 64ths of a pixel, so 1216 means 19.
  GetGlyph(U' ', pixelSize);
  return static_cast<float>(face_->face->size->metrics.height) / 64.0f;
}

float Font::Ascender(int pixelSize) {
  if (!face_) return static_cast<float>(pixelSize) * 0.9f;
  GetGlyph(U' ', pixelSize);
  return static_cast<float>(face_->face->size->metrics.ascender) / 64.0f;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The clamped size fits in the low 16 bits, so character and size cannot collide: 'A' at 20
  // gives 0x410014.
  uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(pixelSize);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) {
    // Even a cached glyph must switch the face's size, since LineHeight and Ascender read the
    // face's metrics right after this call.
    if (face_ && sizeSet_ != pixelSize) {
      FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
      sizeSet_ = pixelSize;
    }
    return found->second;
  }
  Glyph glyph = face_ ? Rasterize(codepoint, pixelSize) : PlaceholderGlyph(codepoint, pixelSize);
  // Stored only after rasterising, because Rasterize may clear the map. Placeholders are cached as
  // well, so a failed character is not tried again until the atlas restarts.
  return glyphs_.emplace(key, glyph).first->second;
}

Glyph Font::PlaceholderGlyph(char32_t codepoint, int pixelSize) const {
  float s = static_cast<float>(pixelSize);
  Glyph g;
  g.advance = s * 0.6f;
  if (codepoint == U' ' || codepoint == U'\t') return g;
  g.uv = whiteUV();
  g.width = s * 0.45f;
  g.height = s * 0.7f;
  g.bearingX = s * 0.07f;
  // Bearing equal to height stands the box on the baseline.
  g.bearingY = g.height;
  return g;
}

Glyph Font::Rasterize(char32_t codepoint, int pixelSize) {
  FT_Face face = face_->face;
  if (sizeSet_ != pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    sizeSet_ = pixelSize;
  }
  Glyph g;
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return PlaceholderGlyph(codepoint, pixelSize);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  g.bearingX = static_cast<float>(face->glyph->bitmap_left);
  g.bearingY = static_cast<float>(face->glyph->bitmap_top);
  int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  // Characters without ink, such as a space, keep their advance but take no atlas room.
  if (w == 0 || h == 0) return g;
  int x = 0, y = 0;
  if (!Reserve(w, h, x, y)) {
    // Full: start the atlas over. Text laid out earlier this frame may show stale letters once.
    Debug::LogWarning("Font '" + path_ + "': glyph atlas full, starting it over");
    ResetAtlas();
    if (!Reserve(w, h, x, y)) return PlaceholderGlyph(codepoint, pixelSize);
  }
  Image& image = atlas_->mutableImage();
  // FreeType's rows are pitch bytes apart, which may exceed the glyph's width, so the source steps
  // by pitch and the atlas by its own width.
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      image.pixels()[(static_cast<size_t>(y + row) * kAtlasSize + static_cast<size_t>(x + col)) * 4 + 3] =
          bitmap.buffer[row * bitmap.pitch + col];
  atlas_->MarkChanged();
  float texel = 1.0f / kAtlasSize;
  g.uv = {x * texel, y * texel, w * texel, h * texel};
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  return g;
}

}  // namespace gc
