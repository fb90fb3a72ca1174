#pragma once
#include <stdexcept>
#include <string>

namespace gc {

// An animator graph or object clip that was refused. The message names the file and the JSON path.
class AnimationLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gc
