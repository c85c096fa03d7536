/*
 * Chooses an action by walking the hero's list of strategy ids and asking each strategy in turn.
 * All of them judge the same AITurn, built once per decision. When none proposes anything the
 * result is empty, and the base class turns that into a defend order.
 */
#include "game/battle/ai/ai_strategy_player.h"

#include "core/log/vortisan_logger.h"
#include "game/battle/ai/attack_strategies.h"
#include "game/battle/ai/move_strategies.h"
#include "game/battle/ai/support_strategies.h"
#include "game/battle/battle.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// One shared constant instance per strategy type; the table below points to these.
template <class Strategy>
const Strategy STRATEGY;

}  // namespace

AIStrategyPlayer::AIStrategyPlayer(BattlePlayer& playerToControl, Battle& battle)
    : AIPlayer(playerToControl), battle(&battle) {}

const AIBaseAction* AIStrategyPlayer::FindStrategy(int32_t id) {
  // Built on the first call and kept. The ids come from the heroes' schemes, so changing a number
  // here changes which strategy a scheme gets.
  static const std::map<int32_t, const AIBaseAction*> ACTIONS = {
      {1, &STRATEGY<AIMoveToEnemyAction>},
      {2, &STRATEGY<AIMoveToFriendAction>},
      {3, &STRATEGY<AIMoveToInjuredFriendAction>},
      {4, &STRATEGY<AIFallBackOnMeleeAction>},
      {5, &STRATEGY<AIFallBackToHealerAction>},
      {6, &STRATEGY<AIRangedMoveToEnemyAction>},
      {7, &STRATEGY<AIMoveToImproveRangeAction>},
      {8, &STRATEGY<AIMoveToRangedFriendAction>},
      {9, &STRATEGY<AIFallBackOnMeleeIfFriendsExistAction>},
      {10, &STRATEGY<AIFallBackAction>},
      {11, &STRATEGY<AIMoveToClosestHeroAction>},
      {12, &STRATEGY<AIFallBackRangedOnMeleeAction>},
      {1000, &STRATEGY<AIKillAction>},
      {1001, &STRATEGY<AIAttackAction>},
      {1002, &STRATEGY<AIRangedAttackAction>},
      {1003, &STRATEGY<AIKillRangedEnemiesAction>},
      {1004, &STRATEGY<AIAttackRangedEnemiesAction>},
      {1005, &STRATEGY<AIAttackClosestAction>},
      {2000, &STRATEGY<AIBoostAllyAction>},
      {2001, &STRATEGY<AIHealAction>},
      {3001, &STRATEGY<AISpawnAction>},
  };
  const auto found = ACTIONS.find(id);
  return found != ACTIONS.end() ? found->second : nullptr;
}

Ref<HeroAction> AIStrategyPlayer::FindBestActionForHero(const Ref<Character>& hero) {
  // Without enemies there is nothing to decide, and the cost of building the turn is saved.
  if (battle->GetEnemyHeroes(ControlledPlayer()).empty()) return {};
  const AITurn turn(*battle, ControlledPlayer(), hero);
  // The order of the ids is their priority; scores of different strategies are not compared.
  for (const int32_t id : hero->AIActions()) {
    const AIBaseAction* strategy = FindStrategy(id);
    // An unknown id is logged and passed over, so the rest of the scheme still gets its chance.
    if (!strategy) {
      VortisanLogger::LogError("Unknown AI action " + std::to_string(id));
    } else if (Ref<HeroAction> action = strategy->GetBestAction(turn)) {
      return action;
    }
  }
  return {};
}

}  // namespace velmora
