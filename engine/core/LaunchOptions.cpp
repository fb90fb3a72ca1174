/*
 * Holds the program's one LaunchOptions object, built on first use.
 */
#include "engine/core/LaunchOptions.h"

namespace gc {

LaunchOptions& LaunchOptions::current() {
  static LaunchOptions options;
  return options;
}

}  // namespace gc
