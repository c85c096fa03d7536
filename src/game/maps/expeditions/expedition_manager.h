#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Expedition;
class Player;

// A player's expeditions: one for each definition of the static data, over the player's saved progress.
class ExpeditionManager : public Tracked {
 public:
  explicit ExpeditionManager(Player& player);

  // In the order of the static data.
  std::vector<Ref<Expedition>> Expeditions() const;
  // Logs an error and gives none for an unknown id.
  Ref<Expedition> GetExpedition(int32_t id) const;
  // The number of upgrades bought for all expeditions together.
  int32_t AutoExploreLevelSum() const;
  std::vector<int32_t> ExpeditionLevels() const;
};

}  // namespace velmora
