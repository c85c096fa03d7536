#pragma once

#include <cstdint>

#include "core/di/inject.h"
#include "game/campaigns/stages/campaign_state_controller.h"

namespace velmora {

class Campaign;
class IRewardDataContainer;
class IStageDataMutator;
class OverworldMap;
class OverworldMapGenerator;
class Player;
struct CampaignMapHexData;
struct EnemySpawnProbabilities;
struct PlayerReward;
struct StageData;

// Writes the stage of one campaign hex onto its generated map: defeat every enemy, take the hex's hero or loot, and
// return to the start. It serves one stage.
class CampaignStageDataGenerator {
 public:
  static constexpr char ENEMIES_AND_REWARDS_STATE_LABEL[] = "RandomEnemiesAndRewards";
  static constexpr char FINAL_VICTORY_STATE_LABEL[] = "FinalVictory";

  CampaignStageDataGenerator(OverworldMapGenerator& overworldMapGenerator, OverworldMap& map, Player& player,
                             IRewardDataContainer& rewardDataContainer);

  // Prepared for playing.
  Ref<StageData> Generate(const Ref<CampaignMapHexData>& tile);

 private:
  Ref<EnemySpawnProbabilities> GetEnemySpawnProbabilities(int32_t tileLevel) const;
  int64_t GetCampaignEndTimeStamp() const;
  void CreateStageStates(int32_t tileLevel, const Ref<PlayerReward>& finalStateReward);
  void AddEnemiesAndRewardsToStage(int32_t tileLevel);
  void AddVictoryState(const Ref<PlayerReward>& finalStateReward);
  void AddRevealAfterEnemies();

  OverworldMapGenerator& overworldMapGenerator;
  OverworldMap& map;
  Player& player;
  IRewardDataContainer& rewardDataContainer;
  Ref<Campaign> campaign;
  CampaignStateController campaignStateController;
  Inject<IStageDataMutator> stageDataMutator;
};

}  // namespace velmora
