#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace gc {

// The fingers on the screen, in the order they touched down. Events are gathered between frames
// and become the frame's touches at BeginFrame; a finger that lifts in the frame it landed shows
// Began first and Ended in the next frame, so no touch goes unseen.
class TouchTracker {
 public:
  void Begin(int fingerId, Vector2 position);
  void Move(int fingerId, Vector2 position);
  void End(int fingerId, Vector2 position);
  void CancelAll();

  void BeginFrame();

  int count() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[index]; }

 private:
  struct Finger {
    int id;
    Vector2 position;       // latest event
    Vector2 framePosition;  // as of the last frame boundary
    bool seen = false;      // shown to a frame at least once
    bool lifted = false;
    bool canceled = false;
    bool endShown = false;
  };

  Finger* Find(int fingerId);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
};

}  // namespace gc
