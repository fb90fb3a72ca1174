#pragma once

namespace gc::app {

// Registers the types and scenario kinds of every module the game runs; main() calls it first.
void RegisterGameModules();

}  // namespace gc::app
