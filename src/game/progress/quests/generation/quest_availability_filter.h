#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"

namespace velmora {

class ITimeProvider;
class IUnlockConditionsManager;
class Player;
struct QuestAvailability;
struct SideQuestData;

// Tells which quest templates a player may be given today.
class QuestAvailabilityFilter {
 public:
  explicit QuestAvailabilityFilter(Player& player) : player(player) {}

  // In the order of the pool.
  std::vector<Ref<SideQuestData>> GetAvailableQuests(std::vector<Ref<SideQuestData>> questPool) const;
  // Throws std::out_of_range for an unknown comparator.
  bool IsEligible(const QuestAvailability& availability) const;

 private:
  bool IsCurrentDayValid(const QuestAvailability& availability) const;
  // The answer of a condition that is simply met or not; none for one that compares a count.
  std::optional<bool> EligibilityOverride(const QuestAvailability& availability) const;
  int32_t TargetActualCount(const QuestAvailability& availability) const;

  Player& player;
  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
