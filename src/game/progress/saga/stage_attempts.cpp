/*
 * Tells the player's side quests about a start into a stage, once the progress manager has said
 * the stage is not complete.
 */
#include "game/progress/saga/stage_attempts.h"

#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"

namespace velmora::StageAttempts {

void CountStart(Player* player, IGameProgressManager& progress, const std::string& stageId, SagaDifficulty difficulty) {
  // The player is tested first, so without one progress is not asked.
  if (player && !progress.IsComplete(stageId, difficulty))
    player->SideQuestManager().PlayerStartExploringUncompletedStage();
}

}  // namespace velmora::StageAttempts
