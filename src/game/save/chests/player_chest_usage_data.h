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

  void ResetDailyData() override;

  void Fields(Archive& a);

 private:
  std::vector<int32_t> openedChests;
};

}  // namespace velmora
