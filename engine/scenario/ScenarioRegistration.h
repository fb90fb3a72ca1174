#pragma once

namespace gc {

// Registers the scenario steps and checks every scenario can use, after the modules this one builds
// on. Calling it again does nothing.
void RegisterScenarioTypes();

// Parts of the registration that live beside what they register.
void RegisterBuiltinScenarioSteps();

}  // namespace gc
