/*
 * Runs each routine as a task in a reusable slot and resumes it when its wait comes due. A wait
 * parks the suspended handle in the running task and queues the task's id with a fresh sequence
 * number; RunFrame and RunFixedStep later drain the queues and resume the entries whose id and
 * number still match. Stopping a task or cancelling a call leaves its queue entry behind, to be
 * dropped as stale when it comes up. Delayed method calls share the game timer queue and the
 * sequence counter with the routines.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Script.h"
#include "engine/core/Time.h"

namespace gc {
namespace {

// Resume saves and restores this around each run, so a routine started from inside another nests
// correctly; it is 0 when none runs.
RoutineId runningTaskId = 0;

// The low 32 bits hold the slot index + 1 (never 0), the high 32 bits the slot's generation.
RoutineId MakeId(size_t index, std::uint32_t generation) {
  // Slot 2 in generation 1 gives 0x0000000100000003, from which IndexOf gets 3 - 1 = 2.
  return (static_cast<RoutineId>(generation) << 32) | static_cast<RoutineId>(index + 1);
}
size_t IndexOf(RoutineId id) { return static_cast<size_t>(id & 0xffffffffu) - 1; }

void LogUnknownMethodOnce(const std::string& typeName, const std::string& method) {
  static std::set<std::string> told;
  std::string key = typeName + "." + method;
  if (told.insert(key).second) Debug::LogError("delayed call of unknown method " + key);
}

template <class Id, class List>
void PruneIds(std::vector<Id>& ids, const List& isLive) {
  // Short lists skip the scan; dead ids left in them do no harm because lookups check each id
  // against its slot.
  if (ids.size() > 16) std::erase_if(ids, [&](Id id) { return !isLive(id); });
}

}  // namespace

RoutineScheduler::RoutineScheduler(Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  // Destroying a root frame also destroys the awaited routines it holds, so only roots are freed
  // here.
  for (Task& t : tasks_)
    if (t.id && t.root) t.root.destroy();
}

RoutineId RoutineScheduler::currentTask() { return runningTaskId; }

RoutineScheduler::Task* RoutineScheduler::Find(RoutineId id) {
  if (!id) return nullptr;
  size_t index = IndexOf(id);
  // Comparing the whole id includes the generation, so an id from an earlier use of the slot finds
  // nothing.
  if (index >= tasks_.size() || tasks_[index].id != id) return nullptr;
  return &tasks_[index];
}

RoutineScheduler::Task& RoutineScheduler::Current() {
  Task* t = Find(runningTaskId);
  if (!t) throw std::logic_error("a routine wait was used outside a running routine");
  return *t;
}

RoutineId RoutineScheduler::Start(Script* owner, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return 0;
  size_t index;
  if (!freeTasks_.empty()) {
    index = freeTasks_.back();
    freeTasks_.pop_back();
  } else {
    index = tasks_.size();
    tasks_.emplace_back();
  }
  Task& t = tasks_[index];
  // Read before the slot is reset below, so the count carries on and the new id differs from the
  // previous one.
  std::uint32_t generation = t.generation + 1;
  RoutineId id = MakeId(index, generation);
  t = Task{};
  t.id = id;
  t.generation = generation;
  t.owner = owner;
  t.ownerHandle = owner->handle();
  t.root = root;
  t.resumeAt = root;
  root.promise().taskId = id;
  ++liveTasks_;
  PruneIds(owner->routineIds_, [this](RoutineId i) { return Find(i) != nullptr; });
  owner->routineIds_.push_back(id);
  Resume(t);
  // The routine has already run to its first wait. If it ended or was stopped on the way, its slot
  // is free again and the caller gets 0.
  return Find(id) ? id : 0;
}

void RoutineScheduler::Resume(Task& task) {
  RoutineId id = task.id;
  if (!task.ownerHandle->object) {
    Release(task);
    return;
  }
  // Taking the handle out means a second resume does nothing until the routine has parked again.
  std::coroutine_handle<> h = std::exchange(task.resumeAt, {});
  if (!h) return;
  RoutineId previous = std::exchange(runningTaskId, id);
  task.running = true;
  h.resume();  // may start routines and grow tasks_: look the task up again afterwards
  runningTaskId = previous;
  Task* t = Find(id);
  if (!t) return;
  t->running = false;
  // A stop requested during the run takes effect here, once the frame is suspended and can be
  // destroyed; a wait it has just queued goes stale with the id.
  if (t->root.done() || t->stopRequested) Finish(*t);
}

void RoutineScheduler::Finish(Task& task) {
  // Only the root's error is examined: one from an awaited routine reaches it through await_resume
  // unless caught on the way. A stopped routine's error is not logged.
  if (task.root && task.root.done() && task.root.promise().error && !task.stopRequested) {
    try {
      std::rethrow_exception(task.root.promise().error);
    } catch (const std::exception& e) {
      if (task.ownerHandle->object)
        LogScriptException(task.owner, "routine", e.what());
      else
        Debug::LogException("routine", e.what());
    } catch (...) {
      Debug::LogException("routine", "unknown exception");
    }
  }
  Release(task);
}

void RoutineScheduler::Release(Task& task) {
  if (task.root) task.root.destroy();
  task.root = {};
  task.resumeAt = {};
  task.ownerHandle.reset();
  task.owner = nullptr;
  // The index must be taken before the id is cleared, as it is computed from the id.
  size_t index = IndexOf(task.id);
  task.id = 0;
  freeTasks_.push_back(static_cast<unsigned>(index));
  --liveTasks_;
}

void RoutineScheduler::Stop(RoutineId id) {
  Task* t = Find(id);
  if (!t) return;
  // A running coroutine's frame must not be destroyed, so the stop is only noted and Resume
  // carries it out.
  if (t->running)
    t->stopRequested = true;  // freed when it next suspends
  else
    Release(*t);
}

void RoutineScheduler::StopAllOf(Script* owner) {
  std::vector<RoutineId> ids;
  ids.swap(owner->routineIds_);
  for (RoutineId id : ids)
    if (Task* t = Find(id); t && t->owner == owner) Stop(id);
}

unsigned RoutineScheduler::Park(std::coroutine_handle<> h) {
  Task& t = Current();
  // This may be the handle of a nested routine rather than the root, so the task continues at the
  // innermost wait. The new sequence number makes entries from earlier waits stale.
  t.resumeAt = h;
  t.waitSeq = ++seq_;
  return t.waitSeq;
}

void RoutineScheduler::WaitSeconds(std::coroutine_handle<> h, double seconds) {
  // Park comes first because it throws outside a running routine, before anything is queued.
  unsigned seq = Park(h);
  double at = Time::timeAsDouble() + seconds;
  gameTimers_.Push(at, {at, seq, runningTaskId, false});
}

void RoutineScheduler::WaitRealtime(std::coroutine_handle<> h, double seconds) {
  unsigned seq = Park(h);
  double at = clock_.unscaledTime + seconds;
  realTimers_.Push(at, {at, seq, runningTaskId, false});
}

void RoutineScheduler::WaitNextFrame(std::coroutine_handle<> h) {
  unsigned seq = Park(h);
  nextFrame_.emplace_back(runningTaskId, seq);
}

void RoutineScheduler::WaitFixedUpdate(std::coroutine_handle<> h) {
  unsigned seq = Park(h);
  fixedStep_.emplace_back(runningTaskId, seq);
}

void RoutineScheduler::WaitCondition(std::coroutine_handle<> h, std::function<bool()> condition, bool resumeWhen) {
  unsigned seq = Park(h);
  conditions_.push_back({runningTaskId, seq, std::move(condition), resumeWhen});
}

void RoutineScheduler::RunDueTimers(TimerQueue<Timer>& queue, double now) {
  // Collect first: waits started by what runs now belong to a later frame. A hair of tolerance
  // lets 15 frames of 1/60 s satisfy a 0.25 s wait despite rounding.
  std::vector<Timer> due;
  due.swap(dueScratch_);
  due.clear();
  queue.PopDue(now + 1e-7, due);
  for (const Timer& timer : due) {
    // For delayed calls the task field carries a call id, not a routine id. A routine resumes only
    // if it is still in the very wait that queued this timer.
    if (timer.isInvoke) {
      RunInvoke(timer.task, timer.seq, timer.time);
    } else if (Task* t = Find(timer.task); t && t->waitSeq == timer.seq && !t->running) {
      Resume(*t);
    }
  }
  due.swap(dueScratch_);
}

void RoutineScheduler::RunFrame() {
  RunDueTimers(gameTimers_, clock_.time);
  RunDueTimers(realTimers_, clock_.unscaledTime);
  std::vector<std::pair<RoutineId, unsigned>> frame;
  // A NextFrame awaited during this loop lands in the emptied list and so waits for the next
  // RunFrame.
  frame.swap(nextFrame_);
  for (auto [id, seq] : frame)
    if (Task* t = Find(id); t && t->waitSeq == seq && !t->running) Resume(*t);
  if (!conditions_.empty()) {
    std::vector<Condition> waiting;
    waiting.swap(conditions_);
    for (auto& c : waiting) {
      Task* t = Find(c.task);
      // Checked before the condition is called, since it may refer to locals of a frame that has
      // been destroyed.
      if (!t || t->waitSeq != c.seq) continue;
      Script* owner = t->owner;
      bool holds = false;
      bool failed = false;
      try {
        holds = c.condition();
      } catch (const std::exception& e) {
        LogScriptException(owner, "routine condition", e.what());
        failed = true;
      }
      // The condition may have started or stopped routines: the list may have moved.
      t = Find(c.task);
      if (!t || t->waitSeq != c.seq) continue;
      // A condition that throws ends its routine, which is freed without being resumed.
      if (failed)
        Release(*t);
      else if (holds == c.resumeWhen)
        Resume(*t);
      else
        conditions_.push_back(std::move(c));
    }
  }
}

void RoutineScheduler::RunFixedStep() {
  std::vector<std::pair<RoutineId, unsigned>> step;
  step.swap(fixedStep_);
  for (auto [id, seq] : step)
    if (Task* t = Find(id); t && t->waitSeq == seq && !t->running) Resume(*t);
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

void RoutineScheduler::Invoke(Script* owner, const std::string& method, double delay, double period) {
  const TypeInfo* type = TypeRegistry::Of(owner);
  const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
  // Only methods known to reflection that take no argument can be called by name.
  if (!info || info->arg != ArgKind::None) {
    LogUnknownMethodOnce(owner->typeName(), method);
    return;
  }
  size_t index;
  if (!freeCalls_.empty()) {
    index = freeCalls_.back();
    freeCalls_.pop_back();
  } else {
    index = calls_.size();
    calls_.emplace_back();
  }
  DelayedCall& call = calls_[index];
  // Call ids carry no generation: slot 0 is id 1 each time it is reused, and the sequence number
  // tells a new call from an old timer.
  call.id = static_cast<unsigned>(index + 1);
  call.owner = owner;
  call.ownerHandle = owner->handle();
  call.method = method;
  call.period = period;
  call.seq = ++seq_;
  PruneIds(owner->invokeIds_, [this, owner](unsigned i) {
    return i <= calls_.size() && calls_[i - 1].id == i && calls_[i - 1].owner == owner;
  });
  owner->invokeIds_.push_back(call.id);
  double at = Time::timeAsDouble() + std::max(0.0, delay);
  gameTimers_.Push(at, {at, call.seq, call.id, true});
}

void RoutineScheduler::RunInvoke(RoutineId invokeId, unsigned seq, double scheduled) {
  auto id = static_cast<unsigned>(invokeId);
  if (id == 0 || id > calls_.size()) return;
  DelayedCall* call = &calls_[id - 1];
  if (call->id != id || call->seq != seq) return;
  if (!call->ownerHandle->object) {
    call->id = 0;
    call->ownerHandle.reset();
    freeCalls_.push_back(id - 1);
    return;
  }
  Script* owner = call->owner;
  std::string method = call->method;
  double period = call->period;
  // A negative period marks a single call. Its slot is freed before the method runs, so the method
  // may schedule itself again; owner and name were copied out for that reason.
  if (period < 0) {
    call->id = 0;
    call->ownerHandle.reset();
    freeCalls_.push_back(id - 1);
  }
  const MethodInfo* info = TypeRegistry::Of(owner)->FindMethod(method);
  owner->SafeCall(method.c_str(), [&] { info->invoke(owner, MethodArg{}); });
  if (period < 0) return;
  call = &calls_[id - 1];  // the call may have grown the list or cancelled itself
  if (call->id != id || call->seq != seq || !call->ownerHandle->object) return;
  call->seq = ++seq_;
  // Counting from the scheduled time avoids drift: a call due at 2.0 with period 0.5 that runs at
  // 2.01 is next due at 2.5. The minimum keeps a zero period moving forward.
  double at = scheduled + std::max(period, 1e-6);
  gameTimers_.Push(at, {at, call->seq, id, true});
}

void RoutineScheduler::CancelInvoke(Script* owner, const std::string* method) {
  for (unsigned id : owner->invokeIds_) {
    if (id == 0 || id > calls_.size()) continue;
    DelayedCall& call = calls_[id - 1];
    // A kept id may by now name a slot reused by another script, so the owner must match too.
    if (call.id != id || call.owner != owner) continue;
    if (method && call.method != *method) continue;
    call.id = 0;
    call.ownerHandle.reset();
    freeCalls_.push_back(id - 1);
  }
  if (!method) owner->invokeIds_.clear();
}

// A null method asks about any call of this owner. A single call no longer counts while its own
// method runs, unless it has been scheduled again.
bool RoutineScheduler::IsInvoking(const Script* owner, const std::string* method) const {
  for (unsigned id : owner->invokeIds_) {
    if (id == 0 || id > calls_.size()) continue;
    const DelayedCall& call = calls_[id - 1];
    if (call.id == id && call.owner == owner && (!method || call.method == *method)) return true;
  }
  return false;
}

}  // namespace gc
