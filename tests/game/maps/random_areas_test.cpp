/*
 * Follows a random area from unlocking through a started map to its goal, its rewards and the
 * daily reset. StartLevel sets up a map for the area, and its hexes and campaign are reached from
 * the area it returns. Victories and abandoned tiles go through a CurrentCampaignHolder, which
 * ties together area, campaign and tile. The area's progress outlives a single map, so calls
 * within one test build on each other and their order matters.
 */
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/strategies/current_campaign_holder.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/story/stars_flags.h"
#include "support/campaign_test.h"
#include "support/fakes/fake_analytics_manager.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RandomAreasTest : public CampaignTest {
 protected:
  // Aims the holder at the goal tile, so a victory reported through it finishes the map. The area
  // needs a started map, because the hex map is read without a check.
  static CurrentCampaignHolder HolderOfGoal(const Ref<RandomArea>& area) {
    const Ref<Campaign>& campaign = area->GetCampaign();
    return {area, campaign, campaign->GetHex(campaign->HexMap()->goal)};
  }
};

TEST_F(RandomAreasTest, AMapLastsUntilMidnightAndTheAreasRecordLastsLonger) {
  const auto progress = StartLevel(CampaignType::HauntedWoods, 2)->progress;
  progress->maxUnlockedDifficulty = 1;
  progress->campaignProgress->state = CampaignProgressState::DEPRECATED_InProgress;
  clock.Advance(TimeSpan::FromHours(11));
  // The reload makes the checks read what was saved rather than the objects changed above.
  Get<FakeSession>().Reload();
  EXPECT_EQ(Areas().FindArea(6)->GetCampaign()->MapLevel(), 2);
  EXPECT_TRUE(Areas().FindAreaWithRewardOfType(RewardType::diamond, true) == Areas().FindArea(6));
  EXPECT_FALSE(Areas().FindArea(6)->HasRewardOfType(RewardType::diamond, false));

  clock.Advance(TimeSpan::FromHours(2));
  Areas().ResetDailyData();
  const Ref<RandomArea> area = Areas().FindArea(6);
  // The reset drops the hex map but leaves the area's own record, so the unlocked difficulty and
  // the area itself remain open.
  EXPECT_FALSE(area->GetCampaign()->HexMap());
  EXPECT_EQ(area->progress->maxUnlockedDifficulty, 1);
  EXPECT_THAT(Areas().UnlockedAreas(), ElementsAre(area));
  EXPECT_TRUE(Areas().IsAreaUnlocked(Areas().AreaIdForFaction(CharacterFaction::ForestDwellers)));
  EXPECT_FALSE(Areas().IsAreaUnlocked(Areas().AreaIdForFaction(CharacterFaction::Pirates)));
}

TEST_F(RandomAreasTest, AStageIsNamedAfterItsAreaMapLevelAndTile) {
  const Ref<RandomArea> area = StartLevel(CampaignType::HauntedWoods, 3);
  const Ref<Campaign>& campaign = area->GetCampaign();
  const Ref<CampaignMapHexData> start = campaign->GetHex(campaign->HexMap()->start);
  // The start is the first tile of the walk, which gives the 1 after map level 3.
  const auto input = GenerateStage(area, start);
  EXPECT_EQ(input->title, "HauntedWoods 3-1");
  EXPECT_EQ(input->stageDisplayName, input->title);

  // A tile's level id, when it has one, names it over its place in the walk, shortened only from 100K.
  CampaignMapHexData tile;
  tile.level = 7;
  EXPECT_EQ(campaign->StageDisplayName(&tile), "HauntedWoods 3-7");
  tile.levelId = 12345;
  EXPECT_EQ(campaign->StageDisplayName(&tile), "HauntedWoods 3-12,345");
  tile.levelId = 123456;
  EXPECT_EQ(campaign->StageDisplayName(&tile), "HauntedWoods 3-123K");
  // A missing tile is accepted and leaves the place after the dash empty.
  EXPECT_EQ(campaign->StageDisplayName(nullptr), "HauntedWoods 3-");
}

TEST_F(RandomAreasTest, AnAreasCampaignOpensOnceTheStoryStageOfItsTypeIsWonOnNormal) {
  StaticData().milestones.campaignUnlockStages = {{.mapId = 6, .unlockStageId = "0-2"}};
  // Asking is also what unlocks: each area is first given the chance to open and then looked up,
  // so this has to run after the victory it tests.
  const auto open = [&] {
    std::vector<int32_t> ids;
    for (const auto& [id, area] : Areas().Areas()) {
      Get<ICampaignUnlockManager>().UnlockCampaignIfNeeded(*area, *area->GetCampaign());
      if (Areas().IsAreaUnlocked(id)) ids.push_back(id);
    }
    return ids;
  };
  const auto win = [&](const std::string& stageId) {
    Get<IGameProgressManager>().CompleteStage({.stageID = stageId, .starsFlags = StarsFlags::StageCompleted});
  };
  win("0-1");
  EXPECT_THAT(open(), IsEmpty());
  // The difficulty in force when the stage is completed decides, so it is set before each win.
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Hard);
  win("0-2");
  EXPECT_THAT(open(), IsEmpty()) << "only Normal counts";
  Get<ISagaDifficultyHolder>().SetDifficulty(SagaDifficulty::Normal);
  win("0-2");
  EXPECT_THAT(open(), ElementsAre(6));
}

