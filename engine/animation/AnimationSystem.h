#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace gc {

class Animator;
class Animation;

// The world's animation phase: after LateUpdate it evaluates every live Animator and Animation
// by the frame's delta time, in the order they came alive. Components join when they become
// live and leave when they stop; either may happen while the phase runs (an animation event
// that switches objects off), which this tolerates.
class AnimationSystem : public WorldService {
 public:
  explicit AnimationSystem(World& world);

  void Add(Animator* animator) { animators_.Add(animator); }
  void Remove(Animator* animator) { animators_.Remove(animator); }
  void Add(Animation* animation) { animations_.Add(animation); }
  void Remove(Animation* animation) { animations_.Remove(animation); }

  void Evaluate(float deltaTime);
  size_t animatorCount() const { return animators_.count(); }

 private:
  // Members that may leave while being walked: a leaving one's slot is cleared, then compacted.
  template <class T>
  class Roster {
   public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
      auto it = std::find(items_.begin(), items_.end(), item);
      if (it == items_.end()) return;
      *it = nullptr;
      ++holes_;
    }
    template <class F>
    void ForEach(F&& f) {
      size_t n = items_.size();  // those joining now start next frame
      for (size_t i = 0; i < n; ++i)
        if (T* item = items_[i]) f(item);
      if (holes_ == 0) return;
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      holes_ = 0;
    }
    size_t count() const { return items_.size() - holes_; }

   private:
    std::vector<T*> items_;
    size_t holes_ = 0;
  };

  Roster<Animator> animators_;
  Roster<Animation> animations_;
};

}  // namespace gc
