#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class IGameProgressManager;
class Player;
enum class SagaDifficulty : int32_t;

// What the player's setting out into a stage of an episode counts for.
namespace StageAttempts {

// The side quests count a start into a stage not yet completed at `difficulty`; a start into one already completed
// counts for nothing, nor does one without a player.
void CountStart(Player* player, IGameProgressManager& progress, const std::string& stageId, SagaDifficulty difficulty);

}  // namespace StageAttempts
}  // namespace velmora
