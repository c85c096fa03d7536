/*
 * Steps the game's clocks and runs what waits on them, with handlers, posted actions, held tasks
 * and polled waits each in a set place within the frame. A pass over waits, posted actions or held
 * tasks first takes its list away, so work that arrives meanwhile goes onto a fresh one. Between
 * frames, SecondsToSpare reads the same lists and flags to tell how long the next Step can be put
 * off, and Wake cuts that short.
 */
#include "core/async/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"

namespace velmora {
namespace {

size_t IndexOf(FrameStage stage) { return static_cast<size_t>(stage); }

// A frame that comes this little before a shared moment of the ambient loops takes it: a loop woken for the moment
// may be woken a little early, and would otherwise need another frame for it.
constexpr double AMBIENT_EARLINESS = 0.004;

// With a leeway of 0.004, a frame 0.003 seconds before a boundary already counts as the next
// moment, and one 0.005 before it does not.
int64_t SmoothMomentAt(double realTime) {
  return static_cast<int64_t>(std::floor((realTime + AMBIENT_EARLINESS) / FrameLoop::SMOOTH_AMBIENT_SECONDS));
}

// The shared moment that a moment of the finer clock falls in.
int64_t SharedMoment(int64_t smoothMoment) {
  // Integer division rounds toward zero, so negative moments need the shift to round down. If
  // SMOOTH_MOMENTS were 4, moment -1 would give (-1 - 4 + 1) / 4 = -1, where plain division gives
  // 0.
  return smoothMoment >= 0 ? smoothMoment / FrameLoop::SMOOTH_MOMENTS
                           : (smoothMoment - FrameLoop::SMOOTH_MOMENTS + 1) / FrameLoop::SMOOTH_MOMENTS;
}

}  // namespace

struct FrameLoop::Wait : detail::TaskState {
  std::function<bool()> isOver;
  WaitDue due;

