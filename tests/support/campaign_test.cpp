/*
 * Sets up a new game with three small areas and two difficulties, and opens campaign levels and
 * stages in it. The static data is filled in the constructor, so it is in place before SetUp
 * starts the game.
 */
#include "support/campaign_test.h"
#include "game/rewards/tables/reward_data_container.h"
#include "support/campaign_stages.h"

namespace velmora {

CampaignTest::CampaignTest() {
  using enum CampaignAreas::Landscape;
  RewardTables tables;
  const auto addBundle = [&](const char* label, const PlayerReward& reward) {
    // The reward is passed by reference to a temporary, so the bundle keeps a copy.
    tables.rewardBundles.push_back(
        MakeRef<RewardBundle>(RewardBundle{label, {MakeRef<RewardProbability>(reward.GetCopy(), 1, 0)}}));
  };
  addBundle("gems", {RewardType::diamond, 5});
  addBundle("xp", {RewardType::item, 2, 20});
  // The tables are complete by this point, as the container is built from them.
  Replace<IRewardDataContainer, RewardDataContainer>(tables);

  StaticData().randomAreas = {CampaignAreas::Make(CampaignType::HauntedWoods, Thicket),
                              CampaignAreas::Make(CampaignType::PiratesCove, Islands),
                              CampaignAreas::Make(CampaignType::Deadlands, Cliffs)};
  auto& scales = StaticData().campaignDifficultyScalesData->difficultyScales;
  // Two scales make 0 and 1 the valid difficulties; only 1 is made harder here.
  scales.resize(2);
  scales[1].sagaDifficulty = SagaDifficulty::Hard;
  scales[1].mapDifficultyAdditions.baseEnemyAmount = 3;
  scales[1].mapDifficultyAdditions.neededFactionHeroes = 2;
}

void CampaignTest::SetUp() {
  BattleTest::SetUp();
  Get<FakeSession>().StartNewGame();
}

Ref<RandomArea> CampaignTest::StartLevel(CampaignType type, int32_t mapLevel, int32_t difficulty) {
  const Ref<RandomArea> area = Areas().FindArea(static_cast<int32_t>(type));
  PlayerCampaignProgress& progress = *area->progress->campaignProgress;
  progress.state = CampaignProgressState::Available;
  // OpenLevel raises a level below 1 to 1, so 0 also opens the first.
  progress.mapLevel = mapLevel;
  CampaignStages::OpenLevel(Me(), *area, difficulty, Get<IRewardDataContainer>());
  return area;
}

Ref<ExploreSceneInputDto> CampaignTest::GenerateStage(const Ref<RandomArea>& area, const Ref<CampaignMapHexData>& hex) {
  return CampaignStages::Generate(area, hex, Me(), Get<IRewardDataContainer>());
}

}  // namespace velmora
