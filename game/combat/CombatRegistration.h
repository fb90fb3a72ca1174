#pragma once

namespace gc {

// Registers weapons, shots, melee and the saved weapons, after the modules this one builds on. Calling it again does
// nothing.
void RegisterCombatTypes();

}  // namespace gc
