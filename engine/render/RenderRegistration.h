#pragma once

namespace gc {

// Registers cameras, lights, renderers, particles and the "material:" and "mesh:" assets, after the
// modules this one builds on. Calling it again does nothing.
void RegisterRenderTypes();

// Parts of the registration that live beside what they register.
void RegisterRenderAssetKinds();

}  // namespace gc
