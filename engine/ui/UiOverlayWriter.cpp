/*
 * Replays the interface's draw list into the overlay, one command after another, so list order
 * stays drawing order. Write handles what is common to the commands, transparency and clipping,
 * and WriteOne picks the overlay call by kind. The helpers above them turn paths and sprites into
 * fonts, textures and picture coordinates at that moment, so a file is looked up only once
 * something visible needs it.
 */
#include "engine/ui/UiOverlayWriter.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/render/text/Font.h"
#include "engine/render/resources/TextureLibrary.h"
#include "engine/ui/Sprite.h"

namespace gc::ui {
namespace {

// A font or picture under content/, or at an absolute path (a font of the player's system). A
// content name that climbs out of the folder is not opened: it shows as a missing file, named.
std::string ContentFile(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return Content::IsInside(path) ? Content::Path(path) : "(outside the content folder, not opened) " + path;
}

Font& FontFor(const std::string& path) {
  if (path.empty()) return *Font::Default();
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  // Indexing the map inserts an empty pointer for a new path, which the next line fills. The map
  // keeps its fonts for the rest of the run, so the returned reference stays good.
  auto& font = fonts[path];
  if (!font) font = Font::Load(ContentFile(path));
  return *font;
}

// Null stands for a plain colour: the overlay then gets no picture, only the tint. The pointer
// does not own the texture.
const Texture* TextureFor(const Sprite* sprite) {
  if (!sprite || sprite->texturePath.empty()) return nullptr;
  return TextureLibrary::shared().Load(sprite->texturePath).get();
}

// Turns the sprite's pixel rectangle into fractions of the picture: x 64 and width 32 in a picture
// 256 wide give 0.25 and 0.125. Without a texture, a rectangle width or a picture size, the whole
// picture is used, which also avoids dividing by zero.
Rect SpriteUv(const Sprite& sprite, const Texture* texture) {
  if (!texture || sprite.rect.width <= 0 || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
}

void WriteOne(const UiDrawCommand& c, Overlay& overlay) {
  switch (c.kind) {
    case UiDrawKind::Rect: overlay.DrawRect(c.rect, c.color); break;
    case UiDrawKind::Sprite: {
      const Texture* t = TextureFor(c.sprite.get());
      overlay.DrawImage(c.rect, t, c.color, c.sprite ? SpriteUv(*c.sprite, t) : Rect{0, 0, 1, 1});
      break;
    }
    case UiDrawKind::FilledSprite: overlay.DrawFilledImage(c.rect, TextureFor(c.sprite.get()), c.color, c.fill); break;
    case UiDrawKind::SlicedSprite:
      overlay.DrawSlicedImage(c.rect, TextureFor(c.sprite.get()), c.color, c.sprite ? c.sprite->border : SliceBorder{});
      break;
    case UiDrawKind::Texture: {
      const Texture* t = c.texture ? c.texture.get() : TextureLibrary::shared().Load(ContentFile(c.texturePath)).get();
      overlay.DrawImage(c.rect, t, c.color, c.uv);
      break;
    }
    // The command's own colour is not passed here; text is coloured by textStyle, so whoever adds
    // the command has to put the faded colour there.
    case UiDrawKind::Text: overlay.DrawText(FontFor(c.fontPath), c.text, c.rect, c.textStyle); break;
  }
}

}  // namespace

void UiOverlayWriter::Write(const UiDrawList& list, Overlay& overlay) {
  for (const UiDrawCommand& c : list.commands()) {
    // Skipped before the clip is pushed, so pushes and pops stay paired.
    if (c.color.a <= 0.0f) continue;
    if (c.clipped) overlay.PushClip(c.clip);
    WriteOne(c, overlay);
    if (c.clipped) overlay.PopClip();
  }
}

}  // namespace gc::ui
