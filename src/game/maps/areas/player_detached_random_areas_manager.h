#pragma once

#include <cstdint>

#include "game/maps/areas/player_base_random_areas_manager.h"

namespace velmora {

enum class DetachedRandomAreaType : int32_t;

// The campaign areas that the backend defines: those of the guild.
class PlayerDetachedRandomAreasManager : public PlayerBaseRandomAreasManager {
 public:
  explicit PlayerDetachedRandomAreasManager(Player& player);

  void PurgeRandomAreasOfType(DetachedRandomAreaType areaType);
};

}  // namespace velmora
