#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"

namespace velmora {

class Runtime;

// In the order they run. Tasks resume after the handlers of `Update`; those that wait for the end of the frame, before
// the handlers of `EndOfFrame`.
enum class FrameStage { TimeUpdate, FixedUpdate, Update, LateUpdate, EndOfFrame };

// When a wait can be over, so that a loop with nothing to show knows how long it may sleep: unknown (a condition),
// in the next frame, or at a time on the game's or the real clock.
struct WaitDue {
  enum class Clock { Unknown, NextFrame, GameTime, RealTime };
  Clock clock = Clock::Unknown;
  double at = 0;
};

// Runs frames, with time given from outside. Whatever a handler or task throws is logged, and the frame goes on.
class FrameLoop {
 public:
  static constexpr float FIXED_DELTA_TIME = 0.02f;
  // Game time advances by no more than this in one frame, however long the frame took.
  static constexpr double MAX_DELTA_TIME = 1.0 / 3;
  static constexpr double DEFAULT_FRAME_SECONDS = 1.0 / 60;

  explicit FrameLoop(Runtime& runtime) : runtime(runtime) {}

  static FrameLoop& Current();

  void Step(double realSeconds = DEFAULT_FRAME_SECONDS);
  void RunFrames(int count);
  void RunFor(double realSeconds);
  // Steps until the condition holds, and returns whether it did in time.
  bool RunUntil(const std::function<bool()>& condition, double maxRealSeconds = 60);
  // Steps until the task is done and gives its result; throws if it fails or takes too long.
  template <class T>
  T Await(const Task<T>& task, double maxRealSeconds = 60) {
    RunUntil([&] { return task.IsDone(); }, maxRealSeconds);
    return task.Get();
  }

