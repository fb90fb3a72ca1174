/*
 * Routines transfer control directly to the routine they await and back when it ends, while each
 * timed, frame or condition wait passes the suspended handle to the current world's scheduler.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace gc {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // The returned handle is resumed in place of this frame, so chains of awaited routines don't
  // deepen the stack. A root has no continuation, and the no-op handle returns control to the
  // caller of resume().
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
  handle_.promise().continuation = awaiting;
  handle_.promise().taskId = RoutineScheduler::currentTask();
  return handle_;
}

void Routine::await_resume() {
  // An error from the awaited routine surfaces here, inside the one awaiting it.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
  World::current().routines().WaitSeconds(h, seconds);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
  World::current().routines().WaitRealtime(h, seconds);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const { World::current().routines().WaitNextFrame(h); }
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<> h) const {
  World::current().routines().WaitFixedUpdate(h);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
  World::current().routines().WaitCondition(h, condition, true);
}
void WaitWhile::await_suspend(std::coroutine_handle<> h) const {
  World::current().routines().WaitCondition(h, condition, false);
}

}  // namespace gc
