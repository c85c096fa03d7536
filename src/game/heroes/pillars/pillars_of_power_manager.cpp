/*
 * Reads and raises pillar levels directly in the local player's saved data. Reads go through a
 * copy of a class's entries, while an increase edits the stored list and then tells the listeners,
 * the backend and the side quests.
 */
#include "game/heroes/pillars/pillars_of_power_manager.h"

#include <algorithm>

#include "game/backend/i_global_character_statuses_backend_service.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

int32_t PillarsOfPowerManager::GetItemLevel(int32_t characterClassId, int32_t itemId) const {
  const auto items = GetItemsForClass(characterClassId);
  const auto item = std::ranges::find(items, itemId, &PillarsItemPlayerData::itemId);
  // No entry means the item was never upgraded, which is level 0.
  return item == items.end() ? 0 : item->level;
}

void PillarsOfPowerManager::IncreaseItemLevel(int32_t characterClassId, int32_t itemId) {
  const auto player = localPlayerProvider->LocalPlayer();
  auto& items = player->Data().pillarsData->GetClassConfig(characterClassId);
  auto item = std::ranges::find(items, itemId, &PillarsItemPlayerData::itemId);
  // The insertion may move the list's storage, so its returned iterator replaces the old one. The
  // new entry starts at level 0 and the increment below makes it 1.
  if (item == items.end()) item = items.insert(item, {.itemId = itemId});
  ++item->level;

  OnPillarsDataChanged();
  if (backend) backend->UpdateCharacterGlobalStatuses(*player);
  player->SideQuestManager().PlayerUpgradedPillarsOfPower();
}

std::vector<PillarsItemPlayerData> PillarsOfPowerManager::GetItemsForClass(int32_t characterClassId) const {
  const auto player = localPlayerProvider->LocalPlayer();
  // Without a local player the list is empty, so GetItemLevel answers 0 for any item.
  if (!player) return {};
  return player->Data().pillarsData->GetClassConfig(characterClassId);
}

}  // namespace velmora
