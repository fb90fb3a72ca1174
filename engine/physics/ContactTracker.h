#pragma once
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace gc {

// Keeps the shape pairs that touched in the last step beside those touching now and turns
// the difference into enter, stay and exit events.
class ContactTracker {
 public:
  // Starts collecting the pairs of a new step.
  void BeginStep() { current_.clear(); }
  // A pair seen touching in this step; the same pair may come several times (one per
  // manifold), its points are merged. `pair.type` is ignored.
  void Touch(ContactEvent pair);
  // Ends the step: appends an event for every pair of this or the last step.
  void EndStep(std::vector<ContactEvent>& out);
  // The shape is gone or disabled: appends exits for its pairs of the last step and forgets
  // them, so the next step does not report them again.
  void DropShape(ShapeId shape, std::vector<ContactEvent>& out);
  bool IsTouching(ShapeId a, ShapeId b) const;
  size_t pairCount() const { return previous_.size(); }

 private:
  static bool Less(const ContactEvent& a, const ContactEvent& b);
  static bool SamePair(const ContactEvent& a, const ContactEvent& b);
  std::vector<ContactEvent> previous_;  // sorted by pair
  std::vector<ContactEvent> current_;
};

}  // namespace gc
