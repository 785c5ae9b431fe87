/*
 * Carries tasks from their start to their end and measures their waits. Begin hands a task's state
 * to the scheduler, which resumes it whenever Advance reports that its wait is over. Finish then
 * frees the frame and resumes the awaiters, who meet the error or the cancellation in
 * ThrowIfUnsuccessful.
 */
#include "engine/task/task.h"

#include <algorithm>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/task/scheduler.h"

namespace pluck {
namespace detail {

void TaskState::Finish() {
  // Still pending means that the frame is being freed before the coroutine reached its end.
  if (Result == Outcome::Pending) Result = Outcome::Canceled;
  // Emptied before the destruction, so that destructors in the frame already find the task not
  // running.
  std::exchange(Frame, nullptr).destroy();
  for (const auto& awaiter : std::exchange(Awaiters, {})) {
    if (awaiter->MayRun()) awaiter->Frame.resume();
  }
}

void TaskState::ThrowIfUnsuccessful() {
  // Keeps Sweep from logging an error that an awaiter receives.
  Observed = true;
  if (Result == Outcome::Failed) std::rethrow_exception(Error);
  if (Result == Outcome::Canceled) throw TaskCanceled();
}

void PromiseBase::Begin(std::coroutine_handle<> frame) {
  State->Frame = frame;
  AppLocal<Scheduler>().Adopt(State);
}

void PromiseBase::unhandled_exception() {
  try {
    throw;
  } catch (const TaskCanceled&) {
    State->Result = TaskState::Outcome::Canceled;
  } catch (...) {
    State->Result = TaskState::Outcome::Failed;
    State->Error = std::current_exception();
  }
}

}  // namespace detail

void Wait::Enqueue(std::shared_ptr<detail::TaskState> task) {
  AppLocal<Scheduler>().Enqueue(std::move(task), *this);
}

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
}

bool Wait::Advance() {
  switch (_kind) {
    case Kind::GameTime: _left -= Time::Delta().count(); break;
    case Kind::RealTime: _left -= Time::UnscaledDelta().count(); break;
    case Kind::Frames: _left -= 1; break;
    case Kind::EndOfFrame: return true;
    case Kind::Condition: try { return _condition();
      } catch (...) {
        // Kept for await_resume, so that it surfaces in the waiting task and not in the
        // scheduler's loop.
        _error = std::current_exception();
        return true;
      }
  }
  // Taking 0.1 from 1 ten times leaves about 1e-16 in doubles; without the tolerance that would
  // cost another frame.
  return _left <= kTimeTolerance.count();
}

Wait Delay(Seconds time) {
  return {Wait::Kind::GameTime, time.count()};
}

Wait DelayUnscaled(Seconds time) {
  return {Wait::Kind::RealTime, time.count()};
}

Wait NextFrame() {
  return DelayFrames(1);
}

Wait DelayFrames(int frames) {
  return {Wait::Kind::Frames, static_cast<double>(frames)};
}

Wait WaitUntil(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([holds = std::move(condition)] { return !holds(); });
}

Wait EndOfFrame() {
  return {Wait::Kind::EndOfFrame, 0};
}

Task<bool> Completes(Task<> task) {
  try {
    co_await task;
  } catch (const TaskCanceled&) {
    co_return false;
  }
  co_return true;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  // The tasks are already running, so awaiting them in turn takes no longer than the slowest. The
  // first failure ends the waiting, but not the later tasks.
  for (const Task<>& task : tasks) co_await task;
}

Task<> InvokeRepeating(const Object& /*owner*/, Seconds first, Seconds interval, std::function<void()> call) {
  co_await Delay(std::max(first, kTimeTolerance));
  while (true) {
    RunGuarded(call);
    // A wait of zero doesn't suspend, so an interval of zero would keep this loop in one frame for
    // good.
    co_await Delay(std::max(interval, kTimeTolerance));
  }
}

}  // namespace pluck
