#pragma once

#include <cstdint>

namespace velmora {

class IBattleEnergyCostProvider {
 public:
  virtual ~IBattleEnergyCostProvider() = default;

  virtual int32_t GetBattleCostByMapId(int32_t mapId) const = 0;
};

// Battles inside a stage are free: the energy was paid to enter it.
class FreeBattleCostProvider : public IBattleEnergyCostProvider {
 public:
  int32_t GetBattleCostByMapId(int32_t) const override { return 0; }
};

}  // namespace velmora
