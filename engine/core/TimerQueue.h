#pragma once
#include <cmath>
#include <map>
#include <vector>

namespace gc {

// Wake-ups ordered by time, then by the order they were asked for. Most waits of a frame share a
// wake time (the same delay asked in the same frame), so entries are kept in one list per
// distinct time: a push is usually an append, and a frame's due entries come out in order
// without sorting.
template <class Entry>
class TimerQueue {
 public:
  void Push(double time, const Entry& entry) {
    if (last_ && time == lastTime_) {
      last_->push_back(entry);
      return;
    }
    auto [it, inserted] = buckets_.try_emplace(time);
    if (inserted && !spare_.empty()) {
      it->second = std::move(spare_.back());
      spare_.pop_back();
    }
    it->second.push_back(entry);
    last_ = &it->second;
    lastTime_ = time;
  }

  // Appends every entry due at `now`, earliest first.
  template <class Out>
  void PopDue(double now, Out& out) {
    while (!buckets_.empty() && buckets_.begin()->first <= now) {
      auto it = buckets_.begin();
      out.insert(out.end(), it->second.begin(), it->second.end());
      if (last_ == &it->second) last_ = nullptr;
      it->second.clear();
      spare_.push_back(std::move(it->second));
      buckets_.erase(it);
    }
  }

  bool empty() const { return buckets_.empty(); }

 private:
  std::map<double, std::vector<Entry>> buckets_;
  std::vector<std::vector<Entry>> spare_;
  std::vector<Entry>* last_ = nullptr;
  double lastTime_ = NAN;
};

}  // namespace gc
