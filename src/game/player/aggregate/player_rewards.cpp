/*
 * Turns rewards into changes on the player, and takes them back on a refund. CollectReward passes
 * each reward to Grant, which picks the action by reward type, then counts the action and reports
 * it for the main local player. Battle rewards can wait in the save data through SaveEarnedRewards
 * until CollectRewards grants and clears them, while GrantRewards leaves that store untouched.
 * OpenChest only produces rewards, so its caller still has to collect them.
 */
#include <algorithm>

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/character.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

// An explore stage has handed out its experience battle by battle.
constexpr std::string_view STAGE_EXPLORE_SOURCE = "StageExplore";

bool IsOpenedRatherThanKept(PurchaseableItemTypes type) {
  return type == PurchaseableItemTypes::Chest || type == PurchaseableItemTypes::Anvil ||
         type == PurchaseableItemTypes::OrbSack;
}

// Chests, anvils and orb sacks do not enter the inventory. Grant still returns true for them, so
// they are counted and reported like other rewards.
void GrantItem(Player& player, const PlayerReward& reward) {
  if (IsOpenedRatherThanKept(reward.ItemType())) return;
  if (const Ref<ConsumableItemData> item = reward.ItemData()) player.AddItemToInventory(*item, reward.amount);
}

void GrantHero(Player& player, PlayerReward reward) {
  // Position -1 asks for no particular slot; the two flags mute the join event and send the hero
  // to the reserves even when the party has room.
  player.AddCharacterToPlayer(MakeRef<Character>(reward, Weak<IPlayer>(&player)), -1, true, true);
}

// An item id that maps to no energy type is skipped with a warning. The false result reaches
// CollectReward, which then neither counts nor reports the reward.
bool GrantEnergy(Player& player, const PlayerReward& reward, const std::string& source) {
  const std::optional<EnergyType> type = GameConsts::Energy::EnergyTypeForItemId(reward.itemId);
  if (!type) {
    VortisanLogger::LogWarning(
        Format("EnergyType for reward.itemId ({0}) was null, skipping this reward", reward.itemId));
    return false;
  }
  IPlayerEnergyManager& energy = player.GetEnergyManagerProvider().GetEnergyManager(*type);
  energy.AddEnergy(reward.amount);
  // Reported after AddEnergy, so the remaining amount includes this gain.
  ProjectServicesLocator::Locate<IAnalyticsManager>().ReportEnergyGained(reward.amount, *type, source,
                                                                         energy.EnergyRemaining());
  return true;
}

// Here the reward's amount is not used: the manager is only told to refresh its cap.
bool GrantEnergyCap(Player& player, const PlayerReward& reward) {
  const std::optional<EnergyType> type = GameConsts::Energy::EnergyTypeForItemId(reward.itemId);
  if (!type) {
    VortisanLogger::LogWarning(
        Format("EnergyType for itemId ({0}) was invalid ({1}), skipping this reward", reward.itemId, ""));
    return false;
  }
  player.GetEnergyManagerProvider().GetEnergyManager(*type).RefreshEnergyCap();
  return true;
}

// False for a reward that had to be skipped.
bool Grant(Player& player, const PlayerReward& reward, const std::string& source, const Player::Survivors& survivors) {
  switch (reward.rewardType) {
    case RewardType::gold:
      player.AddGold(reward.amount);
      break;
    case RewardType::diamond:
      player.AddDiamonds(reward.amount);
      break;
    case RewardType::xp:
      // Experience from an explore stage is ignored here, since granting it again would count it
      // twice.
      if (source != STAGE_EXPLORE_SOURCE) player.SpreadExperienceToParty(reward.amount, survivors, true);
      break;
    case RewardType::item:
      GrantItem(player, reward);
      break;
    case RewardType::evoItem:
      player.AddEvoItem(reward.itemId, reward.amount, source);
      break;
    case RewardType::hero:
      GrantHero(player, reward);
      break;
    case RewardType::dailyPack:
      if (const auto pack = reward.ConvertToRewardsPack()) player.AddRewardsPack(pack);
      break;
    case RewardType::energy:
      return GrantEnergy(player, reward, source);
    case RewardType::energyCap:
      return GrantEnergyCap(player, reward);
    // These types change nothing on the player but count as granted, so they do not reach the
    // warning below. Types that are not listed do log it, yet also return true.
    case RewardType::chest:
    case RewardType::structure:
    case RewardType::npc:
    case RewardType::OrbSack:
    case RewardType::ChanceReward:
      break;
    default:
      VortisanLogger::LogWarning(
          Format("Reward type ({0}) not supported. Source: {1}", ToString(reward.rewardType), source));
  }
  return true;
}

// What the player now holds of the reward's currency, if it is one.
std::optional<int64_t> BalanceOf(const Player& player, const PlayerReward& reward) {
  if (reward.rewardType == RewardType::gold) return player.Gold();
  if (reward.rewardType == RewardType::diamond) return player.Diamonds();
  if (reward.IsItem() && reward.itemId == ConsumableItemSystem::SCOUTING_ID &&
      reward.ItemType() == PurchaseableItemTypes::SpecialCurrency) {
    return player.ScoutingTokens();
  }
  return std::nullopt;
}

}  // namespace

