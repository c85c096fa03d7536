#include "game/progress/seasons/season_unlock_condition.h"

#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

bool SeasonUnlockCondition::IsUnlocked(const Player* localPlayer) const {
  return localPlayer && gameProgressManager->IsComplete(gameProgressManager->Milestones().seasonsUnlockStageId);
}

}  // namespace velmora
