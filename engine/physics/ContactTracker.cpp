/*
 * Turns the touching pairs reported during a step into enter, stay and exit events. Touch stores a
 * pair in one fixed side order, and EndStep sorts the list, merges repeats and compares it with
 * the sorted list of the step before. The current list then becomes the previous one, which is
 * what IsTouching reads and DropShape takes its exits from.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace gc {

namespace {

// Orders by index, then generation, so two tenants of one slot count as different shapes.
bool Before(const PhysicsHandle& a, const PhysicsHandle& b) {
  return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

// Velocity and normals depend on which side is A, so they change sign with the swap; the other
// contact data stays as it is.
ContactEvent Swapped(ContactEvent e) {
  std::swap(e.shapeA, e.shapeB);
  std::swap(e.bodyA, e.bodyB);
  std::swap(e.userA, e.userB);
  e.relativeVelocity = -e.relativeVelocity;
  for (int i = 0; i < e.contactCount; ++i) e.contacts[i].normal = -e.contacts[i].normal;
  return e;
}

}  // namespace

bool ContactTracker::Less(const ContactEvent& a, const ContactEvent& b) {
  // The trigger flag is part of the key: a pair that turns from solid to trigger gives an exit and
  // an enter, not a stay.
  if (!(a.shapeA == b.shapeA)) return Before(a.shapeA, b.shapeA);
  if (!(a.shapeB == b.shapeB)) return Before(a.shapeB, b.shapeB);
  return a.trigger < b.trigger;
}

bool ContactTracker::SamePair(const ContactEvent& a, const ContactEvent& b) {
  return a.shapeA == b.shapeA && a.shapeB == b.shapeB && a.trigger == b.trigger;
}

void ContactTracker::Touch(ContactEvent pair) {
  // Without one fixed order, A-B in one step and B-A in the next would look like two different
  // pairs.
  if (Before(pair.shapeB, pair.shapeA)) pair = Swapped(pair);
  current_.push_back(pair);
}

void ContactTracker::EndStep(std::vector<ContactEvent>& out) {
  std::sort(current_.begin(), current_.end(), Less);
  // Merge the manifolds of one pair into one event carrying their points.
  size_t kept = 0;
  for (size_t i = 0; i < current_.size(); ++i) {
    // Sorting has put equal pairs side by side, so comparing with the last kept one is enough. For
    // P, P, Q the second P merges into slot 0, Q moves to slot 1 and kept ends at 2. Points beyond
    // kMaxContacts are dropped.
    if (kept > 0 && SamePair(current_[kept - 1], current_[i])) {
      ContactEvent& into = current_[kept - 1];
      const ContactEvent& from = current_[i];
      for (int p = 0; p < from.contactCount && into.contactCount < ContactEvent::kMaxContacts; ++p)
        into.contacts[into.contactCount++] = from.contacts[p];
    } else {
      current_[kept++] = current_[i];
    }
  }
  current_.resize(kept);

  // Walk both sorted lists together: in both = stay, only now = enter, only before = exit.
  size_t i = 0, j = 0;
  // With P, Q before and Q, R now, this appends P exit, Q stay, R enter.
  while (i < current_.size() || j < previous_.size()) {
    if (j == previous_.size() || (i < current_.size() && Less(current_[i], previous_[j]))) {
      out.push_back(current_[i++]);
      out.back().type = ContactEventType::Enter;
    } else if (i == current_.size() || Less(previous_[j], current_[i])) {
      out.push_back(previous_[j++]);
      out.back().type = ContactEventType::Exit;
    } else {
      out.push_back(current_[i++]);
      out.back().type = ContactEventType::Stay;
      ++j;
    }
  }
  std::swap(previous_, current_);
  current_.clear();
}

void ContactTracker::DropShape(ShapeId shape, std::vector<ContactEvent>& out) {
  auto gone = [&](const ContactEvent& e) { return e.shapeA == shape || e.shapeB == shape; };
  for (const ContactEvent& e : previous_)
    if (gone(e)) {
      out.push_back(e);
      out.back().type = ContactEventType::Exit;
    }
  std::erase_if(previous_, gone);
  // Pairs already collected in a running step go too, or EndStep would report an enter for the
  // dropped shape.
  std::erase_if(current_, gone);
}

bool ContactTracker::IsTouching(ShapeId a, ShapeId b) const {
  // The stored pairs have the lower handle first, so the arguments are put in that order too.
  if (Before(b, a)) std::swap(a, b);
  return std::any_of(previous_.begin(), previous_.end(),
                     [&](const ContactEvent& e) { return e.shapeA == a && e.shapeB == b; });
}

}  // namespace gc
