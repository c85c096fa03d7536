/*
 * Lists and draws rewards from a table of weighted entries. Filters thin the entries first;
 * GenerateReward then picks one by weight and hands it to TransformRewardIfNeeded, which settles
 * the amount, chest level or orb pack on a copy, so the table keeps its authored values.
 * GetPossibleRewards takes the same filters and level amounts but makes no draw and adds no gold
 * spread. Draws can come back empty, so callers must check the result.
 */
#include "game/rewards/stages/reward_bundle.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/random/random_picks.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

namespace {

// Shared by the random delta and by GetMinMax, so the range shown for gold follows the spread used
// in the draw.
constexpr float GOLD_SPREAD = 0.2f;

// The entry's own amount, or else its level's amount under the scales.
int32_t GetUnspreadAmount(const RewardProbability& entry, const std::vector<RewardScale>& rewardScales,
                          const IRewardDataContainer& rewardDataContainer) {
  const RewardType type = entry.playerReward->rewardType;
  const int32_t amount = entry.playerReward->amount;
  // An authored amount wins and no scale touches it. With amount 0, a base value of 50 under a
  // scale of 1.5 gives 75.
  if (amount >= 1) return amount;
  const auto baseValue =
      static_cast<float>(rewardDataContainer.GetRewardTypeAndLevelBaseValue(type, entry.rewardLevel));
  return StageRewards::CalculateCompletion(baseValue, RewardBundle::GetRewardScaleByType(type, rewardScales));
}

int32_t GetAmount(const RewardProbability& entry, const std::vector<RewardScale>& rewardScales,
                  const IRewardDataContainer& rewardDataContainer) {
  // Neither a level nor an amount means nothing is paid. This has to come first, since the floor
  // below would turn it into at least 1.
  if (entry.rewardLevel == 0 && entry.playerReward->amount == 0) return 0;
  const int32_t amount = GetUnspreadAmount(entry, rewardScales, rewardDataContainer);
  // The floor of 1 keeps a small scale from wiping out a reward: a base of 1 under a scale of 0.5
  // rounds down to 0 and is paid as 1.
  return std::max(1, amount + RewardBundle::GetRandomDelta(entry.playerReward->rewardType, amount));
}

void ChangeChestVar1ToCurrentLevel(PlayerReward& chest, const PlayerChestLevelsManager& chestLevelsManager) {
  const auto [level, faction] = PlayerChestProvider::SplitChestRewardVar1Data(chest);
  // Adding just the difference keeps the faction that var1 also carries. A chest stored at level 3
  // when the faction's level is 5 has 2 added.
  chest.var1 += chestLevelsManager.ChestLevelAndTotalXp(faction).first - level;
}

}  // namespace

// An orb entry with an authored amount is not excluded, as its hero is already settled.
bool RewardBundle::RandomOrbFilter(const ImmutablePlayerReward& reward) {
  return OrbFilter(reward) && reward.Amount() == 0;
}

bool RewardBundle::OrbFilter(const ImmutablePlayerReward& reward) {
  return reward.GetRewardType() == RewardType::evoItem;
}

// Takes the list by value, so the caller's own filters stay unchanged.
RewardBundle::Filters RewardBundle::AddFilter(Filters filters, Filter filterToAdd) {
  filters.push_back(std::move(filterToAdd));
  return filters;
}

// Use this before changing weights, as the in-battle bundle does; plain assignment would change
// the entries of every holder.
RewardBundle RewardBundle::Copy() const { return {label, CopiesOf(rewardProbabilities)}; }

// One matching filter is enough to drop an entry, and with no filters all pass. The result keeps
// the table's order and shares its entries, so writing to them changes the table.
std::vector<Ref<RewardProbability>> RewardBundle::GetFilteredProbabilities(const Filters& filters) const {
  std::vector<Ref<RewardProbability>> passed;
  for (const auto& entry : rewardProbabilities) {
    const ImmutablePlayerReward reward = entry->GetImmutablePlayerReward();
    if (std::ranges::none_of(filters, [&](const Filter& excludes) { return excludes(reward); }))
      passed.push_back(entry);
  }
  return passed;
}

std::vector<ImmutablePlayerReward> RewardBundle::GetImmutablePossibleRewards(const Filters& filters) const {
  std::vector<ImmutablePlayerReward> rewards;
  for (const auto& entry : GetFilteredProbabilities(filters)) rewards.push_back(entry->GetImmutablePlayerReward());
  return rewards;
}

// Unlike the immutable list, which wraps the table's own rewards, this one holds copies that
// callers may change.
std::vector<Ref<PlayerReward>> RewardBundle::GetMutablePossibleRewards(const Filters& filters) const {
  std::vector<Ref<PlayerReward>> rewards;
  for (const auto& entry : GetFilteredProbabilities(filters)) rewards.push_back(entry->MutableCopy());
  return rewards;
}

