/*
 * Generates campaign maps for the shipped areas and plays them with random moves, then checks the
 * milestones, the right to enter and the step to the next level. A level is built in a fixed
 * order: GenerateSingleCampaignLevel makes its data, InitLocalCampaign ties that to the area, and
 * CreateCampaignMap lays out the hexes. The tests write straight into the area's campaignProgress
 * to reach the state they need. That object outlives a single level, so old flags have to be reset
 * by hand or by CampaignLevels::Advance.
 */
#include <gmock/gmock.h>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"
#include "core/time/timestamps.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_levels.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/milestones_slider_view_model.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/data/data_loader.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/player.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/places/player_campaign_progress.h"
#include "support/shipped_game.h"

namespace velmora {

namespace {

class CampaignMapsTest : public ShippedGame {};

// A player who enters whatever hex is open, at random, always reaches the goal, and the won goal completes the level.
TEST_F(CampaignMapsTest, EveryGeneratedMapCanBePlayedToItsGoal) {
  Player& player = StartNewGame();
  PlayerRandomAreasManager& manager = player.RandomAreasManager();
  const auto& scales = DataLoader::GetCampaignDifficultyScales().difficultyScales;
  for (int32_t seed = 0; seed < 40; ++seed) {
    for (const auto& [id, area] : manager.Areas()) {
      for (size_t difficulty = 0; difficulty < scales.size(); ++difficulty) {
        // Levels count from 1, and the remainder keeps them within the area's list while seed and
        // difficulty shift them. With 10 levels, seed 12 and difficulty 1 give 1 + 13 % 10 = 4.
        const int32_t level = 1 + (seed + static_cast<int32_t>(difficulty)) %
                                      static_cast<int32_t>(area->data->CampaignMapLevels().size());
        SCOPED_TRACE(testing::Message() << area->data->areaName << ", " << scales[difficulty].name << ", level "
                                        << level << ", seed " << seed);
        // Reseeded before the map is generated, so both the layout and the random walk can be
        // repeated from the seed and level in the trace.
        GameRandom::Seed(seed * 7919 + level);
        area->progress->campaignProgress->mapLevel = level;
        // The previous round on this area ended with the level complete. Left set, the flag would
        // make the check at the end of this round pass by itself.
        area->progress->campaignProgress->isComplete = false;
        const auto campaign = area->InitLocalCampaign(
            CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, level, &scales[difficulty]));
        // The hexes exist only after this call, so the map and its goal are read below it.
        manager.CreateCampaignMap(*campaign, Get<IRewardDataContainer>());
        CampaignMapData& map = *campaign->HexMap();
        const Ref<CampaignMapHexData> goal = campaign->GetHex(map.goal);
        ASSERT_TRUE(goal) << "the goal is a hex of the map";
        ASSERT_FALSE(goal->IsBlocked());
        ASSERT_NE(map.goal, map.start);
        // Each turn finishes one hex, so a map cannot need more turns than it has hexes. The bound
        // stops the loop if the goal is never reached, and the check after it then fails.
        for (size_t turn = 0; turn <= map.hexes.size() && !goal->IsDone(); ++turn) {
          // Collected anew each turn, because finishing a hex changes which others are open.
          const auto open = Where(map.hexes, [](const auto& hex) { return hex->state == CampaignHexState::Available; });
          ASSERT_FALSE(open.empty()) << "the way to the goal is shut after " << turn << " stages";
          // Next gives an index from 0 up to one less than the count, so it needs the list that
          // was just found not to be empty.
          CampaignMapHexData& entered = *open[static_cast<size_t>(GameRandom::GetRandom().Next(Count(open)))];
          manager.PlayerCompletedCampaignStage(*area, *campaign, entered);
          ASSERT_TRUE(entered.IsDone());
        }
        EXPECT_TRUE(goal->IsDone());
        EXPECT_TRUE(campaign->progress->isComplete);
      }
    }
  }
}

// The milestones show five map levels at a time, the one in play marked until its barrel is collected.
TEST_F(CampaignMapsTest, MilestonesShowTheWindowOfFiveLevelsAroundTheOneInPlay) {
  Player& player = StartNewGame();
  const Ref<RandomArea> area = player.RandomAreasManager().Areas().begin()->second;
  PlayerCampaignProgress& progress = *area->progress->campaignProgress;
  MilestonesSliderViewModel viewModel;
  using enum MilestoneStepState;
  struct Row {
    int32_t mapLevel;
    bool collected;
    std::vector<std::string> labels;
    std::vector<MilestoneStepState> states;
    int32_t current;
  };
  // The window moves in blocks of five and does not centre on the level: 5 still shows 1 to 5,
  // while 6 and 10 both show 6 to 10. Level 0, not yet begun, shows the first block with nothing
  // marked. A collected barrel turns its own level to Completed, which leaves no current step and
  // an index of -1.
  const std::vector<Row> rows = {
      {0,
       false,
       {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"},
       {Default, Default, Default, Default, Default},
       -1},
      {5,
       true,
       {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"},
       {Completed, Completed, Completed, Completed, Completed},
       -1},
      {6,
       false,
       {"Level 6", "Level 7", "Level 8", "Level 9", "Level 10"},
       {Current, Default, Default, Default, Default},
       0},
      {10,
       false,
       {"Level 6", "Level 7", "Level 8", "Level 9", "Level 10"},
       {Completed, Completed, Completed, Completed, Current},
       4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mapLevel);
    progress.mapLevel = row.mapLevel;
    progress.didCollectCampaignLevelReward = row.collected;
    // One view model serves all rows, so each call has to rebuild the steps completely.
    // CurrentIndex is read after it and belongs to the same call.
    const auto& steps = viewModel.GetStatesDto(*area->GetCampaign());
    EXPECT_EQ(Select(steps, [](const MilestoneStepDto& step) { return step.label; }), row.labels);
    EXPECT_EQ(Select(steps, [](const MilestoneStepDto& step) { return step.stepState; }), row.states);
    EXPECT_EQ(viewModel.CurrentIndex(), row.current);
    EXPECT_TRUE(steps.front().reward) << "every level has its barrel";
  }
}

// An own campaign may be entered while its map stands and its time runs; a missing map or a passed end is the end.
TEST_F(CampaignMapsTest, AnOwnCampaignIsOverWithoutItsMapOrAfterItsEnd) {
  Player& player = StartNewGame();
  const Ref<RandomArea> area = player.RandomAreasManager().Areas().begin()->second;
  PlayerCampaignProgress& progress = *area->progress->campaignProgress;
  progress.mapLevel = 1;
  const auto campaign = area->InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(
      *area->data, 1, &DataLoader::GetCampaignDifficultyScales().difficultyScales.front()));
  player.RandomAreasManager().CreateCampaignMap(*campaign, Get<IRewardDataContainer>());
  using Result = ICampaignLogicStrategy::AttemptEnterTileResult;
  const auto enter = [&] {
    // The callback writes into this local, so it has to run before AttemptEnterTile returns. If it
    // were not called, the answer would stay empty and match none of the expected results.
    std::optional<Result> answer;
    OfflineCampaignLogicStrategy().AttemptEnterTile(*area, {}, [&](Result result, const TileOperationResultDto* reply) {
      EXPECT_EQ(reply, nullptr);
      answer = result;
    });
    return answer;
  };
  progress.campaignEndTime = ToTimestamp(clock.Now() + TimeSpan::FromHours(2));
  EXPECT_EQ(enter(), Result::Allowed);
  // Three hours on, the end set two hours ahead is one hour past.
  clock.Advance(TimeSpan::FromHours(3));
  EXPECT_EQ(enter(), Result::NotAllowedCampaignOver);
  // An end of 0 counts as passed, not as a campaign without a limit.
  progress.campaignEndTime = 0;
  EXPECT_EQ(enter(), Result::NotAllowedCampaignOver);
  // Puts the end back into the future, so that the level is the one thing left to refuse entry.
  progress.campaignEndTime = ToTimestamp(clock.Now() + TimeSpan::FromHours(2));
  progress.mapLevel = 0;
  EXPECT_EQ(enter(), Result::NotAllowedCampaignOver) << "a level not yet begun has no stages";
}

// A level done opens the next at the campaign's difficulty, the hardest for a pick past the scales, and lays out its
// map.
TEST_F(CampaignMapsTest, ACampaignGoesOnToItsNextLevelAtItsDifficulty) {
  Player& player = StartNewGame();
  const Ref<RandomArea> area = player.RandomAreasManager().Areas().begin()->second;
  const auto& scales = DataLoader::GetCampaignDifficultyScales().difficultyScales;
  // With a single scale the easiest and the hardest would be the same, and the choice between them
  // could not be seen.
  ASSERT_GE(scales.size(), 2u);
  PlayerCampaignProgress& progress = *area->progress->campaignProgress;
  area->InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, 1, &scales.front()));
  progress.mapLevel = 1;
  // Past the end of the list on purpose. With 4 scales this is 7, and the last one, at index 3,
  // must be used.
  progress.selectedDifficulty = static_cast<int32_t>(scales.size()) + 3;
  // Advance starts from a level that is both complete and has its reward collected, and must clear
  // both flags for the new level.
  progress.isComplete = true;
  progress.didCollectCampaignLevelReward = true;

  ASSERT_TRUE(CampaignLevels::Advance(*area, scales, clock.Now(), &player, Get<IRewardDataContainer>()));
  const Ref<Campaign> campaign = area->GetCampaign();
  EXPECT_EQ(campaign->MapLevel(), 2);
  EXPECT_FALSE(progress.isComplete);
  EXPECT_FALSE(progress.didCollectCampaignLevelReward);
  EXPECT_EQ(area->progress->lastUpdateTime, ToTimestamp(clock.Now()));
  const auto hardest = CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, 2, &scales.back());
  const auto easiest = CampaignDataGeneration::GenerateSingleCampaignLevel(*area->data, 2, &scales.front());
  // Makes sure the enemy level tells the two difficulties apart; if they were equal, matching the
  // hardest below would prove nothing.
  ASSERT_NE(hardest->enemiesData.baseEnemyLevel, easiest->enemiesData.baseEnemyLevel);
  EXPECT_EQ(campaign->data->mapLevel, 2);
  EXPECT_EQ(campaign->data->enemiesData.baseEnemyLevel, hardest->enemiesData.baseEnemyLevel);
  EXPECT_TRUE(campaign->HexMap()) << "the level's map is laid out";
}

}  // namespace

}  // namespace velmora
