#pragma once

#include <vector>

#include "core/ownership/event.h"
#include "game/heroes/pillars/pillars_player_data.h"

namespace velmora {

// The local player's pillar levels.
class IPillarsOfPowerManager {
 public:
  // Raised after every level increase.
  Event<> OnPillarsDataChanged;

  virtual ~IPillarsOfPowerManager() = default;

  virtual int32_t GetItemLevel(int32_t characterClassId, int32_t itemId) const = 0;
  // Takes no payment and knows no upper bound; see PillarUpgrade.
  virtual void IncreaseItemLevel(int32_t characterClassId, int32_t itemId) = 0;
  virtual std::vector<PillarsItemPlayerData> GetItemsForClass(int32_t characterClassId) const = 0;
};

}  // namespace velmora
