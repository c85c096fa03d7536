#pragma once

#include <string>

#include "core/ownership/ref.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class Player;
struct StageProgress;

// For the developers' set-ups of a player.
namespace LocalPlayerUtil {

// The player's record of the stage on that difficulty; empty when there is none.
Ref<StageProgress> GetStageProgress(const Player& player, const std::string& stageId, SagaDifficulty difficulty);
// The book of heroes forgets every hero.
void ClearKnownCharacters(Player& player);
// The book of heroes knows every hero of the game, at level 1 and rank 1, as met and not owned, without a defeat
// or a rescue counted.
void SetAllCharactersKnown(Player& player);

}  // namespace LocalPlayerUtil

}  // namespace velmora
