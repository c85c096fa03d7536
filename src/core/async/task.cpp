/*
 * Takes a coroutine from its first run to its end and counts the handles that refer to it. Start
 * and the end of an awaited task both lead to Resume, or to the frame loop's Hold while the task
 * is not heard. Once started, a coroutine keeps itself alive through `self` until ReleaseFrame. It
 * ends in Finish, which runs continuations on the spot, or in Abandon, which posts them to the
 * loop.
 */
#include "core/async/task.h"

#include "core/async/frame_loop.h"
#include "core/log/vortisan_logger.h"

namespace velmora::detail {

TaskState::~TaskState() {
  for (const Lifetime& owner : owners) owner.Detach(this);
  for (const auto& part : parts) --part->holders;
  if (error && !errorSeen && !cancelled) VortisanLogger::LogException(error);
}

std::exception_ptr TaskState::TakeError() {
  errorSeen = true;
  return error;
}

void TaskState::RethrowIfFailed() {
  if (error) std::rethrow_exception(TakeError());
}

void TaskState::SetError(std::exception_ptr thrown) {
  error = std::move(thrown);
  // Rethrowing tells the type behind the pointer. A task that lets a callee's TaskCancelled escape
  // counts as cancelled too, so it is not logged either.
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    cancelled = true;
  } catch (...) {
    cancelled = false;
  }
}

void TaskState::Finish() {
  if (done) return;
  done = true;
  const auto keepAlive = shared_from_this();
  for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

void TaskState::WhenDone(std::function<void()> continuation) {
  if (done) return continuation();
  continuations.push_back(std::move(continuation));
}

void TaskState::Start(std::coroutine_handle<> coroutine, const Lifetime& owner) {
  frame = coroutine;
  self = shared_from_this();
  object = owner;
  // While this is set, Stop only leaves a request. With an owner already dead, the body therefore
  // still runs to its first wait, where Resume abandons it.
  running = true;
  StopWith(FrameLoop::Current().TaskOwner().GetLifetime());
  if (owner != Lifetime()) StopWith(owner);
  if (stopRequested) return Resume();
  running = false;
  ResumeWhenHeard();
}

void TaskState::StopWith(const Lifetime& owner) {
  if (done) return;
  if (!owner.IsAlive()) return Stop();
  owners.push_back(owner);
  owner.Attach(this);
}

bool TaskState::WaitFor(const std::shared_ptr<TaskState>& other) {
  // A finished task costs no suspension, unless a stop was requested: suspending then gives
  // control back to Resume, which abandons the coroutine.
  if (!other || other->done) return stopRequested;
  awaited = other;
  other->AddWaiter(shared_from_this());
  other->continuations.emplace_back([waiter = weak_from_this()] {
    if (const auto state = waiter.lock(); state && state->frame) state->ResumeWhenHeard();
  });
  return true;
}

void TaskState::AddWaiter(const std::shared_ptr<TaskState>& waiter) {
  std::erase_if(waiters, [](const std::weak_ptr<TaskState>& each) { return each.expired(); });
  waiters.push_back(waiter);
}

bool TaskState::IsHeard() const {
  for (const Lifetime& owner : owners) {
    if (!owner.IsHeard()) return false;
  }
  if (object != Lifetime()) return object.IsHeard();
  // One that belongs to nobody works for whoever waits for it.
  bool waited = false;
  // One heard waiter is enough: with one muted and one heard this goes on, with both muted it is
  // held, and with none left it goes on.
  for (const auto& each : waiters) {
    const auto waiter = each.lock();
    if (!waiter || waiter->done) continue;
    if (waiter->IsHeard()) return true;
    waited = true;
  }
  return !waited;
}

void TaskState::ResumeWhenHeard() {
  if (IsHeard()) return Resume();
  if (std::exchange(held, true)) return;
  FrameLoop::Current().Hold(shared_from_this());
}

bool TaskState::ResumeIfHeard() {
  if (done || !frame) return true;
  if (!IsHeard()) return false;
  held = false;
  Resume();
  return true;
}

void TaskState::Resume() {
  const auto keepAlive = shared_from_this();
  awaited = nullptr;
  running = true;
  if (object == Lifetime()) {
    frame.resume();
  } else {
    const Lifetime::Within within(object);
    frame.resume();
  }
  running = false;
  if (frame.done()) {
    // Set before the frame goes, so that a Stop from the destructor of a parameter kept in it does
    // not abandon a finished task.
    stopRequested = true;
    ReleaseFrame();
    Finish();
  } else if (stopRequested) {
    Abandon();
  }
}

void TaskState::Stop() {
  if (done || stopRequested) return;
  stopRequested = true;
  if (!running) Abandon();
}

void TaskState::Abandon() {
  const auto keepAlive = shared_from_this();
  done = cancelled = true;
  error = std::make_exception_ptr(TaskCancelled());
  // The frame goes first, so that its own handles to the callee no longer count.
  ReleaseFrame();
  if (const auto callee = std::exchange(awaited, nullptr); callee && callee->holders == 0)
    callee->StopIfOnlyFor(object);
  // Tasks are often stopped from a destructor, which is no place to run other tasks.
  for (auto& continuation : std::exchange(continuations, {})) FrameLoop::Current().Post(std::move(continuation));
}

// A part with one holder is held by its combining task alone; a `Task` kept elsewhere makes that
// two and spares it. If a caller of object X awaits an ownerless B, which awaits a C of X, B takes
// on X here, so that its own Abandon finds C matching and stops it too.
void TaskState::StopIfOnlyFor(const Lifetime& callerOwner) {
  if (done) return;
  for (const auto& part : parts) {
    if (part->holders == 1) part->StopIfOnlyFor(callerOwner);
  }
  if (!frame || (object != Lifetime() && object != callerOwner)) return;
  // An ownerless callee works for its caller's object, and so does whatever it awaits.
  object = callerOwner;
  Stop();
}

void TaskState::ReleaseFrame() {
  for (const Lifetime& owner : std::exchange(owners, {})) owner.Detach(this);
  if (frame) std::exchange(frame, nullptr).destroy();
  self = nullptr;
}

TaskHandle::TaskHandle(std::shared_ptr<TaskState> shared) : state(std::move(shared)) {
  if (state) ++state->holders;
}

TaskHandle& TaskHandle::operator=(TaskHandle other) noexcept {
  state.swap(other.state);
  return *this;
}

TaskHandle::~TaskHandle() {
  if (state) --state->holders;
}

void TaskHandle::Stop() const {
  if (state) state->Stop();
}

void TaskHandle::StopWith(const Tracked& owner) const {
  if (state) state->StopWith(owner.GetLifetime());
}

// A null state, as in a default handle, passes for `Task<>` but throws where a value is needed.
void TaskHandle::RequireSuccess(bool needsValue) const {
  if (state ? !state->IsDone() : needsValue) throw std::logic_error("The task has no result yet");
  if (state) state->RethrowIfFailed();
}

}  // namespace velmora::detail
