#pragma once

namespace gc {

// Registers the robot enemies and their bullets, after the modules this one builds on. Calling it again does nothing.
void RegisterActorTypes();

}  // namespace gc
