/*
 * Drives the Home scene as a player would and checks the stars bar on it: its counter, its
 * milestone bubbles, the bounce and the tooltip. Stages are won straight through the progress
 * manager, without battles, and each test then loads the scene and reads the bar from its scene
 * objects. Progress has to change before LoadScene, because the expectations are read from the
 * scene that load brings up.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "screens/ui/motion/motion_components.h"
#include "screens/ui/stars_bar/stars_bar_view.h"
#include "screens/ui/tooltips/tooltip_handler.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The stars bar over the first episode of the shipped story, whose 7 stages give 21 stars and whose first milestone
// needs 7.
class StarsBarScreenTest : public ScreenTest {
 protected:
  engine::Scene& Home() const { return *driver.GetEngine().Scenes().ActiveScene(); }
  // Both the bar and its text object are dereferenced unchecked, so a scene holding the bar must
  // already be active.
  std::string Counter() const {
    return Home()
        .Root()
        .GetInChildren<StarsSegmentedProgressBarView>()
        ->Object()
        .Find("counterText")
        ->Get<Text>()
        ->GetText();
  }
  // Completes the first count stages of the first story episode with every star flag set. Each
  // stage is worth 3 stars (21 over 7 stages), so a count of 3 gives 9. There is no bounds check,
  // so count must not exceed the number of stages.
  void WinWithAllStars(size_t count) {
    // The tavern's lessons, whose moments these stages are, have been met on the way.
    PassLessons({TutorialType::Summon, TutorialType::Summon2});
    const auto& stages = GetContainer().Resolve<AllEpisodesData>().storyEpisodes[0]->stages;
    for (size_t i = 0; i < count; ++i) {
      GetContainer().Resolve<IGameProgressManager>().CompleteStage(
          {.stageID = stages[i]->StageId(), .starsFlags = ALL_STARS_FLAGS});
    }
  }
};

TEST_F(StarsBarScreenTest, TheBarCountsTheEpisodesStarsAndAReadyMilestoneIsCollectedOnce) {
  StartNewPlayer();
  LoadScene("HomeScene");
  EXPECT_EQ(Counter(), "0/21");
  EXPECT_FALSE(driver.Sees("segment1/rewardCollectBubble/rewardReadyNotificationIcon"));

  WinWithAllStars(3);
  LoadScene("HomeScene");
  // With 9 stars the first milestone, at 7, is passed and the second is not, which is why only
  // segment1 shows the ready icon below.
  EXPECT_EQ(Counter(), "9/21");
  ASSERT_TRUE(driver.Sees("segment1/rewardCollectBubble/rewardReadyNotificationIcon"));
  EXPECT_FALSE(driver.Sees("segment2/rewardCollectBubble/rewardReadyNotificationIcon"));
  // Read before the tap, so that the later comparison measures what collecting paid.
  const int64_t gold = Me().Gold();
  driver.Tap("segment1/rewardCollectBubble/collectButton");
  driver.Run(1);
  // The victory animation may ask for several taps, so one is given per step for as long as the
  // prompt is visible. The limit of 10 keeps a prompt that never leaves from hanging the test.
  for (int i = 0; i < 10 && driver.Sees("VictoryAnimationManager/content/tapToSkip"); ++i) {
    driver.TapAt({375, 1250});
    driver.Run(1);
  }
  EXPECT_GT(Me().Gold(), gold);
  EXPECT_THAT(GetContainer().Resolve<IGameProgressManager>().GetEpisodeStarsRewardsCollectionData(
                  EpisodeType::Story, 0, SagaDifficulty::Normal),
              testing::ElementsAre(true));
  // Collected, the milestone's bubble is gone, and stays gone.
  EXPECT_FALSE(driver.Sees("segment1/rewardCollectBubble"));
  LoadScene("HomeScene");
  EXPECT_FALSE(driver.Sees("segment1/rewardCollectBubble"));
}

// Only a milestone ready to collect bounces; one that waits for more stars names its reward when tapped.
TEST_F(StarsBarScreenTest, AReadyMilestoneBouncesAndAWaitingOneNamesItsReward) {
  StartNewPlayer();
  WinWithAllStars(3);
  LoadScene("HomeScene");
  driver.Wait("segment1/rewardCollectBubble/rewardReadyNotificationIcon");
  // Looks the component up anew on each call, by the segment's name. Find's result is dereferenced
  // at once, so the bubble must exist, as it does for both segments here.
  const auto bounce = [&](const char* segment) {
    return Home().Root().Find(std::string(segment) + "/rewardCollectBubble")->Get<Bounce>();
  };
  ASSERT_TRUE(bounce("segment1"));
  EXPECT_TRUE(bounce("segment1")->IsEnabled());
  EXPECT_FALSE(bounce("segment2")->IsEnabled());
  // A copy of the position, taken before time advances; comparing it with the position 0.3 later
  // shows that the component really moves the bubble, beyond merely being enabled.
  const Vector2 start = bounce("segment1")->Object().LocalPosition();
  driver.Run(0.3);
  EXPECT_NE(bounce("segment1")->Object().LocalPosition(), start);

  const Weak<TooltipHandler> tip =
      Home().Root().Find("segment2/rewardCollectBubble/collectButton")->Get<TooltipHandler>();
  ASSERT_TRUE(tip);
  ASSERT_FALSE(tip->toolTipText.empty());
  // The tooltip is off on the ready segment, where a tap collects, and serves only the waiting
  // one.
  EXPECT_FALSE(Home().Root().Find("segment1/rewardCollectBubble/collectButton")->Get<TooltipHandler>()->IsEnabled());
  driver.Tap("segment2/rewardCollectBubble/collectButton");
  // The added quotes make the driver look for text on the screen, where the unquoted arguments
  // elsewhere are object paths.
  driver.Wait("\"" + tip->toolTipText + "\"");
}

}  // namespace
}  // namespace velmora
