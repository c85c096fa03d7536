#pragma once

#include <cstdint>
#include <optional>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/arena/dedovo/session_init_model.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"

namespace velmora {

class IDedOvoStatsService;
class Player;
struct BattleCardAndInfoModel;

// What an attack of the arena gives once the server has taken its end: the battle reward of the tier that the score
// then stands in for a win, and the side quests' count of a win and of every attack fought.
namespace DedOvoAttackEnd {

// The tier that the player's score stands in; none while no tiers are known (a cycle that ended while the player
// fought).
std::optional<TierModel> CurrentTier(const IDedOvoStatsService& stats);
// What a won attack pays: a copy of the tier's battle reward; nothing for any other end, without a tier or a reward.
IVictoryAnimationManager::Rewards RewardsOf(BattleResult result, const std::optional<TierModel>& tier);
// Moves the player's score by an attack's `scoreDelta`; it never falls below 0.
void MoveScore(IDedOvoStatsService& stats, int32_t scoreDelta);
// Tells the player's side quests of a won attack, with the tier that it left the player in (none without one), and
// of every attack won or lost.
void CountForQuests(Player& player, BattleResult result, const std::optional<TierModel>& tier);

// The end shown on the tab: presents the attack's outcome with what it pays (the presentation pays it), and then
// counts it for the side quests of `player` (none without a player). An end that is neither a win nor a loss shows
// and counts nothing, and answers false.
Task<bool> Present(IVictoryAnimationManager& presenter, Ref<Player> player, std::optional<TierModel> tier,
                   BattleCardAndInfoModel outcome);
// The end that the server took after the tab had gone, as the tab would have shown it: moves the score by
// `scoreDelta` (never below 0), pays a win the reward of the tier that the score then stands in and counts the attack
// for the side quests. An end neither won nor lost changes nothing; without a player only the score moves.
void KeepOnceGone(Player* player, IDedOvoStatsService& stats, BattleResult sent, int32_t scoreDelta);

// Where the reward of a won attack comes from, as the player's purse and the analytics hear it.
inline constexpr char REWARD_SOURCE[] = "ArenaBattleWon";

}  // namespace DedOvoAttackEnd
}  // namespace velmora
