/*
 * Works out what a stage gives: completion rewards, in-battle drops, orb heroes and the
 * regular-plus reward. Bundles come from the reward data container by label, while the stage
 * supplies the scales, the filters and the rotating hero for the draw. The filters and rotating
 * rewards are not archived, so they must be set after loading and before drawing.
 */
#include "game/rewards/stages/stage_rewards.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/player/economy/gold_system.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

namespace {

constexpr int32_t IN_BATTLE_CURRENCY_WEIGHT_FACTOR = 20;

}  // namespace

Ref<RewardBundle> StageRewardBundles::GetInBattleRewardBundle(const IRewardDataContainer& rewardDataContainer) {
  // Once made, the bundle is returned whatever container is passed, and a later change of label
  // has no effect on it.
  if (inBattleRewardBundle) return inBattleRewardBundle;
  const Ref<RewardBundle> tileBundle = rewardDataContainer.GetRewardBundle(defaultTileRewardBundle);
  if (!tileBundle) return nullptr;
  // A copy is needed because the weights are changed below; on the shared tile bundle they would
  // grow again for each stage that uses it.
  inBattleRewardBundle = MakeRef<RewardBundle>(tileBundle->Copy());
  for (const Ref<RewardProbability>& entry : inBattleRewardBundle->rewardProbabilities) {
    // Gold of weight 5 beside an item of weight 100 rises to 100, so its chance goes from 1 in 21
    // to 1 in 2.
    if (IsContainedIn(entry->playerReward->rewardType, RewardType::gold, RewardType::xp))
      entry->weight *= IN_BATTLE_CURRENCY_WEIGHT_FACTOR;
  }
  return inBattleRewardBundle;
}

// 15 under a scale of 1.5 is 22.5 and gives 22.
int32_t StageRewards::CalculateCompletion(float baseValue, float scale) { return FloorToInt(baseValue * scale); }

std::vector<Ref<PlayerReward>> StageRewards::CompletionRewards() const {
  return Where(completion, [](const auto& reward) { return !reward->IsExploreOnly(); });
}

void StageRewards::AddCompletionRewards(const std::vector<Ref<PlayerReward>>& rewards) {
  if (rewards.empty()) return;
  AddRange(completion, rewards);
  // The whole list is converted and merged, not just the new part, so earlier experience becomes
  // items too. Conversion comes first so that the resulting items can merge with those already
  // there.
  completion = GoldSystem::GetMergedRewards(GoldSystem::TransformXpItems(completion, XP_SAME_ITEM_LIMIT));
}

std::optional<int32_t> StageRewards::StageHeroOrbId() const {
  return rotatingRewards ? std::optional(rotatingRewards->HeroOrbId()) : std::nullopt;
}

Ref<CharacterBaseData> StageRewards::RandomOrbSelect(const IRewardDataContainer& rewardDataContainer,
                                                     const std::vector<OrbAreas>& orbAreas,
                                                     const std::vector<int32_t>& charactersToIgnore) const {
  // Needs a possible rarity, a positive orb count and an area; otherwise no selection is
  // attempted.
  if (!CanGiveOrbs() || orbAreas.empty()) return nullptr;
  return rewardDataContainer.RandomCharacterOrbSelect(orbAreas, possibleOrbRarities, charactersToIgnore);
}

Ref<PlayerReward> StageRewards::RotateOrSetRegularPlus(IRewardDataContainer& rewardDataContainer,
                                                       const std::string& regularPlusRewardBundle,
                                                       bool generateRegularPlus,
                                                       PlayerChestLevelsManager* chestLevelsManager) const {
  if (!generateRegularPlus) return nullptr;
  const Ref<RewardBundle> bundle = rewardDataContainer.GetRewardBundle(regularPlusRewardBundle);
  if (!bundle) {
    VortisanLogger::LogWarning("Tried generating regular plus reward but no reward bundle.");
    return nullptr;
  }
  // Without rotating rewards the hero id is 0, which makes GenerateReward leave out orb entries
  // that have no amount.
  return bundle->GenerateReward(rewardScales, rewardDataContainer, bundleRewardFilters, StageHeroOrbId().value_or(0),
                                chestLevelsManager);
}

void StageRewardBundles::Fields(Archive& a) { a("defaultTileRewardBundle", defaultTileRewardBundle); }

void StageRewards::Fields(Archive& a) {
  a("stageRewardBundles", stageRewardBundles);
  a("rewardScales", rewardScales);
  a("possibleOrbRarities", possibleOrbRarities);
  a("orbAmountToDraw", orbAmountToDraw);
  a("chestFaction", chestFaction);
  a("completion", completion);
}

}  // namespace velmora
