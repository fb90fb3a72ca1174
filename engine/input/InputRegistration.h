#pragma once

namespace gc {

// Registers the keyboard scenario step, after the modules this one builds on. Calling it again does
// nothing.
void RegisterInputTypes();

// Parts of the registration that live beside what they register.
void RegisterInputScenarioSteps();

}  // namespace gc
