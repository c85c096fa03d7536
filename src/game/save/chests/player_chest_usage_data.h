#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/enums/chest_faction.h"
#include "game/player/resets/i_resets_data.h"

namespace velmora {

class Archive;

// How many chests of each faction the player has opened today.
class PlayerChestUsageData : public IResetsDailyData {
 public:
  PlayerChestUsageData();

  // By ChestFaction value.
  const std::vector<int32_t>& OpenedChests() const { return openedChests; }
  int32_t ChestsOpened(ChestFaction faction) const;
  bool CanOpenChest(ChestFaction faction) const;
  // -1 for a faction without a daily limit.
  int32_t ChestsRemaining(ChestFaction faction) const;
  std::string ChestOpenHeaderText(ChestFaction faction) const;

  // Counts only chests of a limited faction, up to the limit.
  void AddChestOpened(ChestFaction faction);
  void ResetDailyData() override;

  void Fields(Archive& a);

 private:
  std::vector<int32_t> openedChests;
};

}  // namespace velmora
