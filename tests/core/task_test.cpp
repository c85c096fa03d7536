/*
 * Drives coroutine tasks by stepping the frame loop by hand and checks when they resume, fail, end
 * or are cancelled. Free coroutines have no owner, while member coroutines of Tracked objects
 * belong to an object that can be destroyed, stopped or muted in the middle of a wait. Most of the
 * ownership tests write to a shared trace, whose order is the expected result. The timing tests
 * instead count frames or ask how long the loop may sleep.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/runtime/runtime.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
 protected:
  FrameLoop& loop = FrameLoop::Current();
  // Actors and noters keep a reference to this vector, so it has to outlive them and their tasks.
  std::vector<std::string> trace;
};

// With zero frames the task is done as soon as the call returns. A negative value throws, but only
// after the wait, so the exception can be made to come up in a chosen frame.
Task<int> After(int frames, int value) {
  co_await WaitFrames(frames);
  if (value < 0) throw std::runtime_error("negative");
  co_return value;
}

// Belongs to no object, so it can stand between an owner and a wait as an ownerless callee, or
// wait for an owner's task from outside.
Task<> Relay(Task<> task) { co_await task; }

struct Actor : Tracked {
  explicit Actor(std::vector<std::string>& trace) : trace(trace) {}

  Task<> Act(Task<> wait) {
    // The guard reads name as it runs, so the text comes out whole only if the task ends before
    // the actor's members are destroyed.
    const ScopeGuard cleanUp([this] { trace.push_back(name + " cleaned up"); });
    co_await wait;
    trace.push_back("resumed");
  }

  Task<> Watch() {
    const auto isRenamed = [this] { return name.empty(); };
    // Both conditions read name through this, one directly and one behind an ownerless callee.
    // Neither may be asked once the actor is gone.
    std::vector<Task<>> waits = {WaitUntil(isRenamed), Relay(WaitUntil(isRenamed))};
    co_await WhenAll(std::move(waits));
  }

  Task<> Vanish(Ref<Actor>* owner, int framesBefore) {
    // The guard holds the vector itself and not this, because the actor is destroyed while the
    // coroutine is still running.
    const ScopeGuard cleanUp([&log = trace] { log.push_back("cleaned up"); });
    co_await WaitFrames(framesBefore);
    *owner = nullptr;
    // The task must end at this wait, since the next line would reach trace through a destroyed
    // actor.
    co_await Task<>();
    trace.push_back("resumed");
  }

  Task<int> Nest() {
    co_await Act(WaitFrames(2));
    co_return 1;
  }

  std::vector<std::string>& trace;
  // At 25 characters this is too long for the small buffer inside the common std::string
  // implementations, so its text lives on the heap and is freed with the actor.
  std::string name = "an actor with a long name";
};

TEST_F(TaskTest, RunsAtOnceAndCarriesValuesAndExceptions) {
  EXPECT_EQ(After(0, 1).Get(), 1);
  EXPECT_EQ(loop.Await(After(3, 7)), 7);
  // Counts on a loop that starts from zero: the first task took no frame and the second took
  // three.
  EXPECT_EQ(loop.FrameCount(), 3);
  EXPECT_THROW(loop.Await(Relay(After(1, -1))), std::runtime_error);
  // Get does not wait: on a task that is still running it throws.
  EXPECT_THROW(After(1, 1).Get(), std::logic_error);
}

TEST_F(TaskTest, WhatNobodyCatchesIsLoggedAndTheFrameGoesOn) {
  LogCapture log;
  const Tracked owner;
  // Nobody keeps or awaits this task, so its exception has nowhere to go but the log.
  After(1, -1);
  loop.Subscribe(FrameStage::Update, owner, [] { throw std::runtime_error("handler"); });
  loop.Subscribe(FrameStage::Update, owner, [&] { trace.push_back("next handler"); });
  loop.Step();
  // One step yields both errors in this order, so the Update handlers run before the waiting task
  // resumes, and neither error stops the rest of the frame.
  EXPECT_THAT(log.exceptions, ElementsAre("handler", "negative"));
  EXPECT_THAT(log.breadcrumbs, ElementsAre("handler", "negative"));
  EXPECT_THAT(trace, ElementsAre("next handler"));
}

TEST_F(TaskTest, AnOwnerDestroyedDuringAWaitEndsItsTasksWhileItsMembersAreWhole) {
  auto actor = MakeRef<Actor>(trace);
  const TaskCompletionSource<> never;
  const Task<> outsider = Relay(actor->Act(never.GetTask()));
  actor->Watch();
  loop.Step();
  actor = nullptr;
  EXPECT_THAT(trace, ElementsAre("an actor with a long name cleaned up"));
  // The outsider is not cancelled together with the actor; it learns of the end in the frames that
  // follow.
  EXPECT_TRUE(outsider.IsRunning());
  // The reply comes after the actor has gone and must not wake its ended task, or "resumed" would
  // join the trace.
  never.SetResult();
  loop.RunFrames(2);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_TRUE(outsider.IsCancelled());
}

TEST_F(TaskTest, AnOwnerDestroyedFromInsideItsTaskEndsItAtTheNextWait) {
  // With 0 the actor is destroyed before the call to Vanish has even returned, with 1 from inside
  // the loop.
  for (const int framesBefore : {0, 1}) {
    trace.clear();
    auto actor = MakeRef<Actor>(trace);
    const Task<> task = actor->Vanish(&actor, framesBefore);
    loop.RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("cleaned up"));
    EXPECT_TRUE(task.IsCancelled());
  }
}

TEST_F(TaskTest, StoppingReachesOwnCalleesButNotThoseOfOtherObjects) {
  Actor actor(trace), service(trace);
  const Tracked routines;
  // Nest waits for another task of the same actor, so stopping it has to end both.
  actor.Nest().StopWith(routines);
  routines.StopTasks();
  service.name = "service";
  const Task<> caller = actor.Act(service.Act(NextFrame()));
  caller.Stop();
  // Drops what the stopped tasks wrote as they ended. Had the callee of Nest survived, it would
  // add a second "resumed" within the three frames.
  trace.clear();
  loop.RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("resumed", "service cleaned up"));
}

// Notes what it waited for once the wait is over.
struct Noter : Tracked {
  explicit Noter(std::vector<std::string>& trace) : trace(trace) {}

  Task<> Note(Task<> wait, std::string what) {
    co_await wait;
    trace.push_back(std::move(what));
  }

  std::vector<std::string>& trace;
};

// A muted owner's tasks wait, however they would go on: after a delay, at a reply, at a condition (which is not even
// asked meanwhile), through an ownerless callee or a combination, and one begun meanwhile does not begin. Once it is
// heard again they go on in the next frame, those that a reply held first; destroyed first, it ends them.
TEST_F(TaskTest, AMutedOwnersTasksWaitUntilItIsHeardAgainOrEndWithIt) {
  for (const bool destroyed : {false, true}) {
    trace.clear();
    auto noter = MakeRef<Noter>(trace);
    const TaskCompletionSource<> reply;
    bool ready = false;
    int asked = 0;
    std::vector<Task<>> tasks = {
        noter->Note(WaitSeconds(0.05), "delay"),
        noter->Note(reply.GetTask(), "reply"),
        noter->Note(WaitUntil([&] { return ++asked, ready; }), "condition"),
        noter->Note(Relay(NextFrame()), "callee"),
        noter->Note(WhenAll({NextFrame()}), "combined"),
    };
    LifetimeOf(*noter).SetMuted(true);
    // The condition may have been asked as its task began, so the count is taken only now and must
    // not move while the owner is muted.
    const int askedBefore = asked;
    ready = true;
    reply.SetResult();
    // An empty task is nothing to wait for, so only the muting holds this one back.
    tasks.push_back(noter->Note({}, "begun"));
    // Ten frames of a sixtieth of a second are well past the delay of 0.05, so no wait is left
    // that could hide a missing mute.
    loop.RunFrames(10);
    EXPECT_THAT(trace, testing::IsEmpty());
    EXPECT_EQ(asked, askedBefore);
    if (destroyed) {
      noter = nullptr;
    } else {
      LifetimeOf(*noter).SetMuted(false);
    }
    loop.Step();
    if (destroyed) {
      EXPECT_THAT(trace, testing::IsEmpty());
      EXPECT_TRUE(std::ranges::all_of(tasks, &Task<>::IsCancelled));
    } else {
      EXPECT_THAT(trace, ElementsAre("reply", "begun", "delay", "condition", "callee", "combined"));
    }
  }
}

// An ownerless callee and a wait go on for whoever else waits for them, and are held only while all of them are.
TEST_F(TaskTest, WhatAMutedOwnerSharesWithOthersGoesOnForThem) {
  Noter muted(trace), heard(trace);
  const Task<> shared = Relay(WaitFrames(2));
  muted.Note(shared, "muted");
  heard.Note(shared, "heard");
  LifetimeOf(muted).SetMuted(true);
  // The shared task needs two of these frames. The muted noter then needs just one step to go on,
  // as it does not wait for them anew.
  loop.RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("heard"));
  LifetimeOf(muted).SetMuted(false);
  loop.Step();
  EXPECT_THAT(trace, ElementsAre("heard", "muted"));
}

TEST_F(TaskTest, OnlyGameTimeFollowsTheTimeScale) {
  loop.SetTimeScale(2);
  loop.Await(WaitSeconds(1));
  // A plain step is a sixtieth of a second. At double speed one game second takes 30 frames; with
  // the scale at 0 the real second adds 60, which makes 90.
  EXPECT_EQ(loop.FrameCount(), 30);
  loop.SetTimeScale(0);
  const Task<> paused = WaitSeconds(0.1);
  loop.Await(WaitRealSeconds(1));
  EXPECT_EQ(loop.FrameCount(), 90);
  EXPECT_TRUE(paused.IsRunning());
}

TEST_F(TaskTest, CombinesAndTimesOut) {
  EXPECT_THAT(loop.Await(WhenAll(std::vector{After(3, 1), After(0, 2)})), ElementsAre(1, 2));
  // The second task ends first with the value 2, so the 1 is its index in the list.
  EXPECT_EQ(loop.Await(WhenAny({After(3, 1), After(1, 2)})), 1);
  const Task<int> slow = After(5, 1);
  EXPECT_THROW(loop.Await(WhenAll({After(1, -1), slow})), std::runtime_error);
  // The failure comes after one frame and slow needs five, yet slow is done by the time the
  // exception arrives.
  EXPECT_TRUE(slow.IsDone());
  EXPECT_EQ(loop.Await(WithTimeout(After(2, 4), 1)), 4);
  EXPECT_THROW(loop.Await(WithTimeout(After(100, 4), 1)), TimeoutError);
  // A condition that never holds ends quietly at its limit, and throws only when the last argument
  // is true.
  EXPECT_NO_THROW(loop.Await(WaitUntilWithTimeout([] { return false; }, 3), 3.1));
  EXPECT_THROW(loop.Await(WaitUntilWithTimeout([] { return false; }, 3, true)), TimeoutError);
}

std::atomic<int> wakeCalls = 0;

// A window's loop sleeps until the next moment of its ambient loops, and may wake a millisecond either side of it.
TEST_F(TaskTest, ALoopThatSleepsUntilTheNextAmbientMomentWakesWithinIt) {
  loop.SetAmbientPaced(true);
  for (const bool smooth : {false, true}) {
    const double period = smooth ? FrameLoop::SMOOTH_AMBIENT_SECONDS : FrameLoop::AMBIENT_SECONDS;
    for (int moment = 0; moment < 8; ++moment) {
      for (const double off : {-0.001, 0.001}) {
        loop.KeepAmbient(smooth);
        const double spare = loop.SecondsToSpare(1);
        EXPECT_GT(spare, 0);
        // Waking a millisecond before a moment leaves a whole period and that millisecond until
        // the next one, hence the margin.
        EXPECT_LE(spare, period + 0.002);
        loop.Step(spare + off);
        EXPECT_TRUE(smooth ? loop.IsSmoothAmbientTick() : loop.IsAmbientTick()) << moment << " " << off;
        // Straight after a moment, the next is a whole period away.
        loop.KeepAmbient(smooth);
        EXPECT_GT(loop.SecondsToSpare(1), period - 0.01);
      }
    }
  }
  loop.SetAmbientPaced(false);
}

TEST_F(TaskTest, ALoopSparesTimeUntilItsFirstTimedWaitAndNoneWhenAFrameIsWanted) {
  constexpr double LONGEST = 10;
  EXPECT_EQ(loop.SecondsToSpare(LONGEST), LONGEST);
  Task<> realWait = WaitRealSeconds(2);
  const Task<> gameWait = WaitSeconds(1);
  loop.SetTimeScale(2);
  // One game second at double speed is half a real second and comes before the real wait of 2. At
  // scale 0 the game wait has no end in sight, so the 2 remains.
  EXPECT_NEAR(loop.SecondsToSpare(LONGEST), 0.5, 1e-6);
  loop.SetTimeScale(0);
  EXPECT_NEAR(loop.SecondsToSpare(LONGEST), 2, 1e-6);
  EXPECT_NEAR(loop.SecondsToSpare(1), 1, 1e-6);
  // A condition is asked every frame, but says nothing of when it will hold.
  const Task<> condition = WaitUntil([] { return false; });
  EXPECT_NEAR(loop.SecondsToSpare(LONGEST), 2, 1e-6);
  // This lets go of the only handle to the real wait, which no longer counts after a step. The
  // paused wait and the condition are still held, but neither names a moment.
  realWait = {};
  loop.Step();
  EXPECT_EQ(loop.SecondsToSpare(LONGEST), LONGEST);

  // Tells whether want brings the spare time to zero for just one frame. The step puts the loop
  // back to the full limit, so the checks can follow one another.
  const auto wanted = [&](const std::function<void()>& want) {
    want();
    const double spare = loop.SecondsToSpare(LONGEST);
    loop.Step();
    return spare == 0 && loop.SecondsToSpare(LONGEST) == LONGEST;
  };
  EXPECT_TRUE(wanted([&] { loop.KeepAwake(); }));
  EXPECT_TRUE(wanted([&] { loop.Post([] {}); }));
  Task<> frames;
  EXPECT_TRUE(wanted([&] { frames = WaitFrames(1); }));
  loop.SetWaker([] { ++wakeCalls; });
  // The join makes sure that Wake has been called before the spare time is read.
  EXPECT_TRUE(wanted([&] { std::thread([this] { loop.Wake(); }).join(); }));
  EXPECT_EQ(wakeCalls, 1);
  loop.SetWaker(nullptr);
  loop.SetTimeScale(1);
}

TEST_F(TaskTest, ARuntimeTakesItsWaitingTasksWithIt) {
  Task<> task;
  {
    const Runtime other;
    task = After(1, 1);
    loop.Step();
    // One step of the fixture's loop would have finished this task if it waited there, so its wait
    // belongs to the other runtime.
    EXPECT_TRUE(task.IsRunning());
  }
  EXPECT_TRUE(task.IsCancelled());
}

}  // namespace
}  // namespace velmora
