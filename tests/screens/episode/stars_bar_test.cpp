/*
 * Tests the stars bar's view model without its view, against a reward table written by the
 * fixture. ShowEpisode stores the stars and then fires EpisodeLoadedSignal, which makes the view
 * model rebuild its segments; the tests read those back or collect from them through
 * HandleRewardCollected. Rewards go to a VictoryPresentation when one is set in the provider, and
 * straight to the player when none is.
 */
#include "episode_test.h"
#include "game/progress/progress_signals.h"
#include "game/progress/story/stars_progress_rewards_config.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/rewards/records/player_reward.h"
#include "screens/ui/stars_bar/stars_progress_bar.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ProgressBarSegmentState;

class StarsBarTest : public EpisodeTest {
 protected:
  // Order matters: the reward table, the presentation and the data manager's binding are in place
  // before the view model is created and initialized. The refresh counter is attached last, so it
  // counts only what happens after Initialize.
  void SetUp() override {
    EpisodeTest::SetUp();
    auto& story = Get<StarsProgressRewardsConfig>().rewardsPerEpisodeIndexPerDifficulty.story;
    // The table is indexed by episode number, so it needs two entries before story[1] can be
    // written. That episode gets three rewards on Normal and one on Hard, which makes the two
    // difficulties differ in their number of segments.
    story.resize(2);
    story[1].normal = {MakeRef<PlayerReward>(RewardType::gold, 10), MakeRef<PlayerReward>(RewardType::gold, 20),
                       MakeRef<PlayerReward>(RewardType::diamond, 5)};
    story[1].hard = {MakeRef<PlayerReward>(RewardType::diamond, 9)};
    presentation = MakeRef<VictoryPresentation>();
    Get<IMutableVictoryAnimationManagerProvider>().Set(presentation.Get());
    scene->Bind<StarsProgressDataManager>().As<IStarsProgressDataManager>();
    bar = InScene<StarsSegmentedProgressBarViewModel>();
    bar->Initialize();
    bar->OnRefreshRequired.Add([this] { ++refreshes; });
  }
  // The stars are saved before the signal fires, because the bar reads them while handling it. On
  // Hard the stars argument is ignored and only the episode's state is created.
  void ShowEpisode(int32_t number, int32_t stars, SagaDifficulty difficulty = SagaDifficulty::Normal) {
    Progress().GetOrCreateEpisodeState(EpisodeType::Story, number, difficulty);
    if (difficulty == SagaDifficulty::Normal) Progress().PersistEpisodeStarsStats(EpisodeType::Story, number, stars);
    scene->Resolve<ISceneContextSignalBus>().Fire(
        EpisodeLoadedSignal{.episodeNumber = number, .episodeType = EpisodeType::Story, .difficulty = difficulty});
  }
  std::vector<ProgressBarSegmentState> States() {
    std::vector<ProgressBarSegmentState> states;
    for (const auto& [reward, state] : bar->RewardsInfo()) states.push_back(state);
    return states;
  }

  Ref<VictoryPresentation> presentation;
  Ref<StarsSegmentedProgressBarViewModel> bar;
  int refreshes = 0;
};

TEST_F(StarsBarTest, MilestonesSplitTheEpisodesStarsEvenly) {
  ShowEpisode(1, 3);  // 12 stars in all: milestones at 4, 8 and 12
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(bar->CounterText(), "3/12");
  EXPECT_FLOAT_EQ(bar->Progress(), 0.25f);
  EXPECT_THAT(States(), ElementsAre(NotCollected, NotCollected, NotCollected));
  // Segment indices start at 0: 12 stars over 3 rewards make 4 per segment, so index 1 ends at 4 *
  // 2 = 8.
  EXPECT_EQ(bar->SegmentItemsAmount(1), 8);

  // Exactly 8 stars already makes the second milestone ready, so the threshold itself counts as
  // reached.
  ShowEpisode(1, 8);
  EXPECT_THAT(States(), ElementsAre(ReadyToCollect, ReadyToCollect, NotCollected));

  ShowEpisode(0, 0);  // an episode without milestones hides the bar
  EXPECT_THAT(bar->RewardsInfo(), IsEmpty());
}

TEST_F(StarsBarTest, AMilestonePaysOnceAndStaysCollected) {
  ShowEpisode(1, 5);
  // Starts at -1, which is no segment's index, so that a 0 proves the handler ran.
  int updated = -1;
  bar->OnUpdateSegmentRequired.Add([&](int32_t index) { updated = index; });
  bar->HandleRewardCollected(0);
  EXPECT_EQ(updated, 0);
  ASSERT_TRUE(presentation->CurrentRewards());
  EXPECT_EQ(presentation->CurrentRewards()->at(0)->amount, 10);
  EXPECT_THAT(Analytics().CallsOf("ReportStarsCompletionRewardCollected"), testing::SizeIs(1));

  bar->HandleRewardCollected(0);  // a second tap
  // Segment 1 needs 8 stars and the episode has 5, so the call must neither pay nor report; the
  // count of reports stays at one.
  bar->HandleRewardCollected(1);  // not reached yet
  EXPECT_THAT(Analytics().CallsOf("ReportStarsCompletionRewardCollected"), testing::SizeIs(1));

  ShowEpisode(1, 5);
  EXPECT_THAT(States(), ElementsAre(Collected, NotCollected, NotCollected));
  ShowEpisode(1, 0, SagaDifficulty::Hard);  // each difficulty has its own rewards and flags
  EXPECT_THAT(States(), ElementsAre(NotCollected));
}

TEST_F(StarsBarTest, AMilestoneCollectedWhileNoSceneShowsItIsGrantedAllTheSame) {
  // With the provider emptied, collecting takes the other path: the 10 gold is added to the player
  // directly and the presentation object receives nothing.
  Get<IMutableVictoryAnimationManagerProvider>().Clear(presentation.Get());
  ShowEpisode(1, 5);
  const int64_t gold = LocalPlayer().Gold();
  bar->HandleRewardCollected(0);
  EXPECT_EQ(LocalPlayer().Gold(), gold + 10);
  EXPECT_FALSE(presentation->CurrentRewards());
  bar->HandleRewardCollected(0);
  EXPECT_EQ(LocalPlayer().Gold(), gold + 10) << "once";
  // Two calls leave a single error, so the repeated collection is turned away before it looks for
  // a presentation.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << "the missing presentation is reported";
}

}  // namespace
}  // namespace velmora