  int64_t FrameCount() const { return frameCount; }
  // Seconds of game time, which follows the time scale.
  double Time() const { return time; }
  float DeltaTime() const { return deltaTime; }
  double RealTime() const { return realTime; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  // Calls `handler` at that stage of every frame for as long as `owner` lives.
  void Subscribe(FrameStage stage, const Tracked& owner, std::function<void()> handler);
  void Unsubscribe(FrameStage stage, const Tracked& owner);

  // Runs an action once, when tasks are next resumed. Main thread only; other threads use `MainThreadDispatcher`.
  void Post(std::function<void()> action);

  // A task that is done once `isOver` says so at that stage. It is no longer asked when the task's handles are gone,
  // nor while it is not heard (`detail::TaskState::IsHeard`).
  Task<> Poll(FrameStage stage, std::function<bool()> isOver, WaitDue due = {});
  // A coroutine that could go on while it was not heard waits here, and goes on where tasks resume in the first
  // frame that hears it again.
  void Hold(std::shared_ptr<detail::TaskState> task);

  // Asks for the next frame at the usual pace although this one may have changed nothing on the screen: a clip that
  // plays, a sound being made. It holds for the frame that is running.
  void KeepAwake() { keptAwake = true; }
  bool IsKeptAwake() const { return keptAwake; }

  // Ambient loops go on for as long as their screen shows them (a glow that swells, a bobbing arrow, a hero breathing
  // at rest, falling snow), and wait on nobody. Paced, they are shown only at moments of a clock that they all share,
  // AMBIENT_SECONDS apart, so that a loop with nothing else to do sleeps between them; unpaced, as while something
  // else moves, they follow every frame and look as smooth as it does. Whoever steps the loop sets the pace: a loop
  // with no window never paces them.
  static constexpr double AMBIENT_SECONDS = 1.0 / 12;
  // A loop that would visibly step at that pace, as falling snow does, moves smoothly: at moments of a finer clock,
  // this many to each of the shared ones, which fall on its moments too.
  static constexpr int SMOOTH_MOMENTS = 3;
  static constexpr double SMOOTH_AMBIENT_SECONDS = AMBIENT_SECONDS / SMOOTH_MOMENTS;
  void SetAmbientPaced(bool value) { ambientPaced = value; }
  bool IsAmbientPaced() const { return ambientPaced; }
  // Whether ambient loops move in this frame: in every one while they are not paced, else at the shared moments.
  bool IsAmbientTick() const { return isAmbientTick; }
  bool IsSmoothAmbientTick() const { return isSmoothTick; }
  // Whether this frame was a moment of the loops that moved in it: a shared one, or one of the finer clock while a
  // smooth loop moves.
  bool IsAmbientMoment() const { return isAmbientTick || (isSmoothTick && smoothAmbientMoves); }
  // What an ambient loop advances by in this frame, in game seconds or real ones, given the time at which it last
  // moved, which this updates: the frame's own while they are not paced; paced, all since then at a moment and
  // nothing between two. One that has not moved yet (a negative time) starts from now.
  // `smooth` for a loop that moves at the moments of the finer clock.
  float AmbientStep(double& movedAt, bool inRealTime = false, bool smooth = false) const;
  // An ambient loop moves: it wants the next shared moment, or with `smooth` the next of the finer clock, and every
  // frame when they are not paced. It holds for the frame that is running.
  void KeepAmbient(bool smooth = false) {
    ambientMoves = true;
    smoothAmbientMoves |= smooth;
  }
  // After a frame, how many real seconds may pass before the next one when nothing else happens: 0 when something
  // wants it at once, the time until the first timed wait is due, and no more than `longest`, since a condition that a
  // task waits on, or an update, may be watching the clock too.
  double SecondsToSpare(double longest) const;
  // From any thread: work has been handed to the main thread, and a loop that sleeps should wake for it.
  void Wake();
  // Called by Wake, from whichever thread woke the loop; null for none.
  void SetWaker(void (*value)()) { waker = value; }

  // What began to wait, and what was posted, while it was set aside.
  struct Aside;
  // While set aside, the waits that begin and the actions posted go into `into` rather than into the frame's own, and
  // none of them is looked at until Restore gives them back as though they began then, the actions at once and the
  // waits as the next frame begins: work done over several frames, such as a scene activated a share at a time, makes
  // none of its own waits go on before it is all done, and then as they would have had it all been done in the frame
  // that finishes it. Null ends it.
  void SetAside(Aside* into) { aside = into; }
  void Restore(Aside& kept);

  // Every coroutine stops with this at the latest.
  const Tracked& TaskOwner() const { return taskOwner; }
  // Stops every task and drops what was posted. Call it before destroying what ownerless tasks use.
  void Clear();

 private:
  static constexpr size_t STAGE_COUNT = 5;

  struct Wait;

  void AdvanceTime(double realSeconds);
  void RunHandlers(FrameStage stage);
  void RunPosted();
  void RunHeld();
  void RunWaits(FrameStage stage);

  Runtime& runtime;
  Tracked taskOwner;
  std::array<Event<>, STAGE_COUNT> handlers;
  std::array<std::vector<std::weak_ptr<Wait>>, STAGE_COUNT> waits;
  std::vector<std::function<void()>> posted;
  Aside* aside = nullptr;
  std::unique_ptr<Aside> returning;
  std::vector<std::weak_ptr<detail::TaskState>> held;
  int64_t frameCount = 0;
  double time = 0;
  double realTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  bool keptAwake = false;
  bool ambientPaced = false;
  bool isAmbientTick = true;
  bool ambientMoves = false;
  bool isSmoothTick = true;
  bool smoothAmbientMoves = false;
  // The last moment of the finer clock, as a count of SMOOTH_AMBIENT_SECONDS of real time; the shared moment is every
  // SMOOTH_MOMENTS of them.
  int64_t smoothMoment = 0;
  std::atomic<bool> woken = false;
  std::atomic<void (*)()> waker = nullptr;
};

struct FrameLoop::Aside {
  std::array<std::vector<std::weak_ptr<Wait>>, STAGE_COUNT> waits;
  std::vector<std::function<void()>> posted;
};

// Runs an action; what it throws is logged and goes no further.
void RunGuarded(const std::function<void()>& action);

}  // namespace velmora
