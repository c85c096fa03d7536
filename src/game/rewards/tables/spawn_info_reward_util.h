#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class IRewardDataContainer;
class PlayerChestLevelsManager;
struct OverworldTileSpawnInfo;
struct PlayerReward;
struct RewardBundle;
struct StageRewards;

// Turns what a stage puts on a reward tile into the reward itself.
namespace SpawnInfoRewardUtil {

// Empty when the tile gives nothing. Only a fixed chest takes the player's chest level.
Ref<PlayerReward> GetRewardForTile(const OverworldTileSpawnInfo& spawnTileInfo, const StageRewards* stageRewards,
                                   IRewardDataContainer& rewardDataContainer,
                                   PlayerChestLevelsManager* chestLevelsManager);
// The tile's own bundles, or else that of the stage's regular-plus reward, or else the stage's default.
std::vector<Ref<RewardBundle>> GetSpawnInfoRewardBundles(const StageRewards& stageRewards,
                                                         const IRewardDataContainer& rewardDataContainer,
                                                         const OverworldTileSpawnInfo& spawnInfo);

}  // namespace SpawnInfoRewardUtil

}  // namespace velmora
