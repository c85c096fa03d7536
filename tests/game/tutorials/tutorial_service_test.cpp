#include "game/tutorials/tutorial_service.h"

#include "core/signals/signal_bus.h"
#include "game/progress/progress_signals.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {

namespace {

using enum TutorialType;
using testing::ElementsAre;
using testing::HasSubstr;

// Plays until the test ends it.
struct Scenario : ITutorialScenario, Tracked {
  TutorialType GetTutorialType() const override { return type; }
  bool ActivateOnLoad() const override { return startsByItself; }
  bool UnlockConditionFulfilled() override { return isUnlocked; }
  void AddSteps(Steps, bool, int32_t) override { ADD_FAILURE(); }
  Task<> PlayScenario() override {
    ++plays;
    co_await end.GetTask();
  }
  void AbortScenario() override { wasAborted = true; }
  bool TryPutBack() override {
    if (hasShownMask) return false;
    std::exchange(end, {}).SetCancelled();
    return true;
  }
  void UndoSettings() override { wasUndone = true; }

  TutorialType type{};
  TaskCompletionSource<void> end;
  int plays = 0;
  bool startsByItself = false;
  bool isUnlocked = true;
  bool wasAborted = false;
  bool wasUndone = false;
  bool hasShownMask = false;
};

class TutorialServiceTest : public TestGame {
 protected:
  void SetUp() override {
    TestGame::SetUp();
    Get<FakeSession>().StartNewGame();
  }

  TutorialService& Service() { return Get<TutorialService>(); }
  Ref<Scenario> Add(TutorialType type, bool startsByItself = false) {
    const auto scenario = MakeRef<Scenario>();
    scenario->type = type;
    scenario->startsByItself = startsByItself;
    Service().SubscribeScenario(type, *scenario);
    return scenario;
  }
  void End(const Ref<Scenario>& scenario) {
    scenario->end.SetResult();
    Loop().RunFrames(2);
  }
};

TEST_F(TutorialServiceTest, UnlockedTutorialsFollowEachOtherAndPlayOnce) {
  const auto removed = Add(XP, true), locked = Add(Rank, true), second = Add(Summon, true), manual = Add(Stage);
  locked->isUnlocked = false;
  Service().UnSubscribeScenario(XP);
  const auto first = Add(Ascend, true);

  Get<IProjectContextSignalBus>().Fire(KingdomLevelUpgradedSignal{});
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), Ascend);
  End(first);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), Summon);
  End(second);
  EXPECT_FALSE(Service().IsTutorialPlaying());
  EXPECT_FALSE(Loop().Await(Service().TryPlayTutorial(Summon)));
  EXPECT_TRUE(Loop().Await(Service().TryPlayTutorial(Summon, true)));
}

TEST_F(TutorialServiceTest, AFailedOrSkippedTutorialIsCompletedAndLeavesNothingSwitchedOn) {
  for (const TutorialType type : {Rank, Summon}) {
    const auto scenario = Add(type);
    Service().TryPlayTutorial(type);
    Service().SetIsWaitingForNextTutorial(true);
    if (type == Rank) {
      scenario->end.SetException(std::runtime_error("no target"));
    } else {
      Service().AbortTutorial();
    }
    Loop().RunFrames(2);
    EXPECT_FALSE(Service().IsTutorialPlaying());
    EXPECT_TRUE(Service().TutorialWasPlayed(type));
    EXPECT_TRUE(scenario->wasUndone);
    EXPECT_EQ(scenario->wasAborted, type == Summon);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not complete tutorial Rank due to no target")));
}

TEST_F(TutorialServiceTest, TheEndOfAnOlderPlayLeavesTheNewerOneCurrent) {
  const auto older = Add(Rank), newer = Add(Summon);
  Service().TryPlayTutorial(Rank);
  Service().TryPlayTutorial(Summon);
  EXPECT_TRUE(Service().IsAnotherScenarioPlaying(*older));
  End(older);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), Summon);
}

// A lesson that waits for its moment under a newer one is not started a second time when the newer one ends and the
// lessons that start by themselves are walked; it goes on with its first play, and is offered again once that is over.
TEST_F(TutorialServiceTest, AnOlderPlayUnderANewerTutorialIsNotStartedAgainWhenTheNewerEnds) {
  const auto older = Add(NextEpisode, true), newer = Add(Training);
  Service().TryPlayTutorial(NextEpisode);
  Service().TryPlayTutorial(Training);
  EXPECT_FALSE(Loop().Await(Service().TryPlayTutorial(NextEpisode, true)));
  End(newer);
  EXPECT_EQ(older->plays, 1);
  End(older);
  EXPECT_TRUE(Service().TutorialWasPlayed(NextEpisode));
  EXPECT_TRUE(Service().SetCurrentTutorial(NextEpisode, true));
}

// A map without the button that the lesson of the way on points at holds that lesson back: a play of it that waits
// unseen is let go without being recorded, so that other lessons may start, and it starts again once the hold is
// lifted.
TEST_F(TutorialServiceTest, AHeldBackTutorialWaitingUnseenIsLetGoUnrecordedAndComesBackWhenTheHoldIsLifted) {
  const auto first = Add(XP, true), held = Add(NextEpisode, true), next = Add(Training, true);
  Service().TryPlayTutorial(XP);
  End(first);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), NextEpisode);

  Service().HoldBack(NextEpisode, true);
  Loop().RunFrames(2);
  // The walk that had started it goes on to the next lesson.
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), Training);
  EXPECT_FALSE(Service().TutorialWasPlayed(NextEpisode));
  EXPECT_TRUE(held->wasUndone);
  EXPECT_FALSE(held->wasAborted);
  End(next);
  EXPECT_FALSE(Service().IsTutorialPlaying());
  EXPECT_FALSE(Loop().Await(Service().TryPlayTutorial(NextEpisode, true)));

  Service().HoldBack(NextEpisode, false);
  Service().TryPlayTutorial(NextEpisode);
  EXPECT_EQ(held->plays, 2);
  End(held);
  EXPECT_TRUE(Service().TutorialWasPlayed(NextEpisode));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TutorialServiceTest, AHoldLeavesATutorialWhoseMaskHasShownToItsEnd) {
  const auto shown = Add(NextEpisode);
  shown->hasShownMask = true;
  Service().TryPlayTutorial(NextEpisode);
  Service().HoldBack(NextEpisode, true);
  EXPECT_EQ(Service().CurrentlyPlayingTutorial(), NextEpisode);
  End(shown);
  EXPECT_TRUE(Service().TutorialWasPlayed(NextEpisode));
}

TEST_F(TutorialServiceTest, ATutorialWhoseSceneIsLeftIsOfferedAgain) {
  auto scenario = Add(Rank);
  Service().TryPlayTutorial(Rank);
  scenario = {};
  Loop().RunFrames(3);
  EXPECT_FALSE(Service().IsTutorialPlaying());
  scenario = Add(Rank);
  EXPECT_TRUE(Service().SetCurrentTutorial(Rank, false));
}

}  // namespace

}  // namespace velmora
