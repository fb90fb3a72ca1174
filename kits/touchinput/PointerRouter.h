#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/math/Vector2.h"

namespace gc {

class ScreenControl;

// Hands the frame's touches and the mouse's left button to the on-screen controls: a press goes
// to the topmost control under it that takes input, which then holds that pointer (drags every
// frame, the release wherever it happens) until it lets go. Then every live control polls its
// desktop bindings. Runs in the Input phase right after the input snapshot, so scripts of the
// same frame, fixed steps included, read what the controls wrote.
class PointerRouter : public WorldService {
 public:
  explicit PointerRouter(World& world);

  void Add(ScreenControl* control);
  void Remove(ScreenControl* control);

  void Route();

 private:
  enum class Phase { Down, Held, Up };
  struct Capture {
    int pointerId;
    Ref<ScreenControl> control;
    Vector2 pressPosition;
    Vector2 lastPosition;
  };

  void Dispatch(int pointerId, Phase phase, Vector2 position);
  ScreenControl* TopmostAt(Vector2 position) const;
  Capture* Find(int pointerId);

  std::vector<Ref<ScreenControl>> controls_;
  std::vector<Capture> captures_;
};

}  // namespace gc