void Player::CollectReward(const PlayerReward& reward, const std::string& source,
                           const Survivors& lastBattleSurvivorsSerialIds) {
  // Grant runs for whichever player this is; only the action counter and the analytics are limited
  // to the main local player. An empty source still counts as an action but is not reported.
  if (!Grant(*this, reward, source, lastBattleSurvivorsSerialIds) || !IsMainLocalPlayer()) return;
  ++data->actionsCounter;
  if (source.empty()) return;
  // The balance is read after Grant, so it already contains the reward.
  ProjectServicesLocator::Locate<IAnalyticsManager>().ReportRewardEarned(reward, source, BalanceOf(*this, reward));
}

// Rewards and survivors come by value because a caller may pass the stored lists, which
// ClearEarnedRewards empties below. The event fires last, once the store is empty.
void Player::CollectRewards(Rewards rewards, const std::string& source, Survivors lastBattleSurvivorsSerialIds) {
  for (const Ref<PlayerReward>& reward : rewards) CollectReward(*reward, source, lastBattleSurvivorsSerialIds);
  ClearEarnedRewards();
  onCollectedRewards();
}

// Passes no survivors and does not clear the earned rewards, so a pending battle result outlives
// this call.
void Player::GrantRewards(const Rewards& rewards, const std::string& source) {
  for (const Ref<PlayerReward>& reward : rewards) CollectReward(*reward, source);
  onCollectedRewards();
}

// Replaces whatever was stored before, without merging. The survivors are kept beside the rewards
// so that experience can be shared out correctly at collection time.
void Player::SaveEarnedRewards(Rewards rewards, std::vector<int32_t> rewardedCharactersSerialIds) {
  // Counts one action per reward but at least one: three rewards add 3 and an empty list adds 1.
  // It must run before the move, which takes the list's contents away.
  data->actionsCounter += std::max<int64_t>(1, std::ssize(rewards));
  data->uncollectedRewards = std::move(rewards);
  data->lastBattleSurvivorsSerialIds = std::move(rewardedCharactersSerialIds);
}

void Player::ClearEarnedRewards() {
  data->uncollectedRewards.clear();
  data->lastBattleSurvivorsSerialIds.clear();
}

bool Player::HasUncollectedRewards() const { return !data->uncollectedRewards.empty(); }

Player::Rewards Player::OpenChest(AbstractPlayerChest& chest, const std::string& origin,
                                  const std::string& analyticsChestType, bool skipChestAnalytics) {
  ++data->actionsCounter;
  Rewards rewards = GoldSystem::RewardsForPlayerChest(this, chest);
  // Only a PlayerChest counts for side quests; other kinds of chest still give rewards and may be
  // reported.
  if (dynamic_cast<const PlayerChest*>(&chest)) SideQuestManager().PlayerOpenedChest(chest.rarity, origin);
  if (!skipChestAnalytics) {
    ProjectServicesLocator::Locate<IAnalyticsManager>().ReportChestOpen(chest.rarity, chest.type, chest.level,
                                                                        analyticsChestType, origin);
  }
  return rewards;
}

void Player::RefundRewards(const Rewards& rewardsToTake) {
  for (const Ref<PlayerReward>& reward : rewardsToTake) RefundReward(*reward);
}

void Player::RefundReward(const PlayerReward& rewardToTake) {
  // Caps a refund at what the player still holds: taking back 50 gold from a balance of 30 spends
  // 30. Only gold and diamonds go through this cap.
  const auto atMost = [&](int64_t balance) { return SaturateToInt(std::min<int64_t>(rewardToTake.amount, balance)); };
  switch (rewardToTake.rewardType) {
    case RewardType::gold:
      return SpendGold(atMost(Gold()), "refund");
    case RewardType::diamond:
      return SpendDiamonds(atMost(Diamonds()), "refund");
    case RewardType::item:
      return SubtractItemFromInventory(rewardToTake.ItemType(), rewardToTake.itemId, rewardToTake.amount, false);
    case RewardType::evoItem:
      return ReduceEvoItemBalance(rewardToTake.itemId, rewardToTake.amount);
    case RewardType::hero:
      // The reward knows only the base id, so with several copies the lookup decides which hero
      // goes. Removal is forced and skips the checks of CanSacrificeHero.
      if (const Ref<Character> hero = charactersLookupService->CharactersByBaseId().Get(rewardToTake.itemId)) {
        RemoveCharacterFromPlayer(hero, true);
      }
      return;
    case RewardType::energy:
      if (const auto type = GameConsts::Energy::EnergyTypeForItemId(rewardToTake.itemId)) {
        GetEnergyManagerProvider().GetEnergyManager(*type).UseEnergy(rewardToTake.amount);
      }
      return;
    default:
      VortisanLogger::LogWarning("Refund type not supported");
  }
}

}  // namespace velmora
