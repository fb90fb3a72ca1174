/*
 * Picks one sprite of spriteList at random when the object starts and puts it on the Image of the
 * same object; without an Image it logs a warning and changes nothing.
 */
#include "game/frontend/RandomBG.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/frontend/LevelRange.h"

namespace gc {

GC_REFLECT(RandomBG, Script) { type.Field("spriteList", &RandomBG::spriteList); }

void RandomBG::Start() {
  std::string who = "RandomBG on \"" + gameObject()->name() + "\"";
  auto* image = GetComponent<ui::Image>();
  if (!image) {
    Debug::LogWarning(who + ": the object has no image to show a picture on");
    return;
  }
  // The upper bound is exclusive: three pictures give 0, 1 or 2.
  int pick = Random::Range(0, static_cast<int>(spriteList.size()));
  // An empty list gives index 0, which the check logs with the object's name.
  if (!IsIndexIn(pick, spriteList.size(), who, "picture")) return;
  image->sprite = spriteList[pick];
}

}  // namespace gc
