#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace gc {

// Template objects loaded from content/templates/NAME.json. Templates never wake; Instantiate
// and scene entries with "template" copy them.
class Templates {
 public:
  // "@templates/NAME" or "NAME"; throws SceneError naming the file when it cannot be loaded.
  static GameObject* Get(const std::string& reference);
};

}  // namespace gc
