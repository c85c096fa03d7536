#pragma once

#include <vector>

namespace velmora {

class Character;
struct PotentialStatus;
struct StatModifier;

// A source of statuses that apply to all of a player's heroes.
class IStatusesProvider {
 public:
  virtual ~IStatusesProvider() = default;

  // Appends the modifiers that apply to this hero.
  virtual void AddValidStatuses(const Character& character, std::vector<StatModifier>& modifiedStatuses) const = 0;
  // Appends every status, whomever it applies to.
  virtual void AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const = 0;
  virtual void AdjustPowerByStatuses(const Character& character, float& power) const = 0;
};

}  // namespace velmora
