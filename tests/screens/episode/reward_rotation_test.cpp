/*
 * Runs the reward rotation of StageRewardsRotation over four stages of one episode and reads the
 * outcome back from the player's progress. A test sets the range of picks, completes some stages,
 * rotates, and then compares the stages that hold an extra reward. The clock and the progress are
 * shared state, so the order of completing, rotating and advancing the clock decides each result.
 */
#include <set>

#include "episode_test.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/stage_data.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/reward_data_container.h"
#include "game/rewards/tables/reward_tables.h"
#include "screens/maps_view/episode/rewards/stage_rewards_rotation.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RewardRotationTest : public EpisodeTest {
 protected:
  RewardRotationTest() {
    RewardTables tables;
    // The label has to equal the one SetUp gives the episode, "plus", for the rotation to find
    // this bundle. Its one reward is 5 diamonds.
    tables.rewardBundles.push_back(MakeRef<RewardBundle>(
        RewardBundle{"plus", {MakeRef<RewardProbability>(PlayerReward{RewardType::diamond, 5}.GetCopy(), 1, 0)}}));
    Replace<IRewardDataContainer, RewardDataContainer>(tables);
  }
  void SetUp() override {
    EpisodeTest::SetUp();
    episode.episodeNumber = 1;
    episode.episodeName = "Episode 1";
    episode.rewardBundlePlus.rewardBundleLabel = "plus";
    // The order counts: the hero stage test takes stages[3], which is "1-3".
    for (const char* id : {"1-1", "1-2", "1-2a", "1-3"}) {
      const auto stage = MakeRef<StageData>();
      stage->stageID = id;
      stage->stageRewards = MakeRef<StageRewards>();
      stages.push_back(stage);
    }
  }
  std::vector<std::string> Rotate() {
    return InScene<StageRewardsRotation>()->PerformRewardsRotationIfNeeded(episode, EpisodeType::Story, stages);
  }
  // A stage counts as offered only when its entry exists and also yields a reward, so an entry
  // without a reward is left out.
  std::vector<std::string> Offered() {
    std::vector<std::string> offered;
    for (const Ref<StageData>& stage : stages) {
      const Ref<RegularPlus> plus = Progress().GetRegularPlusReward(stage->StageID());
      if (plus && plus->GetPlayerReward()) offered.push_back(stage->StageID());
    }
    return offered;
  }

  EpisodeData episode;
  std::vector<Ref<StageData>> stages;
};

TEST_F(RewardRotationTest, OnceADayOnlyCompletedPicksGetTheExtraAndTheDailyCountsStartAgain) {
  // Equal bounds fix the number of picks at all four stages, so completion alone decides which of
  // them keep an offer.
  episode.numOfStagesForRegularPlus = {4, 4};
  Complete("1-1");
  Complete("1-2");
  EXPECT_EQ(Progress().GetOrCreateStageProgress("1-1")->completionsTodayCount, 1);

  EXPECT_THAT(Rotate(), UnorderedElementsAre("1-1", "1-2", "1-2a", "1-3"));
  EXPECT_THAT(Offered(), UnorderedElementsAre("1-1", "1-2"));  // the picks never won are dropped
  EXPECT_EQ(Progress().GetOrCreateStageProgress("1-1")->completionsTodayCount, 0);
  EXPECT_NE(Progress().GetOrCreateEpisodeState(EpisodeType::Story, 1)->lastRewardRefreshTimestamp, 0);

  Complete("1-1");
  clock.Advance(TimeSpan::FromHours(11));  // 23:00, the same day
  EXPECT_THAT(Rotate(), IsEmpty());
  EXPECT_EQ(Progress().GetOrCreateStageProgress("1-1")->completionsTodayCount, 1);

  // With no picks today, any offer still found after the next rotation would be left over from
  // yesterday.
  episode.numOfStagesForRegularPlus = {0, 0};
  // 23:00 plus 2 hours is 01:00, only 13 hours after the first rotation: a change of date makes
  // the next one due, not 24 hours gone by.
  clock.Advance(TimeSpan::FromHours(2));  // past midnight
  EXPECT_EQ(Rotate().size(), 4u);
  EXPECT_THAT(Offered(), IsEmpty());  // yesterday's offers are cleared
  EXPECT_EQ(Progress().GetOrCreateStageProgress("1-1")->completionsTodayCount, 0);
}

TEST_F(RewardRotationTest, PicksFromTheRangeWithoutItsUpperEnd) {
  // An uncompleted pick would be dropped and lower the count, so all four stages are completed
  // first.
  for (const Ref<StageData>& stage : stages) Complete(stage->StageID());
  episode.numOfStagesForRegularPlus = {1, 3};
  std::set<size_t> counts;
  // The number is drawn anew each day. Forty days give both 1 and 2 ample chance to turn up, and a
  // 3 would show that the upper end is included.
  for (int day = 0; day < 40; ++day) {
    Rotate();
    counts.insert(Offered().size());
    clock.Advance(TimeSpan::FromHours(24));
  }
  EXPECT_EQ(counts, (std::set<size_t>{1, 2}));
}

TEST_F(RewardRotationTest, HeroStagesNeverGetTheExtraAndRotateOnlyOnceWon) {
  stages[3]->type = StageType::HeroStage;
  episode.numOfStagesForRegularPlus = {4, 4};
  for (const Ref<StageData>& stage : stages) Complete(stage->StageID());
  // It cannot give orbs, so its rotation fails; the others still rotate.
  EXPECT_THAT(Rotate(), UnorderedElementsAre("1-1", "1-2", "1-2a"));
  EXPECT_THAT(Offered(), UnorderedElementsAre("1-1", "1-2", "1-2a"));
}

}  // namespace
}  // namespace velmora
