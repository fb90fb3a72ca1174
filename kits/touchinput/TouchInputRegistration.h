#pragma once

namespace gc {

// Registers on-screen controls and the press, hold, release and axis scenario steps, after the
// modules this one builds on. Calling it again does nothing.
void RegisterTouchInputTypes();

// Parts of the registration that live beside what they register.
void RegisterControlScenarioSteps();

}  // namespace gc
