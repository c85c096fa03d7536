/*
 * Compares a timestamp in the player's saved daily data with the clock and, once it has passed,
 * moves it to the next midnight and resets whatever starts afresh each day. The timestamp is the
 * only state, so callers have to poll BeginNewDayIfDue.
 */
#include "game/player/resets/player_daily_data_manager.h"

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/chests/player_chest_usage_data.h"
#include "game/save/player_data.h"
#include "game/save/quests/player_daily_data.h"

namespace velmora {

bool PlayerDailyDataManager::ShouldTriggerUpdate() const { return IsInPast(player.Data().dailyData->nextUpdateTime); }

int32_t PlayerDailyDataManager::SecondsToRefresh() const {
  return LocalSecondsUntilTimestamp(player.Data().dailyData->nextUpdateTime);
}

// Does not check whether the day is over. The time counts from now, not from the old value: called
// on Tuesday at 15:00 it gives Wednesday 00:00, and three missed days lead to one reset.
void PlayerDailyDataManager::ResetNextUpdateTime() {
  // Stored before the resets run, so that ShouldTriggerUpdate already answers for the new day
  // during them.
  player.Data().dailyData->nextUpdateTime = ToRoundedTimestamp(TimeProvider().Now().Date().AddDays(1));
  ResetDailyData();
}

bool PlayerDailyDataManager::BeginNewDayIfDue() {
  if (!ShouldTriggerUpdate()) return false;
  ResetNextUpdateTime();
  return true;
}

void PlayerDailyDataManager::ResetDailyData() {
  for (IResetsDailyData* manager : ManagersToResetDaily()) manager->ResetDailyData();
}

// Built anew on each call from borrowed pointers, which the caller must not keep.
std::vector<IResetsDailyData*> PlayerDailyDataManager::ManagersToResetDaily() const {
  std::vector<IResetsDailyData*> managers{&player.SideQuestManager(), player.Data().chestUsageData.Get()};
  // A manager that is made later refreshes its areas then.
  if (player.HasRandomAreasManager()) managers.push_back(&player.RandomAreasManager());
  for (EnergyType type :
       {EnergyType::World, EnergyType::Tournament, EnergyType::DedOvoArena, EnergyType::Guild, EnergyType::Train}) {
    managers.push_back(&player.GetEnergyManagerProvider().GetEnergyManager(type));
  }
  return managers;
}

}  // namespace velmora
