/*
 * Keeps a chest level and experience for each faction inside the player's saved data. The
 * constructor fills in missing entries, and the other methods find theirs by a linear search.
 * Opening a chest adds experience by rarity and may raise the level.
 */
#include "game/player/chests/player_chest_levels_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

using GameConsts::ChestLevels::CHEST_XP_MAX_LEVEL;
using GameConsts::ChestLevels::CHEST_XP_REQUIRED_FOR_NEXT_LEVEL;

// Also guards the index into the requirement table, which holds level 1 at index 0.
bool IsChestLevel(int32_t level) { return level >= 1 && level <= CHEST_XP_MAX_LEVEL; }

void ReportMissingFaction(const PlayerData& data, ChestFaction faction) {
  std::vector<std::string> existing;
  for (const Ref<ChestXpPerFaction>& entry : data.chestXpLevels) existing.push_back(ToString(entry->faction));
  VortisanLogger::LogError(Format("chestXpPerFaction is null for faction {0}. Existing factions are {1}",
                                  ToString(faction), Join(", ", existing)));
}

}  // namespace

PlayerChestLevelsManager::PlayerChestLevelsManager(Ref<PlayerData> playerData) : playerData(playerData) {
  for (ChestFaction faction : EnumValues<ChestFaction>()) {
    // Existing entries are left alone, so progress survives each construction.
    if (!Find(faction))
      playerData->chestXpLevels.push_back(MakeRef<ChestXpPerFaction>(ChestXpPerFaction{.faction = faction}));
  }
}

int32_t PlayerChestLevelsManager::ChestXpRequiredForLevel(int32_t chestLevel) {
  return IsChestLevel(chestLevel) ? CHEST_XP_REQUIRED_FOR_NEXT_LEVEL[chestLevel - 1] : 0;
}

std::pair<int32_t, int32_t> PlayerChestLevelsManager::ChestLevelAndTotalXp(ChestFaction faction) const {
  const Ref<ChestXpPerFaction> entry = Find(faction);
  // A stored level outside the valid range reads as (0, 0), just like a missing entry.
  if (faction == ChestFaction::All || !entry || !IsChestLevel(entry->level)) return {0, 0};
  return {entry->level, entry->totalXp};
}

void PlayerChestLevelsManager::AddChestXp(ChestFaction faction, ObjectRarity chestRarity) {
  if (faction == ChestFaction::All) return;
  const Ref<ChestXpPerFaction> entry = Find(faction);
  if (!entry) return ReportMissingFaction(*playerData, faction);
  if (entry->level >= CHEST_XP_MAX_LEVEL) return;

  entry->totalXp += DataLoader::GameEconomyData().chestLevelXpForOpeningPerRarity[chestRarity];
  // The cost is that of the level being reached: at level 1 it is level 2's, at index 1 of the
  // table.
  const int32_t required = ChestXpRequiredForLevel(entry->level + 1);
  if (entry->totalXp < required) return;
  ++entry->level;
  // Experience beyond the cost carries over: 130 against a cost of 100 leaves 30. Reaching the top
  // level clears it, as the check above stops further gains.
  entry->totalXp = entry->level == CHEST_XP_MAX_LEVEL ? 0 : entry->totalXp - required;
}

Ref<ChestXpPerFaction> PlayerChestLevelsManager::Find(ChestFaction faction) const {
  for (const Ref<ChestXpPerFaction>& entry : playerData->chestXpLevels) {
    if (entry->faction == faction) return entry;
  }
  return {};
}

}  // namespace velmora
