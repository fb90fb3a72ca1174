/*
 * Opens the web address stored at the position that an icon passes in; a position outside the list
 * is logged and ignored.
 */
#include "game/frontend/IconAd.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Application.h"
#include "game/frontend/LevelRange.h"

namespace gc {

GC_REFLECT(IconAd, Script) { type.Field("links", &IconAd::links).Method("IconButton", &IconAd::IconButton); }

void IconAd::IconButton(int linkID) {
  if (!IsIndexIn(linkID, links.size(), "IconAd.IconButton", "link")) return;
  Application::OpenURL(links[linkID]);
}

}  // namespace gc
