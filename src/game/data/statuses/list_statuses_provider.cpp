/*
 * Applies the potential statuses whose condition holds for a character, either as modifiers or as
 * a change of power.
 */
#include "game/data/statuses/list_statuses_provider.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void ListStatusesProvider::AddValidStatuses(const Character& character,
                                            std::vector<StatModifier>& modifiedStatuses) const {
  for (const PotentialStatus& status : potentialStatuses) {
    if (status.ShouldApplyStatus(character)) modifiedStatuses.push_back(status.statModifier);
  }
}

// Hands over the whole list without testing a character.
void ListStatusesProvider::AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const {
  modifiedStatuses.insert(modifiedStatuses.end(), potentialStatuses.begin(), potentialStatuses.end());
}

void ListStatusesProvider::AdjustPowerByStatuses(const Character& character, float& power) const {
  for (const PotentialStatus& status : potentialStatuses) {
    // A status power of 44 gives sqrt(1.44) = 1.2, so 100 becomes 120. At -100 or below the factor
    // is 0, as the clamp keeps the root from a negative number.
    if (status.ShouldApplyStatus(character)) power *= std::sqrt(std::max(1 + status.statModifier.power / 100, 0.0f));
  }
}

}  // namespace velmora