std::vector<Ref<PlayerReward>> RewardBundle::GetPossibleRewards(const std::vector<Ref<RewardBundle>>& bundles,
                                                                const Filters& filters,
                                                                const std::vector<RewardScale>& rewardScales,
                                                                const IRewardDataContainer& rewardDataContainer) {
  std::vector<Ref<PlayerReward>> rewards;
  for (const auto& bundle : bundles) {
    for (const auto& entry : bundle->GetFilteredProbabilities(filters)) {
      // The reference points into the vector and is good only until the next emplace_back, so it
      // must not outlive this pass of the loop.
      const Ref<PlayerReward>& reward = rewards.emplace_back(entry->MutableCopy());
      // A chest's level and a hero's orbs are settled by the draw itself.
      const bool levelled = entry->rewardLevel >= 1 && reward->amount < 1 && !reward->IsChest() &&
                            reward->rewardType != RewardType::evoItem;
      // Same floor of 1 as in a draw, but without the random delta, so listing the rewards twice
      // gives the same amounts.
      if (levelled) reward->amount = std::max(1, GetUnspreadAmount(*entry, rewardScales, rewardDataContainer));
    }
  }
  return rewards;
}

Ref<PlayerReward> RewardBundle::GenerateReward(const std::vector<RewardScale>& rewardScales,
                                               IRewardDataContainer& rewardDataContainer, const Filters& filters,
                                               int32_t characterId,
                                               PlayerChestLevelsManager* chestLevelsManager) const {
  std::vector<std::pair<Ref<RewardProbability>, int32_t>> rewardsAndWeights;
  // With no hero chosen, an orb entry without an amount could not be turned into a pack and would
  // come out as 0 orbs, so it is excluded before the draw.
  for (const auto& entry : GetFilteredProbabilities(characterId < 1 ? AddFilter(filters, RandomOrbFilter) : filters))
    rewardsAndWeights.emplace_back(entry, entry->weight);
  // The weighted pick needs at least one element. Filters can empty the list, and the caller then
  // gets null along with a reported error.
  if (rewardsAndWeights.empty()) {
    VortisanLogger::LogReportedError("Borked state: RandomElementForWeights for a list of size 0");
    return nullptr;
  }
  return TransformRewardIfNeeded(*RandomElementForWeights(rewardsAndWeights).first, rewardScales, rewardDataContainer,
                                 characterId, chestLevelsManager);
}

Ref<PlayerReward> RewardBundle::TransformRewardIfNeeded(const RewardProbability& rewardProbability,
                                                        const std::vector<RewardScale>& rewardScales,
                                                        IRewardDataContainer& rewardDataContainer,
                                                        int32_t chosenCharacterId,
                                                        PlayerChestLevelsManager* chestLevelsManager) {
  const Ref<PlayerReward> reward = rewardProbability.MutableCopy();
  // Orbs and chests return before GetAmount runs; otherwise the level table would overwrite their
  // amounts.
  if (reward->rewardType == RewardType::evoItem) {
    // A chosen hero fills just the entries without an amount; others keep their authored hero and
    // count. The pack is empty for an unknown hero, so null can be returned here too.
    return chosenCharacterId > 0 && reward->amount < 1 ? rewardDataContainer.GenerateOrbPack(chosenCharacterId)
                                                       : reward;
  }
  if (reward->IsChest()) {
    // Without a manager the chest is still given, at its authored level, and a breadcrumb records
    // it.
    if (chestLevelsManager) {
      ChangeChestVar1ToCurrentLevel(*reward, *chestLevelsManager);
    } else {
      ErrorReportWrapper::Breadcrumb("RewardBundle.TransformRewardIfNeeded: chestLevelsManager is null");
    }
    return reward;
  }
  reward->amount = GetAmount(rewardProbability, rewardScales, rewardDataContainer);
  if (reward->rewardType != RewardType::xp) return reward;
  // Experience is paid as items. A draw gives one reward, so the first item is returned, or the
  // experience itself when the conversion yields nothing.
  const PlayerRewards items = GoldSystem::TransformXpItems({reward}, INT32_MAX);
  return items.empty() ? reward : items.front();
}

// The first scale of the type wins, and a type without one is left unscaled.
float RewardBundle::GetRewardScaleByType(RewardType rewardType, const std::vector<RewardScale>& scales) {
  const auto found = std::ranges::find(scales, rewardType, &RewardScale::rewardType);
  return found == scales.end() ? 1 : found->scale;
}

// Types other than gold return early and use up no random number.
int32_t RewardBundle::GetRandomDelta(RewardType rewardType, int32_t preValue) {
  if (rewardType != RewardType::gold) return 0;
  return GetDelta(preValue, GameRandom::NextFloat(-GOLD_SPREAD, GOLD_SPREAD));
}

// Rounds down, also below zero, so losses round away from zero. For 7 gold, a delta of -0.2 gives
// -2 and 0.2 gives 1, a range of 5 to 8.
int32_t RewardBundle::GetDelta(int32_t preValue, float delta) {
  return FloorToInt(static_cast<float>(preValue) * delta);
}

std::pair<int32_t, int32_t> RewardBundle::GetMinMax(RewardType rewardType, int32_t preValue) {
  if (rewardType != RewardType::gold) return {preValue, preValue};
  return {preValue + GetDelta(preValue, -GOLD_SPREAD), preValue + GetDelta(preValue, GOLD_SPREAD)};
}

std::pair<double, double> RewardBundle::GetRewardRange(const PlayerReward& reward) {
  return GetMinMax(reward.rewardType, reward.amount);
}

void RewardBundle::Fields(Archive& a) {
  a("label", label);
  a("rewardProbabilities", rewardProbabilities);
}

}  // namespace velmora
