/*
 * Plays a battle with an AI on each side, one action per call. After PrepareForQuickBattle,
 * RunQuickBattleAction is called until it returns true; each call moves on to the next ready hero
 * and queues and executes what that side's AI chooses. Statuses due before a turn come in through
 * the onHeroPreTurnStatuses event.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/battle_info.h"
#include "game/heroes/character.h"

namespace velmora {

void Battle::PrepareForQuickBattle(Ref<BattleInfo> info) {
  // Must precede StartBattle, where CreateBoard hands these rewards to the map.
  info->rewardsToSprinkle.clear();
  info->status = BattleStatus::InProgress;
  isArmed = false;
  onHeroPreTurnStatuses.Add(this, &Battle::HeroPreTurnStatuses);
  StartBattle(std::move(info));
  // The AIs take the sides and the map, which exist only once StartBattle has run.
  localSim = CreateSim(*localPlayer);
  enemySim = CreateSim(*enemyPlayer);
}

Ref<AIPlayer> Battle::CreateSim(BattlePlayer& side) {
  if (IsContainedIn(battleInfo->battleType, BattleType::Tutorial, BattleType::SummaryBattle,
                    BattleType::ReplayBattle)) {
    return MakeRef<ScriptedAI>(side, battleInfo->data, *map);
  }
  return MakeRef<AIStrategyPlayer>(side, *this);
}

bool Battle::RunQuickBattleAction() {
  // The first call only arms the battle; actions start with the second.
  if (std::exchange(isArmed, true) && !DidAnyPlayerWin()) {
    if (const Ref<Character> hero = AdvanceToNextTurn()) AddAIAction(hero);
  }
  return DidAnyPlayerWin();
}

void Battle::HeroPreTurnStatuses() {
  // Tells the loop in AdvanceToNextTurn to look again, as a status used up this pass.
  didStatusAct = true;
  if (!NextStatusResult()) return;
  PerformHeroStatusUpdate();
  CleanAllDeadHeroes();
}

// Every status that is due acts first, just as in a played battle. Empty when the wave ends meanwhile.
Ref<Character> Battle::AdvanceToNextTurn() {
  nextToAct.Reset();
  do {
    didStatusAct = false;
    UpdateCooldownToNextCharacter();
  } while (didStatusAct && !HasResult());
  if (!nextToAct) EndPlayback();  // nobody will ever be ready
  return nextToAct;
}

void Battle::AddAIAction(const Ref<Character>& hero) {
  const Ref<HeroAction> action = (IsPlayerHero(*hero) ? localSim : enemySim)->GetNewPlayerActionsForHero(hero);
  if (action && AddHeroActionRequest(action)) {
    ExecuteWaitingActions();
  } else if (!battleInfo->IsScripted()) {
    EndPlayback();  // asking again would give the same answer for ever
  } else if (!action) {
    VortisanLogger::LogWarning("Replay: Could not complete battle, skipping");
    SkipReplay(true);
  }
}

}  // namespace velmora
