#pragma once
#include <cstddef>
#include <vector>

namespace gc {

class TrafficCar;

// Who is crossing each junction: one traffic car at a time holds a junction, the others give
// way at their stop lines until it has cleared it.
class JunctionBook {
 public:
  void Resize(int junctions) { holders_.assign(std::size_t(junctions), nullptr); }
  // True when the junction was free or already the car's; the car holds it from now.
  bool TryHold(int junction, const TrafficCar* car);
  void Release(int junction, const TrafficCar* car);
  // Everything the car holds (it leaves the traffic).
  void ReleaseAll(const TrafficCar* car);
  const TrafficCar* holder(int junction) const;

 private:
  std::vector<const TrafficCar*> holders_;
};

}  // namespace gc
