#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/home_signals.h"
#include "game/session/signals/general_signals.h"
#include "screens/maps_view/episode/map/episode_map_node.h"
#include "screens/maps_view/episode/map/episode_map_view.h"
#include "screens/tutorials/waiting_steps.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The waiting steps on the story map, where the party walks and the victory presentation plays.
class WaitingStepsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }

  Container& SceneContainer() const { return driver.GetEngine().Scenes().ActiveScene()->GetContainer(); }
};

// The signal that a step waits for may come once it listens and before it waits, as while the mask scene still
// loads: the step ends on it all the same, rather than waiting for a signal that has been and gone.
TEST_F(WaitingStepsTest, ASignalBeforeExecuteEndsItsStepAtOnce) {
  Container& container = SceneContainer();
  TutorialWaitRankUpAnimationStep rankUp;
  TutorialWaitVictoryAnimationStep victory;
  // The presentation stands ready with this type while it shows nothing.
  victory.victoryAnimationType = VictoryAnimationType::Rewards;
  TutorialWaitPartyReachedStageNodeStep party;
  party.wasStageCompleted = true;
  // The party stands at a stage, not a breadcrumb: only the signal ends this one.
  party.isBreadcrumbNode = true;
  struct Case {
    TutorialStep* step;
    std::function<void()> signal;
  };
  const std::vector<Case> cases = {
      {&rankUp, [&] { GetContainer().Resolve<IProjectContextSignalBus>().Fire(RankUpAnimationCompletedSignal{}); }},
      {&victory, [&] { container.Resolve<ISceneContextSignalBus>().Fire(VictoryAnimationCompletedSignal{}); }},
      {&party, [&] { container.Resolve<ISceneContextSignalBus>().Fire(PartyArrivedAtBreadcrumbNodeSignal{}); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(ToString(each.step->StepType()));
    const Task<> initialized = each.step->Initialize(container);
    driver.Run(0.1);
    ASSERT_TRUE(initialized.IsDone());
    each.signal();
    driver.Run(0.1);
    const Task<> executed = each.step->Execute();
    driver.Run(0.1);
    EXPECT_TRUE(executed.IsDone());
    // Played again, it waits for a new signal.
    each.step->Initialize(container);
    driver.Run(0.1);
    const Task<> again = each.step->Execute();
    driver.Run(0.5);
    EXPECT_FALSE(again.IsDone());
    each.signal();
    driver.Run(0.1);
    EXPECT_TRUE(again.IsDone());
  }
}

// A wait for the party to reach a stage ends at once when the party already stands at one, its walk over, as when it
// arrived while another lesson played: no signal comes again.
TEST_F(WaitingStepsTest, AWaitForThePartyEndsAtOnceWhenItAlreadyStandsAtANodeOfItsKind) {
  const Weak<EpisodeMapView> map = driver.GetEngine().Scenes().FindFirst<EpisodeMapView>();
  ASSERT_TRUE(map);
  driver.Run(1);
  ASSERT_TRUE(dynamic_cast<const StageNode*>(map->PartyStandsOn().Get()));
  for (const bool breadcrumb : {false, true}) {
    SCOPED_TRACE(breadcrumb ? "breadcrumb" : "stage");
    TutorialWaitPartyReachedStageNodeStep step;
    step.wasStageCompleted = true;
    step.isBreadcrumbNode = breadcrumb;
    step.Initialize(SceneContainer());
    const Task<> executed = step.Execute();
    driver.Run(0.5);
    EXPECT_EQ(executed.IsDone(), !breadcrumb);
  }
}

}  // namespace
}  // namespace velmora
