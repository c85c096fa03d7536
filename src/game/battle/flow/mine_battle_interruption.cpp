/*
 * Compares a mine's current record with the two sides of the battle to tell whether the fight has
 * been overtaken.
 */
#include "game/battle/flow/mine_battle_interruption.h"

#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"

namespace velmora {

MineBattleInterruption InterruptionOfMineBattle(const Mine& mine, const std::string& enemyUserId,
                                                const std::string& localUserId) {
  if (mine.GetOwnerId() != enemyUserId) return MineBattleInterruption::Captured;
  const std::string& lockedBy = mine.MineData()->lockedByUserId;
  // A lock counts only with at least one second left and a holder other than the local player.
  if (mine.SecondsToRemoveLock() >= 1 && !lockedBy.empty() && lockedBy != localUserId)
    return MineBattleInterruption::Locked;
  return MineBattleInterruption::None;
}

}  // namespace velmora
