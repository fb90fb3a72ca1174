/*
 * Picks the mission text for the current level and appends it to the label bit by bit in a
 * coroutine, so 25 characters take about a second. A level without a text types nothing.
 */
#include "game/frontend/AutoTyper.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/frontend/LevelRange.h"
#include "game/session/DataHolderScript.h"

namespace gc {

GC_REFLECT(AutoTyper, Script) {
  type.Field("textBox", &AutoTyper::textBox).Field("text", &AutoTyper::text).Field("missions", &AutoTyper::missions);
}

void AutoTyper::Start() {
  int level = DataHolderScript::CurrLevelIndex;
  if (!IsIndexIn(level, missions.size(), "AutoTyper", "mission text")) return;
  text = missions[level];
  StartCoroutine(TypeText(text, textBox));
}

// Both parameters are taken by value, so the coroutine owns its copies across the waits.
Routine AutoTyper::TypeText(std::string typed, Ref<ui::Text> box) {
  co_await WaitForSeconds{kCharacterSeconds};
  // Whole characters, not bytes, so a mission text in any alphabet types cleanly.
  for (size_t at = 0; at < typed.size();) {
    size_t bytes = ui::Utf8::CharBytes(typed, at);
    // Checked again after each wait, because the label may be gone by then.
    if (!box) co_return;
    box->SetText(box->text() + typed.substr(at, bytes));
    at += bytes;
    co_await WaitForSeconds{kCharacterSeconds};
  }
}

}  // namespace gc
