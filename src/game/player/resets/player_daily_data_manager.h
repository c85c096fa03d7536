#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class IResetsDailyData;
class Player;

// Knows when a player's day is over, at local midnight, and starts the next. Nothing here runs by itself.
class PlayerDailyDataManager {
 public:
  explicit PlayerDailyDataManager(Player& player) : player(player) {}

  bool ShouldTriggerUpdate() const;
  int32_t SecondsToRefresh() const;
  // Starts a new day that lasts until the coming midnight.
  void ResetNextUpdateTime();
  // A day that turned while the game ran begins here at the latest: its energy, quests and barrels are the new day's.
  // Nothing changes while the day lasts. True when a new day began.
  bool BeginNewDayIfDue();
  void ResetDailyData();

 private:
  std::vector<IResetsDailyData*> ManagersToResetDaily() const;

  Player& player;
};

}  // namespace velmora
