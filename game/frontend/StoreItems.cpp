/*
 * Holds the store's helpers for lists of owned items and for short notices.
 */
#include "game/frontend/StoreItems.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"

namespace gc {

void AddOnce(std::vector<int>& list, int value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Saved keys count from 1: index 3 with the word "Gun" reads "Gun4".
void AddOwned(std::vector<int>& list, const std::string& word, int first, int count) {
  for (int i = first; i < count; ++i)
    if (PlayerPrefs::GetInt(word + std::to_string(i + 1)) == 1) AddOnce(list, i);
}

Routine ShowFor(Ref<GameObject> notice, float seconds) {
  notice->SetActive(true);
  co_await WaitForSeconds{seconds};
  // Tested again because the object may have gone during the wait.
  if (notice) notice->SetActive(false);
}

}  // namespace gc
