/*
 * Keeps potential statuses in a vector behind the statuses provider interface. The vector is set
 * at construction, or filled later by a derived class.
 */
#pragma once

#include <vector>

#include "game/battle/effects/potential_status.h"
#include "game/player/statuses/i_statuses_provider.h"

namespace velmora {

// A fixed list of statuses, such as those that an opponent brings.
class ListStatusesProvider : public IStatusesProvider {
 public:
  ListStatusesProvider() = default;
  explicit ListStatusesProvider(std::vector<PotentialStatus> statuses) : potentialStatuses(std::move(statuses)) {}

  void AddValidStatuses(const Character& character, std::vector<StatModifier>& modifiedStatuses) const override;
  void AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const override;
  void AdjustPowerByStatuses(const Character& character, float& power) const override;

 protected:
  // Protected so that a derived provider can clear and rebuild the list in place.
  std::vector<PotentialStatus> potentialStatuses;
};

}  // namespace velmora
