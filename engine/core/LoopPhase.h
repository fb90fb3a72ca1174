#pragma once

namespace gc {

// Where an engine subsystem plugs into the frame. Within a phase, systems run in `order`.
enum class LoopPhase {
  Input,          // snapshot of window or scripted input
  FixedStep,      // per fixed step, before scripts' FixedUpdate (input for the step)
  Physics,        // per fixed step, after FixedUpdate: the physics step
  PhysicsEvents,  // per fixed step: collision and trigger events
  Navigation,     // per fixed step: navigation agents
  PreUpdate,      // once per frame, before Update
  PostUpdate,     // after Update and routines, before LateUpdate
  Animation,      // after LateUpdate: animators and animation events
  EndOfFrame,     // after deferred destruction
  SceneLoad,      // requested scene loads
  Render,         // drawing (a window) or nothing (headless)
  Count
};

}  // namespace gc
