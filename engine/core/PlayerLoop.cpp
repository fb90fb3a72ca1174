/*
 * Advances the clock and runs one frame's phases and script calls in a fixed order. Scaled frame
 * time collects in the clock's accumulator, which is spent in whole fixed steps before the
 * per-frame update runs. RunFrames and RunSeconds only repeat RunFrame with a constant length.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace gc {

void PlayerLoop::RunFrame(World& world, double realDelta) {
  Clock& clock = world.clock();
  realDelta = std::max(0.0, realDelta);
  clock.realtime += realDelta;
  // Only realtime takes the full delta; after a long stall, game time moves by at most
  // maximumDeltaTime.
  clock.unscaledDeltaTime = std::min(realDelta, clock.maximumDeltaTime);
  clock.unscaledTime += clock.unscaledDeltaTime;
  clock.deltaTime = clock.unscaledDeltaTime * clock.timeScale;

  world.RunPhase(LoopPhase::Input);

  clock.accumulator += clock.deltaTime;
  // Guard against a step the accumulator would spiral on: never more steps than the frame allows.
  int maxSteps = static_cast<int>(std::ceil(clock.maximumDeltaTime / clock.fixedDeltaTime)) + 1;
  // The 1e-9 lets a step run when rounding leaves the accumulator a hair short. A time scale of 0
  // makes deltaTime 0, so no step runs while paused.
  while (clock.accumulator + 1e-9 >= clock.fixedDeltaTime && clock.deltaTime > 0.0 && maxSteps-- > 0) {
    clock.accumulator -= clock.fixedDeltaTime;
    clock.fixedTime += clock.fixedDeltaTime;
    clock.inFixedStep = true;
    world.RunPhase(LoopPhase::FixedStep);
    world.RunPendingStarts();
    world.FixedUpdateScripts();
    world.RunPhase(LoopPhase::Physics);
    world.RunPhase(LoopPhase::PhysicsEvents);
    world.RunPhase(LoopPhase::Navigation);
    world.routines().RunFixedStep();
    clock.inFixedStep = false;
  }
  // maxSteps falls below 0 only when the guard ended the loop with a step still due; that backlog
  // is dropped.
  if (maxSteps < 0) clock.accumulator = 0.0;

  // Moves after the fixed steps, which therefore still see the previous frame's time.
  clock.time += clock.deltaTime;
  world.RunPhase(LoopPhase::PreUpdate);
  world.RunPendingStarts();
  world.UpdateScripts();
  world.routines().RunFrame();
  world.RunPhase(LoopPhase::PostUpdate);
  world.LateUpdateScripts();
  world.RunPhase(LoopPhase::Animation);
  world.ProcessDestroyQueue();
  world.RunPhase(LoopPhase::EndOfFrame);
  world.RunPhase(LoopPhase::SceneLoad);
  world.RunPhase(LoopPhase::Render);
  ++clock.frameCount;
}

void PlayerLoop::RunFrames(World& world, int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) RunFrame(world, frameSeconds);
}

void PlayerLoop::RunSeconds(World& world, double seconds, double frameSeconds) {
  // Rounds up to whole frames: 0.25 s in frames of 0.1 s gives 3. The 1e-9 stops a rounding error
  // from adding a frame to an exact multiple.
  int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-9));
  RunFrames(world, frames, frameSeconds);
}

}  // namespace gc
