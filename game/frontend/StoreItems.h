#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace gc {

// Adds value to list unless it is there already.
void AddOnce(std::vector<int>& list, int value);
// Adds to list every index first..count-1 whose saved key word + (index + 1) holds 1.
void AddOwned(std::vector<int>& list, const std::string& word, int first, int count);
// Shows a notice for a while, then hides it again.
Routine ShowFor(Ref<GameObject> notice, float seconds);

}  // namespace gc
