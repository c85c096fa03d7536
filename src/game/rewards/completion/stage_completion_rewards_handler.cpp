/*
 * Rebuilds two results from a finished run: what each surviving hero gained, summed over the
 * battles, and one list of rewards from the stage and the player's finds. The list is merged,
 * split again for unique rewards, filtered and then given its orb sack level, in that order. Each
 * rebuild clears both results, so external rewards have to be added after it.
 */
#include "game/rewards/completion/stage_completion_rewards_handler.h"

#include "game/battle/battle_info.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/character.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"

namespace velmora {

namespace {

// The kind of item sits in var1 and is read only for item rewards; the item id counts only
// together with that kind.
bool IsUnique(const PlayerReward& reward) {
  if (reward.IsChest()) return true;
  if (!reward.IsItem()) return false;
  const auto type = static_cast<PurchaseableItemTypes>(reward.var1);
  return (type == PurchaseableItemTypes::Anvil && reward.itemId == GameConsts::Tiles::Forge::MYSTERY_ANVIL_ITEM_ID) ||
         (type == PurchaseableItemTypes::Chest && reward.itemId == GameConsts::Chests::MYSTERY_CHEST_ITEM_ID);
}

}  // namespace

// The first gain of a key is stored whole, and later ones are summed into it: 30 XP and then 50 XP
// for one hero leave a single entry of 80.
void StageCompletionRewardsHandler::AddGainedRewards(GainedRewardsPerCharacter& map, int32_t key,
                                                     const GainedRewards& value) {
  auto [entry, isNew] = map.try_emplace(key, value);
  if (isNew) return;
  entry->second.xpGained += value.xpGained;
  entry->second.bonusXpGained += value.bonusXpGained;
  entry->second.goldGained += value.goldGained;
}

void StageCompletionRewardsHandler::UnmergeUniqueRewards(Rewards& rewards) {
  // Copies are collected apart, because growing the list inside the loop would invalidate its
  // iterators.
  Rewards copies;
  for (const auto& reward : rewards) {
    if (!IsUnique(*reward) || reward->amount <= 1) continue;
    const int32_t extra = reward->amount - 1;
    // The amount drops to 1 before copying, so each copy is a single too: a stack of 3 becomes 1
    // in place and 2 at the end.
    reward->amount = 1;
    for (int32_t i = 0; i < extra; ++i) copies.push_back(reward->GetCopy());
  }
  rewards.insert(rewards.end(), copies.begin(), copies.end());
}

void StageCompletionRewardsHandler::PopulateRewardsData(const StageRewards* stageRewards,
                                                        const PlayerExploreProgress* exploreProgress,
                                                        int32_t orbSackLevel) {
  rewardsGainedPerCharacter.clear();
  allRewards.clear();
  if (exploreProgress) {
    for (const auto& battle : exploreProgress->battleInfos) {
      const auto shares = battle->CalculateXpAndGoldPerSurvivingCharacter(battle->RewardsPerBattle());
      for (const int32_t serialId : battle->SurvivingPartySerialIds()) {
        AddGainedRewards(rewardsGainedPerCharacter, serialId,
                         {.xpGained = shares.xpPerCharacter, .goldGained = shares.bonusGold});
      }
    }
  }
  // Either source may be null and then adds nothing.
  if (stageRewards) allRewards = stageRewards->CompletionRewards();
  if (exploreProgress) {
    const auto& found = exploreProgress->playerInventory.Rewards();
    allRewards.insert(allRewards.end(), found.begin(), found.end());
  }
  // Merging needs both sources in the list, and has to come before the split, or it could stack
  // the unique rewards again.
  allRewards = GoldSystem::GetMergedRewards(allRewards);
  UnmergeUniqueRewards(allRewards);
  allRewards = GoldSystem::RemoveExploreOnlyRewards(std::move(allRewards));
  if (orbSackLevel <= 1) return;
  for (const auto& reward : allRewards) {
    if (reward->IsOrbSack()) PlayerOrbSackProvider::ChangeOrbSackLevel(*reward, orbSackLevel);
  }
}

std::vector<int32_t> StageCompletionRewardsHandler::GetAwardedHeroesIds() const {
  std::vector<int32_t> ids;
  for (const auto& reward : allRewards) {
    // One id for each hero reward, whatever its amount; repeated heroes stay repeated.
    if (reward->rewardType == RewardType::hero) ids.push_back(reward->itemId);
  }
  return ids;
}

std::vector<std::pair<int32_t, int32_t>> StageCompletionRewardsHandler::ExperiencePerCharacter() const {
  std::vector<std::pair<int32_t, int32_t>> experience;
  for (const auto& [serialId, gained] : rewardsGainedPerCharacter) experience.emplace_back(serialId, gained.xpGained);
  return experience;
}

}  // namespace velmora
