#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/async/task.h"

namespace velmora {

struct TimeoutError : std::runtime_error {
  using runtime_error::runtime_error;
};

Task<> NextFrame();
Task<> WaitFrames(int count);
// Later in this frame, after every update; from that point on, in the next frame.
Task<> WaitForEndOfFrame();
Task<> WaitForFixedUpdate();
// Game time, which follows the time scale. Like its real-time sibling it lasts at least until the next frame.
Task<> WaitSeconds(double seconds);
Task<> WaitRealSeconds(double seconds);

// Asks now and then once a frame. The condition may capture the waiting task's locals and object: it is not asked
// again once that task has been stopped.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);
// Gives up after that much real time, quietly or with a `TimeoutError`.
Task<> WaitUntilWithTimeout(std::function<bool()> condition, double timeoutInSeconds, bool throwOnTimeout = false,
                            std::string timeoutErrorMessage = "Timed Out!");

// Done when all are; it then throws the first failure, if any. Results are read from the tasks with `Get`.
Task<> WhenAll(std::vector<Task<>> tasks);
// The index of the first task to finish; it throws if that one failed. The others go on.
Task<int> WhenAny(std::vector<Task<>> tasks);
// Whether the task finished within that much real time. It goes on either way.
Task<bool> FinishesWithin(Task<> task, double realSeconds);

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  co_await WhenAll(std::vector<Task<>>(tasks.begin(), tasks.end()));
  std::vector<T> results;
  for (const Task<T>& task : tasks) results.push_back(task.Get());
  co_return results;
}

// The task's result, or a `TimeoutError` after that much real time.
template <class T>
Task<T> WithTimeout(Task<T> task, double realSeconds) {
  if (!co_await FinishesWithin(task, realSeconds)) throw TimeoutError("The operation has timed out.");
  co_return task.Get();
}

// Calls an action after that much game time, unless `owner` is gone by then.
Task<> CallAfter(const Tracked& owner, double seconds, std::function<void()> action);

}  // namespace velmora
