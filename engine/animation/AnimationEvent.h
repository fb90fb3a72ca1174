#pragma once
#include <string>
#include <variant>

namespace gc {

// The one optional argument an animation event passes to the method it names.
using AnimationEventArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A call made when a state's normalised time passes `time`: `method` on the animated object's scripts.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  AnimationEventArgument argument;
  std::string where;  // JSON path in the controller's file, for messages
};

// An event that fired during an update, in firing order.
struct FiredAnimationEvent {
  const AnimationEvent* event;
  int layer;
};

}  // namespace gc
