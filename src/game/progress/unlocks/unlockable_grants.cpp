/*
 * Turns an opened unlockable into what the player gets, then records it in the saved progress.
 * Unlock goes through Grant, so a new unlockable and one granted again at scene start take the
 * same path, and only Unlock writes the id.
 */
#include "game/progress/unlocks/unlockable_grants.h"

#include "core/log/vortisan_logger.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_data.h"
#include "game/save/quests/unlockable_progress_data.h"

namespace velmora::UnlockableGrants {

void Grant(Player* player, IProjectContextSignalBus& projectSignals, UnlockableType type,
           const std::optional<OverworldLocation>& location) {
  if (!location) return;
  switch (type) {
    case UnlockableType::Mine:
      if (player) player->GetOrCreatePlayerMine(*location);
      return;
    case UnlockableType::Expedition:
      if (player) player->GetExpeditionManager().UnlockExpeditionById(location->mapID, projectSignals);
      return;
    case UnlockableType::Battlegrounds:
      if (!player) return;
      for (const Ref<QuestProgress>& quest : player->Data().playerQuestsProgress) {
        // The row of the location serves as the quest id here. Setting the status outright makes a
        // repeated grant harmless.
        if (quest->questID == location->row) quest->status = QuestStatus::Claimed;
      }
      return;
    // These types give nothing at this point; they are listed so that they do not fall through to
    // the logged error.
    case UnlockableType::Campaign:
    case UnlockableType::Loot:
    case UnlockableType::Chest:
      return;
    default:
      VortisanLogger::LogError(UNSUPPORTED_ERROR);
  }
}

void Unlock(IGameProgressManager& progress, Player* player, IProjectContextSignalBus& projectSignals,
            UnlockableType type, const std::string& unlockableId, const std::optional<OverworldLocation>& location) {
  Grant(player, projectSignals, type, location);
  progress.SaveUnlockablesProgress(type, unlockableId);
}

void OpenMine(Mine& mine, const Player* player) {
  // Without this check, a mine already working would be set back to NotWorking.
  if (mine.Status() != MineStatus::Locked) return;
  mine.SetOwner(player ? player->userId : std::string(), true);
  mine.SetStatus(MineStatus::NotWorking);
}

}  // namespace velmora::UnlockableGrants
