/*
 * Checks for a local player first, then asks the progress manager whether the season stage from
 * the static data is complete.
 */
#include "game/progress/seasons/season_unlock_condition.h"

#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora {

bool SeasonUnlockCondition::IsUnlocked(const Player* localPlayer) const {
  return localPlayer && gameProgressManager->IsComplete(DataLoader::GamesStaticData().SeasonUnlockStage());
}

}  // namespace velmora
