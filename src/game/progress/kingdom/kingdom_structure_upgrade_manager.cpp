/*
 * Keeps structure levels as records in the player's save, one for each type, found by a search
 * through the list. Reading a level that has no record creates it at 0, and every write goes
 * through `SetKingdomStructureLevel`, which caps the level and raises the event. Sprites and
 * templates are looked up from the saved level.
 */
#include "game/progress/kingdom/kingdom_structure_upgrade_manager.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "game/party/training_grounds/training_grounds_data_provider.h"
#include "game/player/saved_data_provider.h"
#include "game/progress/kingdom/i_kingdom_structure_sprite_provider.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/save/places/kingdom_structure_upgrade_level_data.h"
#include "game/save/player_data.h"

namespace velmora {

// Reads the player data unchecked, so callers first make sure that it is there. Gives null for a
// type without a record.
Ref<KingdomStructureUpgradeLevelData> KingdomStructureUpgradeManager::FindUpgradeLevelData(
    KingdomStructureType type) const {
  const auto& levels = savedDataProvider->GetPlayerData()->kingdomStructureUpgradeLevelInfos;
  const auto found = std::ranges::find(levels, type, &KingdomStructureUpgradeLevelData::kingdomStructureType);
  return found == levels.end() ? nullptr : *found;
}

int32_t KingdomStructureUpgradeManager::GetMaxLevel(KingdomStructureType type) const {
  if (type == KingdomStructureType::Castle) return kingdomLevelsData->HighestLevel();
  if (type == KingdomStructureType::TrainingGrounds) return trainingGroundsDataProvider->MaxLevel();
  // Only the castle and the training grounds grow; no other building is levelled, so asking for one is a caller's slip.
  // The report keeps its fixed wording, the same for every kind, so that the error reports count it as one.
  VortisanLogger::LogReportedError("Max level for {type} is not defined");
  return 0;
}

int32_t KingdomStructureUpgradeManager::GetKingdomStructureLevel(KingdomStructureType type) {
  if (!savedDataProvider->GetPlayerData()) {
    VortisanLogger::LogReportedError("GetKingdomStructureLevel: Unexpected - playerData is null!");
    return -1;
  }
  if (const auto saved = FindUpgradeLevelData(type)) return saved->level;
  // A first read therefore writes to the save and raises the upgrade event with level 0.
  SetKingdomStructureLevel(type, 0);
  return 0;
}

void KingdomStructureUpgradeManager::SetKingdomStructureLevel(KingdomStructureType type, int32_t level) {
  const Ref<PlayerData> playerData = savedDataProvider->GetPlayerData();
  if (!playerData) return VortisanLogger::LogReportedError("Unexpected: playerData is null!");

  auto saved = FindUpgradeLevelData(type);
  if (!saved) {
    // The new record goes into the save's list at once, and `saved` refers to that same record, so
    // the level set below is stored with it.
    saved = playerData->kingdomStructureUpgradeLevelInfos.emplace_back(MakeRef<KingdomStructureUpgradeLevelData>());
    saved->kingdomStructureType = type;
  }
  // With a maximum of 10, a request for 12 stores 10, while the event carries 12. The event is
  // raised even when the stored level stays the same.
  saved->level = std::min(level, GetMaxLevel(type));
  onKingdomStructureUpgraded(type, level);
}

int32_t KingdomStructureUpgradeManager::IncrementStructureLevel(KingdomStructureType type, int32_t delta) {
  // At a stored maximum of 10, a delta of 1 returns 11 and leaves 10 in the save.
  const int32_t level = GetKingdomStructureLevel(type) + delta;
  SetKingdomStructureLevel(type, level);
  return level;
}

std::string KingdomStructureUpgradeManager::GetSpriteForKingdomStructure(KingdomStructureType type) {
  // The picture is one level ahead of the template: a structure at level 3 gives the sprite of
  // level 4 and the template of level 3.
  return spriteProvider->GetSpriteForKingdomStructure(type, GetKingdomStructureLevel(type) + 1);
}

std::string KingdomStructureUpgradeManager::GetTemplateForKingdomStructure(KingdomStructureType type) {
  return spriteProvider->GetTemplateForKingdomStructure(type, GetKingdomStructureLevel(type));
}

}  // namespace velmora
