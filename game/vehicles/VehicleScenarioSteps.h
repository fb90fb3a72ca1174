#pragma once

namespace gc {

// The scenario check "position": where an object stands in the world.
void RegisterVehicleScenarioSteps();

}  // namespace gc
