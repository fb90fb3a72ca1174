/*
 * Unlocks the buttons from 0 to upTo and hides the first child of each, so progress 3 opens four.
 * Nothing is locked here: later buttons keep their state.
 */
#include "game/frontend/LockedButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace gc {

void OpenLockedButtons(const std::vector<Ref<GameObject>>& buttons, int upTo) {
  // A value past the end stops at the last button; a negative one opens none.
  int last = std::min(upTo, static_cast<int>(buttons.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    GameObject* button = buttons[i].get();
    if (!button) continue;
    if (auto* b = button->GetComponent<ui::Button>()) b->SetInteractable(true);
    if (button->transform()->childCount() > 0) button->transform()->GetChild(0)->gameObject()->SetActive(false);
  }
}

}  // namespace gc
