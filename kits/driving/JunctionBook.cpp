/*
 * Keeps one holder slot per junction, where a null slot means free; a number outside the table is
 * always granted and never recorded.
 */
#include "kits/driving/JunctionBook.h"

#include <algorithm>

namespace gc {

bool JunctionBook::TryHold(int junction, const TrafficCar* car) {
  if (junction < 0 || junction >= int(holders_.size())) return true;  // no crossing to share
  const TrafficCar*& h = holders_[size_t(junction)];
  if (h && h != car) return false;
  h = car;
  return true;
}

void JunctionBook::Release(int junction, const TrafficCar* car) {
  if (junction < 0 || junction >= int(holders_.size())) return;
  // Only the holder can free its slot, so a late release leaves another car's hold alone.
  if (holders_[size_t(junction)] == car) holders_[size_t(junction)] = nullptr;
}

void JunctionBook::ReleaseAll(const TrafficCar* car) {
  std::replace(holders_.begin(), holders_.end(), car, (const TrafficCar*)nullptr);
}

const TrafficCar* JunctionBook::holder(int junction) const {
  return junction >= 0 && junction < int(holders_.size()) ? holders_[size_t(junction)] : nullptr;
}

}  // namespace gc
