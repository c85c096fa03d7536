/*
 * Works out what a quest or a daily login pays and builds the reward for it. A side quest goes
 * through a fixed order of tests: lifetime quests pay diamonds, quests about winning with a hero
 * pay that hero's orbs, and the rest are looked up by their counter. Some counters in that lookup
 * pay orbs when the caller names an eligible hero and a set fallback otherwise. The list of
 * eligible heroes is drawn up separately, in random order.
 */
#include "core/random/random_picks.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/shop/forge/forge_configuration.h"

namespace velmora::GoldSystem {

namespace {

using namespace ConsumableItemSystem;

Ref<PlayerReward> Gold(int32_t amount) { return MakeRef<PlayerReward>(RewardType::gold, amount); }

Ref<PlayerReward> Diamonds(int32_t amount) { return MakeRef<PlayerReward>(RewardType::diamond, amount); }

Ref<PlayerReward> Items(int32_t amount, int32_t itemId) {
  return MakeRef<PlayerReward>(RewardType::item, amount, itemId);
}

Ref<PlayerReward> RewardForCounter(Quests counter, int32_t level, int32_t eligibleCharacter) {
  // The fallback is an argument, so it is built even when the orbs are returned in its place. An
  // id of zero or less means that no hero is eligible, and testing it first keeps such an id away
  // from the lookup of hero data.
  const auto orbsOr = [&](Ref<PlayerReward> fallback) {
    return eligibleCharacter > 0 ? GetOrbPackForCharacter(eligibleCharacter, level) : fallback;
  };
  using enum Quests;
  // clang-format off
  switch (counter) {
    case CollectGold: case SpendGold: case Training:
      // The amount grows with the level: 2 items at level 1, 5 at level 4. The catalogue must hold
      // a rare XP item, because its id is read straight away.
      return Items(level + 1, FindXpItem(ObjectRarity::Rare)->itemID);
    case OrbCollect: case Recruit: case NewStoryStage:
      return Gold(1500);
    case ItemCollect: case ItemUse: case ExploreArea: case DailyRavezezoBattle: case TrainingDummiesUse:
      return Items(1, XP_CHEST_ID);
    case UpgradeArtifact: case CompleteArenaCycle: case CompleteGuildCampaigns:
      return Diamonds(5);
    case CompleteAllDaily: case SpendGoldInTraining: case TomesUse:
      return Items(2, ITEM_ID_HAMMER);
    case RankUp: case ExpeditionCollect:                  return Items(2, INSTANT_ITEM_CHEST_ID);
    case Completion:                                      return Diamonds(3);
    case OpenChest: case Levelup:                         return orbsOr(Gold(500));
    case Login:                                           return RewardForDailyLogin();
    case StageExploreComplete:                            return orbsOr(Gold(1500));
    case ArtifactEquip:                                   return orbsOr(Items(1, ITEM_ID_HAMMER));
    case PvpComplete:                                     return orbsOr(Gold(1000));
    case GuildComplete: case GoldMineCollect:             return orbsOr(Items(2, XP_CHEST_ID));
    case PurchaseOrbPack:                                 return Items(1, ITEM_ID_HAMMER);
    case CompleteAllWeekly: case MonthlyCompleteAllDaily: return Items(1, ITEM_ID_UNCOMMON_SUMMON_CURRENCY);
    case LocalExploreArea:                                return Items(1, ITEM_ID_COMMON_SUMMON_CURRENCY);
    case DailyUpgradeExpedition: case DailyUpgradeMine:   return Gold(500);
    case DailyDedovoBattle:                               return Items(1, INSTANT_ITEM_CHEST_ID);
    case CompleteAllMonthly:                              return Items(1, ITEM_ID_PREMIUM_SUMMON_CURRENCY);
    case MonthlySummon:                                   return Diamonds(10);
    case MonthlyUpgradeArtifact:                          return Items(1, ForgeConfiguration::EPIC_ANVIL_ID);
    case MonthlyRankup:                                   return Items(4, ITEM_ID_HAMMER);
    case MonthlyAscend:                                   return Items(4, INSTANT_ITEM_CHEST_ID);
    case MonthlyDedOvo:                                   return Items(1, ITEM_ID_VALOR_SUMMON_CURRENCY);
    case MonthlyTournaments:                              return Gold(5000);
    case DailySummon:
      return PlayerOrbSackProvider::CreateAsPlayerReward(2, ChestFaction::All);
    case MonthlyExploreCampaign:
      // Built directly because this reward has to name its item type, for which Items has no
      // parameter.
      return MakeRef<PlayerReward>(RewardType::item, 1, GameConsts::Energy::ENERGY_REFILL_PVE_ID,
                                   PurchaseableItemTypes::EnergyRefill);
    default:
      // Any counter without a case of its own is paid by level: 500 gold at level 1, 1000 at level
      // 3.
      return Gold(250 * level + 250);
  }
  // clang-format on
}

}  // namespace

Ref<PlayerReward> RewardForSideQuest(const SideQuestData& questData, int32_t level, int32_t eligibleCharacter) {
  // Tested first, so a lifetime quest about winning with a hero still pays diamonds: 3 at level 1,
  // 5 at level 2.
  if (questData.type == SideQuestType::Lifetime) return Diamonds(2 * level + 1);
  // The hero comes from the quest's own condition here, and eligibleCharacter plays no part.
  if (questData.victoryCondition.conditionType == VictoryConditionType::WinBattlesWithHero) {
    return GetOrbPackForCharacter(questData.victoryCondition.expectedPartyMember, level);
  }
  // The quest's id is used as the counter's value, so the two numberings must stay in step. An id
  // that matches no case ends in the default reward.
  return RewardForCounter(static_cast<Quests>(questData.questID), level, eligibleCharacter);
}

// The Login counter pays through this function too, so a new amount here changes both.
Ref<PlayerReward> RewardForDailyLogin() { return Gold(1000); }

// The amount depends on the hero's rarity and is doubled up to level 1: where the economy data
// says 10 orbs, level 1 pays 20 and level 2 pays 10. The id must belong to a hero in the base
// data.
Ref<PlayerReward> GetOrbPackForCharacter(int32_t charId, int32_t level) {
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(charId)->charValue;
  const int32_t orbs = DataLoader::GameEconomyData().orbsAmountPerDailyChallengeMap[rarity];
  return PlayerReward::PlayerRewardEvoItems(charId, level <= 1 ? orbs * 2 : orbs);
}

// Shuffles the ids by moving them one at a time from the vector to the queue. The loop ends
// because each pick leaves the vector, which also keeps an id from being queued twice for one
// entry. With no hero available the queue is empty.
std::deque<int32_t> GetEligibleCharactersForOrbPack(const Player& player) {
  std::vector<int32_t> baseIds = player.GetCharacterIdsAvailableForPurchase();
  std::deque<int32_t> queue;
  while (!baseIds.empty()) queue.push_back(TakeRandomElement(baseIds));
  return queue;
}

}  // namespace velmora::GoldSystem
