/*
 * Decides from the claimed state of one set of quests whether its period is over, and passes the
 * refresh on to the player's side quest manager. The two steps are separate: RefreshData does not
 * ask ShouldTriggerUpdate first, so the caller must.
 */
#include "game/player/resets/player_periodic_data_manager.h"

#include <algorithm>

#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/save/quests/player_periodic_data.h"

namespace velmora {

PlayerPeriodicDataManager::PlayerPeriodicDataManager(Player& player, Ref<PlayerPeriodicData> playerPeriodicData,
                                                     SideQuestType sideQuestType)
    : player(player), playerPeriodicData(std::move(playerPeriodicData)), sideQuestType(sideQuestType) {}

// Without data there is nothing to end, so the answer is false. With two of three quests claimed
// it is false too, but an empty list counts as all claimed and gives true.
bool PlayerPeriodicDataManager::ShouldTriggerUpdate() const {
  const auto isClaimed = [](const Ref<SideQuestProgress>& progress) {
    return progress->status == QuestStatus::Claimed;
  };
  return playerPeriodicData && std::ranges::all_of(playerPeriodicData->questsProgress, isClaimed);
}

void PlayerPeriodicDataManager::RefreshData() {
  switch (sideQuestType) {
    case SideQuestType::WeeklyTemplate:
      return player.SideQuestManager().ResetWeeklyData();
    case SideQuestType::MonthlyTemplate:
      return player.SideQuestManager().ResetMonthlyData();
    case SideQuestType::Seasonal:
      return player.SideQuestManager().ResetSeasonalData();
    // Other quest types have no period, so refreshing them does nothing.
    default:
      return;
  }
}

}  // namespace velmora
