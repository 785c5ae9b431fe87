// Coroutines on the frame loop.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/time.h"

namespace pluck {

// Thrown into whoever awaits a task that was cancelled. Left uncaught, it quietly cancels that task too.
struct TaskCanceled {};

namespace detail {

struct TaskState {
  enum class Outcome { Pending, Done, Failed, Canceled };

  bool MayRun() const { return Frame && !CancelAsked && Owner.IsAlive(); }
  // Frees the frame, then resumes the awaiters.
  void Finish();
  void ThrowIfUnsuccessful();

  std::coroutine_handle<> Frame;
  Lifeline Owner;
  Outcome Result = Outcome::Pending;
  bool CancelAsked = false;
  bool Observed = false;
  std::exception_ptr Error;
  std::vector<std::shared_ptr<TaskState>> Awaiters;
};

template <class T>
struct TaskStateOf : TaskState {
  std::optional<T> Value;
};
template <>
struct TaskStateOf<void> : TaskState {};

struct PromiseBase {
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
      const std::shared_ptr<TaskState> state = frame.promise().State;
      state->Finish();
    }
    void await_resume() noexcept {}
  };

  void Begin(std::coroutine_handle<> frame);
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception();

  std::shared_ptr<TaskState> State;
};

template <class T>
struct PromiseOf : PromiseBase {
  void return_value(T value) {
    static_cast<TaskStateOf<T>&>(*State).Value = std::move(value);
    State->Result = TaskState::Outcome::Done;
  }
};
template <>
struct PromiseOf<void> : PromiseBase {
  void return_void() { State->Result = TaskState::Outcome::Done; }
};

}  // namespace detail

// A task runs at once up to its first wait, and on to its end whether or not anybody keeps or awaits it.
//
// A method of an Object, or a function whose first parameter is a reference to one, belongs to that object
// and is cancelled when it is destroyed: `this` is good after every wait. Anything else kept across a wait
// must be a value or a Handle, so take parameters by value and never make a capturing lambda a coroutine.
//
// An error that nobody awaits is logged as a fault.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::PromiseOf<T> {
    promise_type() { this->State = std::make_shared<detail::TaskStateOf<T>>(); }
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&... /*rest*/) : promise_type() {
      if constexpr (std::is_convertible_v<First*, const Object*>) this->State->Owner = first.Life();
    }
    Task get_return_object() {
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(this->State);
    }
  };

  // Awaiting an empty Task<> continues at once.
  Task() = default;

  bool IsRunning() const { return _state && _state->MayRun(); }
  // The task goes no further than its current or next wait.
  void Cancel() {
    if (_state) _state->CancelAsked = true;
  }

  bool await_ready() const { return !_state || !_state->Frame; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    _state->Awaiters.push_back(awaiter.promise().State);
  }
  T await_resume() const {
    if (_state) _state->ThrowIfUnsuccessful();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw TaskCanceled();
      return *static_cast<detail::TaskStateOf<T>&>(*_state).Value;
    }
  }

 private:
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
  std::shared_ptr<detail::TaskState> _state;
};

// A wait on the frame loop. Waits are looked at once a frame, in the order in which they began, and never
// in the frame in which they began; only EndOfFrame and a delay of no length are different.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, Frames, Condition, EndOfFrame };

  Wait(Kind kind, double amount, std::function<bool()> condition = {})
      : _kind(kind), _left(amount), _condition(std::move(condition)) {}

  bool await_ready() const { return _kind != Kind::Condition && _kind != Kind::EndOfFrame && _left <= 0; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    Enqueue(awaiter.promise().State);
  }
  void await_resume() const;

 private:
  friend class Scheduler;
  void Enqueue(std::shared_ptr<detail::TaskState> task);
  // True once the wait is over.
  bool Advance();

  Kind _kind;
  double _left;
  std::function<bool()> _condition;
  std::exception_ptr _error;
};

Wait Delay(Seconds time);
Wait DelayUnscaled(Seconds time);
Wait NextFrame();
Wait DelayFrames(int frames);
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);
// Ends after the late updates: of this frame, or of the next one when it is already that late.
Wait EndOfFrame();

// Awaits a task whose owner may go first. True when it ran to its end, false when it was cancelled.
Task<bool> Completes(Task<> task);
Task<> WhenAll(std::vector<Task<>> tasks);

// Calls `call` after `first`, then after each `interval`, until `owner` goes or the task is cancelled.
Task<> InvokeRepeating(const Object& owner, Seconds first, Seconds interval, std::function<void()> call);

}  // namespace pluck
