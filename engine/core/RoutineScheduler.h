#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimerQueue.h"

namespace gc {

class Script;

// Runs routines and delayed calls. Each belongs to a script; a routine whose script's object is
// deactivated or destroyed is stopped and its frame freed, never resumed.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Clock& clock);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineId Start(Script* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(Script* owner);

  // Called by the awaitables with the coroutine to resume.
  void WaitSeconds(std::coroutine_handle<> h, double seconds);
  void WaitRealtime(std::coroutine_handle<> h, double seconds);
  void WaitNextFrame(std::coroutine_handle<> h);
  void WaitFixedUpdate(std::coroutine_handle<> h);
  void WaitCondition(std::coroutine_handle<> h, std::function<bool()> condition, bool resumeWhen);

  // After Update: due timers (game and real time), next-frame waits, conditions, delayed calls.
  void RunFrame();
  // After each fixed step's physics.
  void RunFixedStep();

  void Invoke(Script* owner, const std::string& method, double delay, double period);
  void CancelInvoke(Script* owner, const std::string* method);
  bool IsInvoking(const Script* owner, const std::string* method) const;

  size_t runningRoutines() const { return liveTasks_; }
  static RoutineId currentTask();

 private:
  struct Task {
    RoutineId id = 0;              // 0 = free slot
    std::uint32_t generation = 0;  // reuses of this slot
    Script* owner = nullptr;
    std::shared_ptr<ObjectHandle> ownerHandle;
    Routine::Handle root;
    std::coroutine_handle<> resumeAt;
    unsigned waitSeq = 0;
    bool running = false;
    bool stopRequested = false;
  };
  struct Timer {
    double time;
    unsigned seq;
    RoutineId task;  // task id, or invoke id when `isInvoke`
    bool isInvoke;
  };
  struct Condition {
    RoutineId task;
    unsigned seq;
    std::function<bool()> condition;
    bool resumeWhen;
  };
  struct DelayedCall {
    unsigned id = 0;
    Script* owner = nullptr;
    std::shared_ptr<ObjectHandle> ownerHandle;
    std::string method;
    double period = -1.0;
    unsigned seq = 0;
  };

  Task* Find(RoutineId id);
  Task& Current();
  unsigned Park(std::coroutine_handle<> h);
  void Resume(Task& task);
  void Finish(Task& task);
  void Release(Task& task);
  void RunDueTimers(TimerQueue<Timer>& queue, double now);
  void RunInvoke(RoutineId id, unsigned seq, double scheduled);

  Clock& clock_;
  std::vector<Task> tasks_;
  std::vector<unsigned> freeTasks_;
  size_t liveTasks_ = 0;
  unsigned seq_ = 1;
  TimerQueue<Timer> gameTimers_, realTimers_;
  std::vector<std::pair<RoutineId, unsigned>> nextFrame_, fixedStep_;  // (task, seq)
  std::vector<Condition> conditions_;
  std::vector<DelayedCall> calls_;
  std::vector<unsigned> freeCalls_;
  std::vector<Timer> dueScratch_;
};

}  // namespace gc
