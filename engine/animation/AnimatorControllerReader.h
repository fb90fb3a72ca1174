#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace gc {

// Reads an animator graph. The file format:
//   {"parameters": [{"name", "type": "float|int|bool|trigger", "default"}],
//    "clips": {"NAME": <object clip>},                       (optional, used by this file's states)
//    "layers": [{"name", "weight", "mask": "fullBody|upperBody|lowerBody", "defaultState",
//                "states": [<state>], "anyState": [<transition>]}]}
//   state: {"name", "length" (s), "loop", "speed", "animation" (rig motion; null for none),
//           "blend": {"parameter", "motions": [{"animation", "threshold"}]},
//           "events": [{"time" (0..1), "method", "argument"}], "onEnter": {"PARAM": value},
//           "forwardSpeed" (m/s), "clip" (a name from "clips" or content/animators/clips/NAME.json),
//           "terminal", "transitions": [<transition>]}
//   transition: {"to", "conditions": [{"parameter", "is"|"greater"|"less"|"equals"|"notEquals": v}],
//                "exitTime" (normalised), "duration" (s), "canTransitionToSelf" (Any State only)}
// A trigger condition names only its parameter. Anything else is refused with file and JSON path.
class AnimatorControllerReader {
 public:
  // Finds an object clip that a state names and the file does not define; may throw AnimationLoadError.
  using ClipResolver = std::function<std::shared_ptr<const ObjectClip>(const std::string& name)>;

  static std::shared_ptr<const AnimatorController> Read(const nlohmann::json& json, std::string name,
                                                        const std::string& file, const ClipResolver& clips = {});
  static std::shared_ptr<const AnimatorController> ReadText(std::string_view text, std::string name,
                                                            const ClipResolver& clips = {});
  static std::shared_ptr<const AnimatorController> ReadFile(const std::string& file, std::string name,
                                                            const ClipResolver& clips = {});
};

}  // namespace gc
