/*
 * Builds waits from conditions that the frame loop polls, and joins tasks into one without a
 * coroutine of its own. The joining functions go through Combine, which holds the parts and calls
 * back as each ends; FinishLike then passes a part's outcome to the whole.
 */
#include "core/async/waits.h"

#include <algorithm>

#include "core/async/frame_loop.h"

namespace velmora {
namespace {

// Sums of frame times and float durations fall a hair short of the round numbers they stand for.
constexpr double TIME_TOLERANCE = 1e-6;

Task<> WaitOnClock(double (FrameLoop::*clock)() const, double seconds) {
  FrameLoop& loop = FrameLoop::Current();
  const double deadline = (loop.*clock)() + seconds - TIME_TOLERANCE;
  const auto onClock = clock == &FrameLoop::Time ? WaitDue::Clock::GameTime : WaitDue::Clock::RealTime;
  return loop.Poll(FrameStage::Update,
                   [&loop, clock, deadline, start = loop.FrameCount()] {
                     // The frame count makes even a wait of 0 seconds last until a later frame.
                     // Asked at time 10 for 0.5 seconds, the deadline is 10.499999.
                     return loop.FrameCount() > start && (loop.*clock)() >= deadline;
                   },
                   {onClock, deadline});
}

// Makes `whole` own the tasks and hear of each one's end. The tasks do not keep `whole` alive in turn, so dropping it
// drops the waits among them.
template <class State, class OnPartDone>
void Combine(const std::shared_ptr<State>& whole, const std::vector<Task<>>& tasks, OnPartDone onPartDone) {
  for (const Task<>& task : tasks) {
    auto part = task.State();
    if (!part) {
      part = std::make_shared<detail::TaskState>();
      part->Finish();
    }
    ++part->holders;
    part->AddWaiter(whole);
    whole->parts.push_back(std::move(part));
  }
  // A second loop, because WhenDone calls back at once for a part that is done. With a finished
  // and a pending task, a single loop would let WhenAll see only the first part and finish too
  // early.
  for (size_t index = 0; index < tasks.size(); ++index) {
    whole->parts[index]->WhenDone([weak = std::weak_ptr(whole), index, onPartDone] {
      if (const auto state = weak.lock(); state && !state->IsDone()) onPartDone(*state, index);
    });
  }
}

// TakeError marks the failure as seen in the part, so that from here on only the whole answers for
// it: it throws to its waiter or is logged once.
void FinishLike(detail::TaskState& whole, detail::TaskState& part) {
  if (!part.HasSucceeded()) whole.SetError(part.TakeError());
  whole.Finish();
}

template <class T>
Task<T> FirstToFinish(const std::vector<Task<>>& tasks, T (*resultFor)(size_t index)) {
  const auto state = std::make_shared<detail::TaskResult<T>>();
  Combine(state, tasks, [resultFor](detail::TaskResult<T>& whole, size_t index) {
    // Stored before Finish, which runs the waiters that read it. Among tasks already done, the
    // lowest index wins, as Combine asks in order.
    whole.value = resultFor(index);
    FinishLike(whole, *whole.parts[index]);
  });
  return Task<T>(state);
}

}  // namespace

Task<> NextFrame() { return WaitFrames(1); }

Task<> WaitFrames(int count) {
  if (count <= 0) return {};
  FrameLoop& loop = FrameLoop::Current();
  return loop.Poll(FrameStage::Update, [&loop, end = loop.FrameCount() + count] { return loop.FrameCount() >= end; },
                   {WaitDue::Clock::NextFrame});
}

Task<> WaitForEndOfFrame() {
  return FrameLoop::Current().Poll(FrameStage::EndOfFrame, [] { return true; });
}

Task<> WaitForFixedUpdate() {
  return FrameLoop::Current().Poll(FrameStage::FixedUpdate, [] { return true; });
}

Task<> WaitSeconds(double seconds) { return WaitOnClock(&FrameLoop::Time, seconds); }

Task<> WaitRealSeconds(double seconds) { return WaitOnClock(&FrameLoop::RealTime, seconds); }

Task<> WaitUntil(std::function<bool()> condition) {
  // The first question is asked inside this call, so a condition that already holds costs no
  // frame, and what it throws then reaches the caller directly.
  return condition() ? Task<>() : FrameLoop::Current().Poll(FrameStage::Update, std::move(condition));
}

Task<> WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Task<> WaitUntilWithTimeout(std::function<bool()> condition, double timeoutInSeconds, bool throwOnTimeout,
                            std::string timeoutErrorMessage) {
  const FrameLoop& loop = FrameLoop::Current();
  return WaitUntil([&loop, deadline = loop.RealTime() + timeoutInSeconds, condition = std::move(condition),
                    throwOnTimeout, message = std::move(timeoutErrorMessage)] {
    // Asked before the clock, so a condition that comes true in the very frame that passes the
    // deadline still counts. From real time 5 with a timeout of 2, it waits on at 7 and gives up
    // after it.
    if (condition()) return true;
    if (loop.RealTime() <= deadline) return false;
    if (throwOnTimeout) throw TimeoutError(message);
    return true;
  });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) return {};
  const auto state = std::make_shared<detail::TaskState>();
  Combine(state, tasks, [](detail::TaskState& whole, size_t) {
    if (!std::ranges::all_of(whole.parts, &detail::TaskState::IsDone)) return;
    // First in list order, not in time: if task 2 fails before task 1, the error of task 1 is
    // passed on, and that of task 2 stays with its own state.
    const auto failed = std::ranges::find_if_not(whole.parts, &detail::TaskState::HasSucceeded);
    FinishLike(whole, failed == whole.parts.end() ? *whole.parts.front() : **failed);
  });
  return Task<>(state);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  return FirstToFinish<int>(tasks, [](size_t index) { return static_cast<int>(index); });
}

Task<bool> FinishesWithin(Task<> task, double realSeconds) {
  // Index 0 is the task and 1 the timer. A task that fails in time gives its error to whoever
  // awaits this, not `true`.
  return FirstToFinish<bool>({std::move(task), WaitRealSeconds(realSeconds)}, [](size_t index) { return index == 0; });
}

// A coroutine belongs to its first parameter when that is tracked, just as a member coroutine belongs to its object.
Task<> CallAfter(const Tracked&, double seconds, std::function<void()> action) {
  // Even with 0 seconds the action runs in a later frame, not inside this call.
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace velmora
