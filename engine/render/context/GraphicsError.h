#pragma once
#include <stdexcept>

namespace gc {

// The window or an OpenGL context could not be had; the message says what was found.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gc
