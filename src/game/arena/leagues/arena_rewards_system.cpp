/*
 * Chooses the reward for one level of a league's personal quest. `RewardsByLevel` holds a table
 * for each quest, in which the position is the level, and the league's arena decides the faction
 * of the orb sacks. `RewardForPvPSideQuest` checks the quest's type, picks the table and then the
 * level. Quests that don't fit are logged and paid in gold, while a level outside the table
 * throws.
 */
#include "game/arena/leagues/arena_rewards_system.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {
namespace {

// Multiplied by the level, so level 2 falls back to 500 gold.
constexpr int32_t FALLBACK_GOLD_PER_LEVEL = 250;

Ref<PlayerReward> Gold(int32_t amount) { return MakeRef<PlayerReward>(RewardType::gold, amount); }

Ref<PlayerReward> Item(int32_t itemId, int32_t amount, std::optional<PurchaseableItemTypes> type = std::nullopt) {
  return MakeRef<PlayerReward>(RewardType::item, amount, itemId, type);
}

Ref<PlayerReward> Energy(int32_t itemId, int32_t amount) {
  return MakeRef<PlayerReward>(RewardType::energy, amount, itemId);
}

// Empty for a quest that no league has.
PlayerRewards RewardsByLevel(Quests quest, ChestFaction faction) {
  using namespace ConsumableItemSystem;
  // The level passed here is the size of the sack, not the level of the quest: the slayer quest
  // pays a level 1 sack at its own level 1, the trophy quest a level 2 sack at its level 2.
  const auto orbSack = [&](int32_t level) { return PlayerOrbSackProvider::CreateAsPlayerReward(level, faction); };
  switch (quest) {
    case Quests::OnlineCapture:
    // Both quests pay the same rewards. Each list must keep one entry for each of the levels 0 to
    // 2.
    case Quests::OnlineCollectGold:
      return {Item(XP_POUCH_ID, 1), Item(XP_SACK_ID, 1), Item(XP_CHEST_ID, 1)};
    case Quests::OnlineCollectTrophies:
      return {Gold(250), Gold(500), orbSack(2)};
    case Quests::OnlineUniqueEnemies:
      return {Energy(GameConsts::Energy::ENERGY_ITEM_TOURNEY_ID, 2),
              Item(INSTANT_ITEM_CHEST_ID, 1, PurchaseableItemTypes::InstantItem), Gold(1000)};
    case Quests::OnlineSlayer:
      return {Energy(GameConsts::Energy::ENERGY_ITEM_TRAIN_ID, 1), orbSack(1), Item(XP_CHEST_ID, 2)};
    case Quests::OnlineCompletionist:
      return {orbSack(1), orbSack(2), orbSack(3)};
    default:
      // The caller takes an empty list as the sign of an unsupported quest, so a quest added to
      // the leagues needs its own case.
      return {};
  }
}

}  // namespace

Ref<PlayerReward> ArenaRewardsSystem::RewardForPvPSideQuest(const SideQuestData& questData, int32_t level,
                                                            const ArenaLeague& league) {
  const Ref<PlayerReward> fallback = Gold(FALLBACK_GOLD_PER_LEVEL * level);
  // This check comes first because the quest's id is turned into a `Quests` value below, which is
  // meant for PvP quests.
  if (questData.type != SideQuestType::PvPArea) {
    VortisanLogger::LogError("Trying to get a PvP reward for a non-PvP side quest");
    return fallback;
  }
  const PlayerRewards rewards =
      RewardsByLevel(static_cast<Quests>(questData.questID), ArenaLeague::ArenaTypeToChest(league.GetArenaType()));
  if (rewards.empty()) {
    VortisanLogger::LogError("Unsupported PvP personal quest");
    return fallback;
  }
  // Reached only for a supported quest, so a wrong level here throws instead of being paid in
  // gold.
  if (!HasIndex(rewards, level)) throw std::out_of_range("Trying to get reward for an unsupported level");
  // Should an entry of the table be empty, the gold is paid in its place.
  return rewards[level] ? rewards[level] : fallback;
}

}  // namespace velmora
