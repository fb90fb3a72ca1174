#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace gc {

class GameObject;

// Opens the buttons 0..upTo of a list whose first child is each one's lock mark: the button
// becomes pressable and its lock is hidden. Buttons past the list are left alone.
void OpenLockedButtons(const std::vector<Ref<GameObject>>& buttons, int upTo);

}  // namespace gc
