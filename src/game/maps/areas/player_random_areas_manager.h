#pragma once

#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/player/resets/i_resets_data.h"

namespace velmora {

// The campaign areas that are generated on the device.
class PlayerRandomAreasManager : public PlayerBaseRandomAreasManager, public IResetsDailyData {
 public:
  explicit PlayerRandomAreasManager(Player& player);

  void RefreshRandomMaps();
  void ResetDailyData() override { RefreshRandomMaps(); }
};

}  // namespace velmora
