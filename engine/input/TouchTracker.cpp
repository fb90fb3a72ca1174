/*
 * Collects finger events in fingers_ and turns them into the touches_ list once a frame. Events
 * change only the latest position and the flags, so several moves between frames merge into one
 * delta, and readers see nothing new until BeginFrame.
 */
#include "engine/input/TouchTracker.h"

namespace gc {

// Skips lifted fingers, so an id used again before the old touch is gone starts a new finger
// beside it.
TouchTracker::Finger* TouchTracker::Find(int fingerId) {
  for (Finger& f : fingers_) {
    if (f.id == fingerId && !f.lifted) return &f;
  }
  return nullptr;
}

void TouchTracker::Begin(int fingerId, Vector2 position) {
  if (Finger* f = Find(fingerId)) {
    f->position = position;  // a repeated begin is a move
    return;
  }
  fingers_.push_back(Finger{fingerId, position, position});
}

void TouchTracker::Move(int fingerId, Vector2 position) {
  if (Finger* f = Find(fingerId)) f->position = position;
}

void TouchTracker::End(int fingerId, Vector2 position) {
  if (Finger* f = Find(fingerId)) {
    f->position = position;
    f->lifted = true;
  }
}

void TouchTracker::CancelAll() {
  for (Finger& f : fingers_) {
    f.lifted = true;
    f.canceled = true;
  }
}

void TouchTracker::BeginFrame() {
  // Fingers that showed their end last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.endShown; });
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    if (!f.seen) {
      t.phase = TouchPhase::Began;
      f.seen = true;
    } else {
      // Measured from the last boundary: from (10, 10) via (12, 10) to (15, 10) gives (5, 0).
      t.deltaPosition = f.position - f.framePosition;
      if (f.lifted) {
        t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        // The finger stays for this frame and is erased at the start of the next BeginFrame.
        f.endShown = true;
      } else {
        t.phase = t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    f.framePosition = f.position;
    touches_.push_back(t);
  }
}

}  // namespace gc
