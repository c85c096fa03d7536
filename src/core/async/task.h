#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/ownership/tracked.h"

namespace velmora {

// Thrown into whoever awaits a task that was stopped. It ends a task quietly: it is never logged.
struct TaskCancelled : std::runtime_error {
  TaskCancelled() : runtime_error("The operation was cancelled.") {}
};

namespace detail {

// What the handles of one task share: its outcome and, for a coroutine, its frame.
class TaskState : public std::enable_shared_from_this<TaskState>, private Lifetime::Dependent {
 public:
  virtual ~TaskState();

  bool IsDone() const { return done; }
  bool HasSucceeded() const { return done && !error; }
  bool IsCancelled() const { return cancelled; }
  // Also marks a failure as seen, so that it is not logged.
  std::exception_ptr TakeError();
  void RethrowIfFailed();

  void SetError(std::exception_ptr thrown);
  // Finishes with the value or error that was stored, and runs whatever waits.
  void Finish();
  void WhenDone(std::function<void()> continuation);
  void Stop();
  void StopWith(const Lifetime& owner);

  void Start(std::coroutine_handle<> coroutine, const Lifetime& owner);
  // Returns whether this coroutine has to suspend.
  bool WaitFor(const std::shared_ptr<TaskState>& other);

  // Whether it may go on now: not while an object that it belongs to or stops with is muted (`Lifetime::SetMuted`),
  // nor, for one that belongs to none, as a wait or a callee, while all that wait for it are held.
  bool IsHeard() const;
  // Goes on with a coroutine that was held while it was not heard, once it is; returns whether it is done with.
  bool ResumeIfHeard();
  // Whoever waits for this one, as a coroutine at an await or a combining task.
  void AddWaiter(const std::shared_ptr<TaskState>& waiter);

  // The tasks that a combining task is made of.
  std::vector<std::shared_ptr<TaskState>> parts;
  // How many `Task` objects and combining tasks refer to this.
  int holders = 0;

 private:
  void OnOwnerStopped() override { Stop(); }
  // A coroutine that is not heard waits, and the frame loop goes on with it once it is.
  void ResumeWhenHeard();
  void Resume();
  void Abandon();
  void ReleaseFrame();
  void StopIfOnlyFor(const Lifetime& callerOwner);

  std::coroutine_handle<> frame;
  std::shared_ptr<TaskState> self;
  std::shared_ptr<TaskState> awaited;
  Lifetime object;
  std::vector<Lifetime> owners;
  std::vector<std::function<void()>> continuations;
  std::vector<std::weak_ptr<TaskState>> waiters;
  std::exception_ptr error;
  bool done = false;
  bool cancelled = false;
  bool errorSeen = false;
  bool running = false;
  bool stopRequested = false;
  bool held = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};

template <class T>
using TaskStateOf = std::conditional_t<std::is_void_v<T>, TaskState, TaskResult<T>>;

struct PromiseBase {
  struct Starter : std::suspend_always {
    PromiseBase* promise;
    void await_suspend(std::coroutine_handle<> frame) const { promise->state->Start(frame, promise->owner); }
  };

  template <class Object>
  void AdoptOwner(Object& object) {
    if constexpr (std::is_class_v<Object>) {
      if constexpr (std::is_convertible_v<Object*, const Tracked*>) {
        owner = static_cast<const Tracked&>(object).GetLifetime();
      } else if constexpr (std::is_polymorphic_v<Object>) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(&object)) owner = tracked->GetLifetime();
      }
    }
  }

  Starter initial_suspend() { return {{}, this}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->SetError(std::current_exception()); }

  TaskState* state = nullptr;
  Lifetime owner;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { static_cast<TaskResult<T>*>(state)->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
};

// The part of a task's handle that does not depend on its result type.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState> state);
  TaskHandle(const TaskHandle& other) : TaskHandle(other.state) {}
  TaskHandle(TaskHandle&&) = default;
  TaskHandle& operator=(TaskHandle other) noexcept;
  ~TaskHandle();

  // Succeeded, failed or stopped.
  bool IsDone() const { return !state || state->IsDone(); }
  bool IsRunning() const { return !IsDone(); }
  bool HasSucceeded() const { return !state || state->HasSucceeded(); }
  bool IsCancelled() const { return state && state->IsCancelled(); }

  // Destroys the frame where it waits; from inside the task, at its next wait. A coroutine that only this one awaits
  // is stopped with it, unless it belongs to another object.
  void Stop() const;
  // Also stops the task when `owner` dies or calls `StopTasks`.
  void StopWith(const Tracked& owner) const;

  const std::shared_ptr<TaskState>& State() const { return state; }

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> waiter) const {
    return waiter.promise().state->WaitFor(state);
  }

 protected:
  // Throws unless the task has succeeded.
  void RequireSuccess(bool needsValue) const;

  std::shared_ptr<TaskState> state;
};

}  // namespace detail

// A coroutine on the frame loop, or any other result that comes later. It runs at once to its first wait and goes on
// whether or not the handle is kept; an exception that nobody awaits is logged. Handles can be copied and awaited many
// times. A default `Task<>` is already done.
//
// A member coroutine of a `Tracked` class is never resumed after its object is gone: its frame is destroyed, so
// clean-up belongs in scope guards. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class Task : public detail::TaskHandle {
 public:
  struct promise_type : detail::Promise<T> {
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
      this->AdoptOwner(first);
    }

    Task get_return_object() {
      auto made = std::make_shared<detail::TaskStateOf<T>>();
      this->state = made.get();
      return Task(std::move(made));
    }
  };

  using TaskHandle::TaskHandle;

  // Any task can be handled as one without a result.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : TaskHandle(other) {}

  // The result of a task that is done; throws what it threw.
  T Get() const {
    RequireSuccess(!std::is_void_v<T>);
    if constexpr (!std::is_void_v<T>) {
      auto& value = *static_cast<detail::TaskResult<T>&>(*state).value;
      if constexpr (std::is_copy_constructible_v<T>) {
        return value;
      } else {
        return std::move(value);
      }
    }
  }

  T await_resume() const { return Get(); }
};

// Turns a callback into a task. Copies share the one task, so a lambda can capture it by value. The first outcome
// counts, and whoever waits goes on inside the call that sets it.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(state); }
  bool IsDone() const { return state->IsDone(); }

  void SetResult() const
    requires std::is_void_v<T>
  {
    state->Finish();
  }

  void SetResult(std::conditional_t<std::is_void_v<T>, std::monostate, T> value) const
    requires(!std::is_void_v<T>)
  {
    if (IsDone()) return;
    state->value.emplace(std::move(value));
    state->Finish();
  }

  void SetException(std::exception_ptr error) const {
    if (IsDone()) return;
    state->SetError(std::move(error));
    state->Finish();
  }

  template <class Exception>
  void SetException(Exception error) const {
    SetException(std::make_exception_ptr(std::move(error)));
  }

  void SetCancelled() const { SetException(TaskCancelled()); }

 private:
  std::shared_ptr<detail::TaskStateOf<T>> state = std::make_shared<detail::TaskStateOf<T>>();
};

template <class T>
Task<T> TaskFromResult(T value) {
  const TaskCompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

}  // namespace velmora
