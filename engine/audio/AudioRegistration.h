#pragma once

namespace gc {

// Registers sources, the listener and the "clip:" assets, after the modules this one builds on.
// Calling it again does nothing.
void RegisterAudioTypes();

// Parts of the registration that live beside what they register.
void RegisterAudioClipAssets();

}  // namespace gc
