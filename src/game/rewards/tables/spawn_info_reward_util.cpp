/*
 * Works out which reward a map tile gives, either by drawing from a bundle or by transforming the
 * tile's fixed reward. For a bundle tile, candidates are sought in a set order: the tile's own
 * labels, the stage's regular-plus reward, then the stage default. The stage's scales and chosen
 * hero feed into both routes, but only the bundle route requires stage rewards.
 */
#include "game/rewards/tables/spawn_info_reward_util.h"

#include "core/log/vortisan_logger.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

namespace {

// Returns 0 as the hero id when there are no stage rewards or no rotating rewards.
int32_t ChosenHeroId(const StageRewards* stageRewards) {
  return stageRewards && stageRewards->rotatingRewards ? stageRewards->rotatingRewards->HeroOrbId() : 0;
}

// Each link of the chain may be missing, and a null from any of them lets the caller go on to the
// stage default.
Ref<RewardBundle> RegularPlusBundle(const StageRewards& stageRewards, const IRewardDataContainer& container) {
  const Ref<RegularPlus> plus = stageRewards.rotatingRewards ? stageRewards.rotatingRewards->regularPlus : nullptr;
  const Ref<PlayerReward> reward = plus ? plus->GetPlayerReward() : nullptr;
  return reward ? container.GetTileRewardBundle(*reward, plus->tileTableLabel) : nullptr;
}

Ref<PlayerReward> DrawFromBundle(const OverworldTileSpawnInfo& spawnInfo, const StageRewards* stageRewards,
                                 IRewardDataContainer& container) {
  if (!stageRewards) {
    VortisanLogger::LogWarning("Spawn Tile reward is reward, but stage rewards have not been provided.");
    return {};
  }
  const auto bundles = SpawnInfoRewardUtil::GetSpawnInfoRewardBundles(*stageRewards, container, spawnInfo);
  if (bundles.empty()) {
    VortisanLogger::LogWarning("Reward type is Bundle, but bundle has not been provided.");
    return {};
  }
  // Only the first candidate is drawn from, so further labels on a tile have no effect here.
  return bundles.front()->GenerateReward(stageRewards->rewardScales, container, stageRewards->bundleRewardFilters,
                                         ChosenHeroId(stageRewards));
}

}  // namespace

Ref<PlayerReward> SpawnInfoRewardUtil::GetRewardForTile(const OverworldTileSpawnInfo& spawnTileInfo,
                                                        const StageRewards* stageRewards,
                                                        IRewardDataContainer& rewardDataContainer,
                                                        PlayerChestLevelsManager* chestLevelsManager) {
  if (spawnTileInfo.rewardType == TileRewardType::FromRewardBundle)
    return DrawFromBundle(spawnTileInfo, stageRewards, rewardDataContainer);
  const Ref<RewardProbability>& fixed = spawnTileInfo.fixedReward;
  // Any other reward type, or a fixed tile without a reward, gives nothing.
  if (spawnTileInfo.rewardType != TileRewardType::Fixed || !fixed || !fixed->playerReward) return {};
  // Without stage rewards the fixed reward is still handed out, with no scales and hero id 0.
  return RewardBundle::TransformRewardIfNeeded(*fixed,
                                               stageRewards ? stageRewards->rewardScales : std::vector<RewardScale>(),
                                               rewardDataContainer, ChosenHeroId(stageRewards), chestLevelsManager);
}

std::vector<Ref<RewardBundle>> SpawnInfoRewardUtil::GetSpawnInfoRewardBundles(
    const StageRewards& stageRewards, const IRewardDataContainer& rewardDataContainer,
    const OverworldTileSpawnInfo& spawnInfo) {
  // Any label on the tile normally ends the search here, even an unknown one, because
  // RewardDataContainer replaces it with its first bundle.
  if (auto own = rewardDataContainer.GetRewardBundles(spawnInfo.rewardBundleLabels); !own.empty()) return own;
  if (const Ref<RewardBundle> plus = RegularPlusBundle(stageRewards, rewardDataContainer)) return {plus};
  const std::string& defaultLabel = stageRewards.stageRewardBundles.defaultTileRewardBundle;
  // An empty label must stop here, since looking it up would yield the container's fallback bundle
  // instead of nothing.
  if (defaultLabel.empty()) return {};
  return rewardDataContainer.GetRewardBundles({defaultLabel});
}

}  // namespace velmora