TEST_F(RandomAreasTest, OnlyTheLastGoalAtTheHighestDifficultyUnlocksTheNext) {
  // The four calls below share one area, and each result rests on the progress left by the calls
  // before it.
  const auto unlockedAfter = [&](int32_t mapLevel, int32_t difficulty) {
    const Ref<RandomArea> area = StartLevel(CampaignType::HauntedWoods, mapLevel, difficulty);
    HolderOfGoal(area).ExploreSceneSuccessfullyFinished(false);
    EXPECT_TRUE(area->IsComplete());
    EXPECT_TRUE(All(area->GetCampaign()->HexMap()->hexes, &CampaignMapHexData::isVisible));
    return area->progress->maxUnlockedDifficulty;
  };
  // Map level 2 is not the last, so nothing opens. Level 3 at difficulty 0 opens 1; winning it
  // again at 0 adds nothing, since 1 is now the highest; winning at 1 opens 2.
  EXPECT_EQ(unlockedAfter(2, 0), 0);
  EXPECT_EQ(unlockedAfter(3, 0), 1);
  EXPECT_EQ(unlockedAfter(3, 0), 1);
  EXPECT_EQ(unlockedAfter(3, 1), 2);
  // Each of the four victories adds one completed hex, whether or not it opened a difficulty.
  EXPECT_EQ(Areas().FindArea(6)->progress->totalHexesCompleted, 4);
}

TEST_F(RandomAreasTest, ALateVictoryCountsForNothingAndAnAbandonedTileIsFreeAgain) {
  CurrentCampaignHolder holder = HolderOfGoal(StartLevel(CampaignType::HauntedWoods, 1));
  holder.tile->state = CampaignHexState::InProgress;
  holder.ExploreSceneSuccessfullyFinished(true);
  // After the late victory the campaign still stands on the same tile instead of moving on.
  EXPECT_EQ(holder.campaign->CurrentLocation(), holder.tile);

  ExploreSceneOutputDto output;
  // Two outcomes are reported, one with the result left at its default and one as Abandon, and a
  // single analytics call is expected from them.
  holder.ReportCampaignOutcome(output);
  output.result = ExploreSceneResult::Abandon;
  holder.ReportCampaignOutcome(output);
  EXPECT_THAT(Get<FakeAnalyticsManager>().CallsOf("ReportCampaignHexAction"),
              ElementsAre(HasSubstr("HauntedWoods, 6, 1")));

  CampaignHexState seen{};
  // The state is read inside the callback, which proves that the tile is free before the callback
  // runs and not just after the call returns.
  holder.PlayerAbandonedHex([&] { seen = holder.tile->state; });
  EXPECT_EQ(seen, CampaignHexState::Available);
}

TEST_F(RandomAreasTest, AGoalsSackTakesTheAreasFactionAndItsHeroPaysOrbsOnceOwned) {
  RandomAreaData& data = *StaticData().randomAreas.front();
  data.chestRewardFaction = ChestFaction::Forest;
  Kind({Skill::SLASH}, {1000}, 3);
  auto& levels = data.campaignsMapsConfig.campaignMapLevels;
  // Index 0 holds map level 1. The rewards are set before StartLevel, as the goal tile is expected
  // to carry them once the map exists.
  levels[0].goalTileReward = PlayerOrbSackProvider::CreateAsPlayerReward(2, ChestFaction::All);
  levels[1].goalTileReward = PlayerReward::PlayerRewardHero(3, 1, 1);
  EXPECT_EQ(*HolderOfGoal(StartLevel(CampaignType::HauntedWoods, 1)).tile->stageReward,
            *PlayerOrbSackProvider::CreateAsPlayerReward(2, ChestFaction::Forest));

  const CurrentCampaignHolder goal = HolderOfGoal(StartLevel(CampaignType::HauntedWoods, 2));
  goal.tile->level = 5;
  // Counts anew on each call, so the same tile can be asked before and after the hero is owned.
  const auto count = [&] { return goal.campaign->CollectiblesAndEnemiesCount(*goal.tile); };
  EXPECT_EQ(count(), (CampaignCollectiblesAndEnemiesCount{3, 4, 0, 0, false, true}));
  Me().AddCharacterToPlayer(MakeRef<Character>(3, 1));
  // Owning hero 3 swaps the last two flags: the goal now offers orbs in place of the hero. The
  // other counts stay at 3 and 4.
  EXPECT_EQ(count(), (CampaignCollectiblesAndEnemiesCount{3, 4, 0, 0, true, false}));
  goal.tile->didCollectSpecialReward = true;
  // Once the special reward is collected both flags are off.
  EXPECT_EQ(count(), (CampaignCollectiblesAndEnemiesCount{3, 4}));
}

TEST_F(RandomAreasTest, TreasuresMayBeLeftOnACompletedMapButOrbsMayNot) {
  OverworldMap map(MakeRef<OverworldMapData>(MAP_ID_HAUNTED_WOODS, 2, 2, OverworldTerrainBaseType::Grass));
  // Gold lying about does not keep the map open, while the reward placed next does, so the kind of
  // reward decides and not its mere presence.
  map.TileAt(0, 0)->SetReward(MakeRef<PlayerReward>(RewardType::gold, 5));
  EXPECT_TRUE(Areas().IsRandomMapCompleted(map));
  map.TileAt(0, 1)->SetReward(PlayerReward::PlayerRewardEvoItems(1, 5));
  EXPECT_FALSE(Areas().IsRandomMapCompleted(map));
}

}  // namespace

}  // namespace velmora
