#pragma once

namespace gc {

// Registers animators, legacy animations and the "animator:" and "objectclip:" assets, after the
// modules this one builds on. Calling it again does nothing.
void RegisterAnimationTypes();

// Parts of the registration that live beside what they register.
void RegisterAnimationAssetKinds();

}  // namespace gc
