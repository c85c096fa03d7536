/*
 * Keeps one daily counter per faction, zeroed by the reset.
 */
#include "game/save/chests/player_chest_usage_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

PlayerChestUsageData::PlayerChestUsageData() : openedChests(AbstractPlayerChest::ALL_FACTIONS.size()) {}

void PlayerChestUsageData::ResetDailyData() { std::ranges::fill(openedChests, 0); }

// The resize adds zeros at the end: 10 saved counters become 12, the last two at 0.
void PlayerChestUsageData::Fields(Archive& a) {
  a("openedChests", openedChests);
  // Older saves knew fewer factions.
  openedChests.resize(AbstractPlayerChest::ALL_FACTIONS.size());
}

}  // namespace velmora
