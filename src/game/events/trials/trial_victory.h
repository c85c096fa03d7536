#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
class IGameProgressManager;
class IRewardDataContainer;
class Player;
class RavezezoLevelDefinitionModel;
struct PlayerReward;

// What a won trial level records and gives.
namespace TrialVictory {

// The win's record: the enemies that were beaten become heroes that the player knows, when there is a player, and
// the win counts in the trial's progress, which unlocks the next level.
void RecordWin(Player* player, IGameProgressManager& progress, const std::string& trialId, int32_t levelNumber,
               const std::vector<Ref<Character>>& enemies);

// Drawn anew from the level's bundles for every win: the tomes turned into the trial's class when the trial asks it,
// equal rewards merged, and of the experience items only the largest kept.
std::vector<Ref<PlayerReward>> PickRewards(const RavezezoLevelDefinitionModel& level, IRewardDataContainer& rewards);

// The win's rewards, drawn by PickRewards, counted by the player's side quests. They are the player's once the
// victory presents them, which grants them.
std::vector<Ref<PlayerReward>> RewardsOfWin(Player* player, const RavezezoLevelDefinitionModel& level,
                                            IRewardDataContainer& rewards);

}  // namespace TrialVictory
}  // namespace velmora
