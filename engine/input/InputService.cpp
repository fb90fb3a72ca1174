#include "engine/input/InputService.h"

#include <climits>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace gc {

InputService::InputService(World& world) {
  // The server itself, not the static front: that would attach again while this is being made.
  InputSystem::instance().Reset();
  world.AddSystem(LoopPhase::Input, INT_MIN, "input snapshot",
                  [] { InputSystem::instance().BeginFrame(Time::unscaledDeltaTime()); });
  world.AddSystem(LoopPhase::FixedStep, INT_MIN, "input fixed step", [] { InputSystem::instance().BeginFixedStep(); });
  // Reads after the fixed steps (Update, routines, LateUpdate) are frame reads again.
  world.AddSystem(LoopPhase::PreUpdate, INT_MIN, "input frame reads", [] { InputSystem::instance().EndFixedStep(); });
}

void InputService::AttachToCurrentWorld() {
  if (World* world = World::currentOrNull()) world->Service<InputService>();
}

}  // namespace gc
