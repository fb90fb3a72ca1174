#pragma once
#include <stdexcept>
#include <string>

namespace gc {

// A sound file or recipe that cannot be used; the message names the file and what was wrong.
class AudioContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gc
