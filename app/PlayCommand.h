#pragma once
#include "app/CommandLine.h"

namespace gc::app {

// Starts the game: in a window when a display is there and --headless is not given, else
// headless. Stops at --seconds / --frames, when the game quits, or on an interrupt.
int RunPlayCommand(const CommandLine& cl);

}  // namespace gc::app