  void Check() {
    try {
      if (!isOver()) return;
    } catch (...) {
      // A condition that throws also ends the wait, and the error is set before Finish.
      SetError(std::current_exception());
    }
    Finish();
  }
};

FrameLoop& FrameLoop::Current() { return Runtime::Current().Loop(); }

void FrameLoop::Step(double realSeconds) {
  const ScopeGuard entered = runtime.Enter();
  // Cleared before anything runs, so that after the frame these flags tell only what happened
  // since it began.
  keptAwake = false;
  ambientMoves = false;
  smoothAmbientMoves = false;
  woken = false;
  AdvanceTime(realSeconds);
  // Restored waits rejoin before the first stage, so this frame already looks at them. Moving the
  // pointer out lets a Restore made during the frame collect for the next one.
  if (const auto back = std::move(returning)) {
    for (size_t stage = 0; stage < STAGE_COUNT; ++stage) {
      waits[stage].insert(waits[stage].end(), back->waits[stage].begin(), back->waits[stage].end());
    }
  }
  RunHandlers(FrameStage::TimeUpdate);
  RunWaits(FrameStage::TimeUpdate);
  // Catches up in whole steps and carries the rest over: if the step were 0.02, going from 0 to
  // 0.05 would run it twice and leave 0.01.
  for (; fixedTime + FIXED_DELTA_TIME <= time; fixedTime += FIXED_DELTA_TIME) {
    RunHandlers(FrameStage::FixedUpdate);
    RunWaits(FrameStage::FixedUpdate);
  }
  RunHandlers(FrameStage::Update);
  // An action posted by an Update handler still runs in this frame, and an Update wait that it
  // begins is looked at just below.
  RunPosted();
  RunHeld();
  RunWaits(FrameStage::Update);
  RunHandlers(FrameStage::LateUpdate);
  RunWaits(FrameStage::LateUpdate);
  // Waits go ahead of handlers here, the reverse of the other stages.
  RunWaits(FrameStage::EndOfFrame);
  RunHandlers(FrameStage::EndOfFrame);
}

void FrameLoop::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

void FrameLoop::RunFor(double realSeconds) {
  RunFrames(static_cast<int>(std::ceil(realSeconds / DEFAULT_FRAME_SECONDS)));
}

bool FrameLoop::RunUntil(const std::function<bool()>& condition, double maxRealSeconds) {
  // The condition is asked before the deadline, so one that already holds costs no frame, even
  // with no time allowed.
  for (const double deadline = realTime + maxRealSeconds; !condition(); Step()) {
    if (realTime >= deadline) return false;
  }
  return true;
}

void FrameLoop::Subscribe(FrameStage stage, const Tracked& owner, std::function<void()> handler) {
  handlers[IndexOf(stage)].Add(&owner, [handler = std::move(handler)] { RunGuarded(handler); });
}

void FrameLoop::Unsubscribe(FrameStage stage, const Tracked& owner) { handlers[IndexOf(stage)].RemoveAll(&owner); }

// While a set is put aside, new actions gather there and do not run until Restore moves them back.
void FrameLoop::Post(std::function<void()> action) { (aside ? aside->posted : posted).push_back(std::move(action)); }

void FrameLoop::Restore(Aside& kept) {
  if (!returning) returning = std::make_unique<Aside>();
  for (size_t stage = 0; stage < STAGE_COUNT; ++stage) {
    auto& back = returning->waits[stage];
    back.insert(back.end(), kept.waits[stage].begin(), kept.waits[stage].end());
    kept.waits[stage].clear();
  }
  posted.insert(posted.end(), std::make_move_iterator(kept.posted.begin()), std::make_move_iterator(kept.posted.end()));
  kept.posted.clear();
}

void FrameLoop::Hold(std::shared_ptr<detail::TaskState> task) { held.push_back(std::move(task)); }

Task<> FrameLoop::Poll(FrameStage stage, std::function<bool()> isOver, WaitDue due) {
  // The lists hold waits weakly, so the returned task is what keeps this one alive; once it is let
  // go, RunWaits drops the entry.
  const auto wait = std::make_shared<Wait>();
  wait->isOver = std::move(isOver);
  wait->due = due;
  (aside ? aside->waits : waits)[IndexOf(stage)].push_back(wait);
  return Task<>(wait);
}

double FrameLoop::SecondsToSpare(double longest) const {
  // Zero asks for the next frame at once. Ambient loops without a pace move in every frame, so
  // they leave nothing to spare.
  if (keptAwake || woken || !posted.empty() || returning || (ambientMoves && !ambientPaced)) return 0;
  for (const auto& entry : held) {
    if (const auto task = entry.lock(); task && task->IsHeard()) return 0;
  }
  double spare = longest;
  if (ambientMoves) {
    const double nextMoment = smoothAmbientMoves
                                  ? static_cast<double>(smoothMoment + 1) * SMOOTH_AMBIENT_SECONDS
                                  : static_cast<double>(SharedMoment(smoothMoment) + 1) * AMBIENT_SECONDS;
    // Half the leeway, so that a loop that wakes a little early or late still wakes within it.
    spare = std::min(spare, nextMoment - AMBIENT_EARLINESS / 2 - realTime);
  }
  for (size_t stage = 0; stage < STAGE_COUNT; ++stage) {
    // Every stage but Update runs whatever waits on it in the very next frame.
    const bool waitsForTheFrame = stage != IndexOf(FrameStage::Update);
    for (const auto& entry : waits[stage]) {
      const auto wait = entry.lock();
      if (!wait || wait->IsDone()) continue;
      const WaitDue& due = wait->due;
      if (waitsForTheFrame || due.clock == WaitDue::Clock::NextFrame) return 0;
      if (due.clock == WaitDue::Clock::RealTime) spare = std::min(spare, due.at - realTime);
      // Game time becomes real time here: 3 game seconds at scale 2 are 1.5 real ones. At scale 0
      // the wait cannot come due, so it sets no limit.
      if (due.clock == WaitDue::Clock::GameTime && timeScale > 0) spare = std::min(spare, (due.at - time) / timeScale);
    }
  }
  return std::max(0.0, spare);
}

void FrameLoop::Wake() {
  // Raised before the waker is called, so that a loop it rouses finds nothing to spare until the
  // next Step.
  woken = true;
  if (const auto wake = waker.load()) wake();
}

// Destroying a posted action can post another, so that list is emptied again until it stays empty.
void FrameLoop::Clear() {
  taskOwner.StopTasks();
  held.clear();
  while (!posted.empty()) std::exchange(posted, {}).clear();
}

void FrameLoop::AdvanceTime(double realSeconds) {
  // The cap holds back game time only. If it were 0.1, a stall of 2 seconds at scale 1 would move
  // realTime by 2 and time by 0.1.
  const double scaled = std::min(realSeconds, MAX_DELTA_TIME) * timeScale;
  ++frameCount;
  realTime += realSeconds;
  time += scaled;
  unscaledDeltaTime = static_cast<float>(realSeconds);
  deltaTime = static_cast<float>(scaled);
  const int64_t moment = SmoothMomentAt(realTime);
  isSmoothTick = !ambientPaced || moment != smoothMoment;
  isAmbientTick = !ambientPaced || SharedMoment(moment) != SharedMoment(smoothMoment);
  // Stored last, because both ticks compare against the previous frame's moment.
  smoothMoment = moment;
}

float FrameLoop::AmbientStep(double& movedAt, bool inRealTime, bool smooth) const {
  const double now = inRealTime ? realTime : time;
  // Unpaced, exactly the frame's own, so that a loop plays as it did before it had a pace.
  const float own = inRealTime ? unscaledDeltaTime : deltaTime;
  const bool isTick = smooth ? isSmoothTick : isAmbientTick;
  // Moves the mark only on a tick or a first call, which a negative mark denotes. A paced loop
  // marked at 1.00 gets 0 from the frames between and 0.10 from a tick at 1.10, so no time is
  // lost.
  const double since = std::exchange(movedAt, isTick || movedAt < 0 ? now : movedAt);
  if (!ambientPaced) return own;
  if (since < 0 || !isTick) return 0;
  return static_cast<float>(now - since);
}

void FrameLoop::RunHandlers(FrameStage stage) { handlers[IndexOf(stage)](); }

void FrameLoop::RunPosted() {
  // An action posted by one of these waits for the next frame, so actions that keep posting cannot
  // hold this one up.
  for (const auto& action : std::exchange(posted, {})) RunGuarded(action);
}

// In the order they were held; one held meanwhile waits for the next frame.
void FrameLoop::RunHeld() {
  if (held.empty()) return;
  auto waiting = std::exchange(held, {});
  std::erase_if(waiting, [](const std::weak_ptr<detail::TaskState>& entry) {
    const auto task = entry.lock();
    return !task || task->ResumeIfHeard();
  });
  held.insert(held.begin(), waiting.begin(), waiting.end());
}

// A wait that begins during the pass is first looked at in the next one.
void FrameLoop::RunWaits(FrameStage stage) {
  auto& list = waits[IndexOf(stage)];
  // Check can lead to a new Poll, which would grow the list while it is being walked.
  auto pending = std::exchange(list, {});
  std::erase_if(pending, [](const std::weak_ptr<Wait>& entry) {
    const auto wait = entry.lock();
    // A wait that nobody hears stays listed, but its condition is not asked.
    if (wait && !wait->IsDone() && wait->IsHeard()) wait->Check();
    return !wait || wait->IsDone();
  });
  // Older waits go back in front of those begun during the pass, which keeps their order.
  list.insert(list.begin(), pending.begin(), pending.end());
}

// One failing action must not stop the rest of the frame. Cancellation is an ordinary end, so it
// is not logged.
void RunGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const TaskCancelled&) {
    return;
  } catch (...) {
    VortisanLogger::LogException(std::current_exception());
  }
}

}  // namespace velmora
