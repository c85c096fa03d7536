#include "game/save/chests/player_chest_usage_data.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/data/consts/chest_consts.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

using GameConsts::Chests::ChestFactionDailyOpenLimit;
using GameConsts::Chests::IsChestFactionLimited;

PlayerChestUsageData::PlayerChestUsageData() : openedChests(AbstractPlayerChest::ALL_FACTIONS.size()) {}

int32_t PlayerChestUsageData::ChestsOpened(ChestFaction faction) const {
  return openedChests.at(static_cast<size_t>(faction));
}

bool PlayerChestUsageData::CanOpenChest(ChestFaction faction) const {
  return !IsChestFactionLimited(faction) || ChestsRemaining(faction) > 0;
}

int32_t PlayerChestUsageData::ChestsRemaining(ChestFaction faction) const {
  if (!IsChestFactionLimited(faction)) return GameConsts::Chests::NO_LIMIT;
  return ChestFactionDailyOpenLimit(faction) - ChestsOpened(faction);
}

std::string PlayerChestUsageData::ChestOpenHeaderText(ChestFaction faction) const {
  return Format("{0} / {1}", ChestsOpened(faction), ChestFactionDailyOpenLimit(faction));
}

void PlayerChestUsageData::AddChestOpened(ChestFaction faction) {
  if (ChestsRemaining(faction) > 0) ++openedChests.at(static_cast<size_t>(faction));
}

void PlayerChestUsageData::ResetDailyData() { std::ranges::fill(openedChests, 0); }

void PlayerChestUsageData::Fields(Archive& a) {
  a("openedChests", openedChests);
  // Older saves knew fewer factions.
  openedChests.resize(AbstractPlayerChest::ALL_FACTIONS.size());
}

}  // namespace velmora
