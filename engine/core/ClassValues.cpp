/*
 * Keeps one list of reset functions, built on first use, and runs them in the order they were
 * added, each function once per ResetAll.
 */
#include "engine/core/ClassValues.h"

#include <algorithm>
#include <vector>

namespace gc {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void ClassValues::AddReset(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ClassValues::ResetAll() {
  for (auto* reset : Resets()) reset();
}

}  // namespace gc
