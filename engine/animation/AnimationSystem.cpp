/*
 * Hooks the animation step into the world's loop, passing on the frame's delta time and evaluating
 * the animators before the legacy animations.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace gc {

AnimationSystem::AnimationSystem(World& world) {
  world.AddSystem(LoopPhase::Animation, 0, "animation", [this] { Evaluate(Time::deltaTime()); });
}

void AnimationSystem::Evaluate(float deltaTime) {
  animators_.ForEach([deltaTime](Animator* a) { a->Evaluate(deltaTime); });
  animations_.ForEach([deltaTime](Animation* a) { a->Evaluate(deltaTime); });
}

}  // namespace gc
