#pragma once

namespace gc::ui {

// Registers canvases, widgets, the "sprite:" assets and the click and text scenario kinds, after
// the modules this one builds on. Calling it again does nothing.
void RegisterUiTypes();

// Parts of the registration that live beside what they register.
void RegisterSpriteAssets();
void RegisterUiScenarioSteps();

}  // namespace gc::ui
