/*
 * Removes the dead from the board and decides when a wave is over. CleanAllDeadHeroes clears both
 * sides and then checks each for a loss; EndWave stores the result and tells the listeners of
 * onPlayerWon. battleInfo->result is the shared marker: once it is set, no side is judged again. A
 * side can't lose while actions are queued, so a pending death action can still change the
 * outcome.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/battle_consts.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

bool Battle::HasResult() const { return battleInfo->result != BattleInfoResult::NotSet; }

void Battle::CleanAllDeadHeroes() {
  // Both sides are cleared before either is judged: the queued actions of one side's dead hold up the other's loss.
  const bool didLocalHeroDie = RemoveDeadHeroes(*localPlayer);
  const bool didEnemyHeroDie = RemoveDeadHeroes(*enemyPlayer);
  // The local side is judged first, so if one action wipes out both sides, the result is Defeat.
  EndWaveIfLost(*localPlayer);
  EndWaveIfLost(*enemyPlayer);
  if (HasResult()) return;
  if (didLocalHeroDie || didEnemyHeroDie) RefreshAllPositionStatuses();
  if (IsPlaybackOver()) EndPlayback();
}

bool Battle::RemoveDeadHeroes(BattlePlayer& player) {
  // The dead are copied out first because CleanUpHero removes them from `player.heroes`.
  const Heroes dead = Where(player.heroes, std::not_fn(&Character::IsAlive));
  for (const Ref<Character>& hero : dead) CleanUpHero(player, hero);
  return !dead.empty();
}

void Battle::CleanUpHero(BattlePlayer& owner, Ref<Character> deadHero) {
  // A creature can be met twice, once with its master and once among the dead. The second visit
  // ends here, so it is counted as a casualty only once.
  if (!owner.Has(*deadHero)) return;
  battleInfo->AddCasualty(deadHero);
  // Death actions stay queued, as they are meant to run after their hero has died.
  std::erase_if(actionsQueue, [&](const Ref<HeroAction>& action) {
    return action->hero == deadHero && !action->ability->IsDeathAbility();
  });
  TakeOffBoard(owner, deadHero);

  if (deadHero->spawningMaster) {
    RemoveFirst(deadHero->spawningMaster->spawnedCharacters, deadHero);
    deadHero->spawningMaster.Reset();
    return;
  }
  // The list is moved out before the loop, because the nested call removes each creature from its
  // master's list and would otherwise change the one being walked.
  for (const Ref<Character>& creature : std::exchange(deadHero->spawnedCharacters, {})) {
    creature->Kill();
    CleanUpHero(owner, creature);
  }
}

// The hero keeps its position, which is where its death action takes place.
void Battle::TakeOffBoard(BattlePlayer& owner, const Ref<Character>& hero) {
  // The hex is cleared only while this hero still stands on it, so that nobody else is taken off.
  if (hero == hero->mapPosition->GetCharacter()) map->SetCharacterOnTile(*hero->mapPosition, nullptr);
  RemoveFirst(allLiveHeroes, hero);
  owner.Remove(hero);
}

bool Battle::DidPlayerLose(const BattlePlayer& battlePlayer) {
  if (!actionsQueue.empty()) return false;
  // A side with nothing but dynamic battle objects left counts as beaten, as does an empty one.
  if (!All(battlePlayer.heroes, &Character::IsDynamicBattleObject)) return DidRequiredHeroDie(battlePlayer);
  battleInfo->loseInfo = BattleLoseInfo{BattleLoseReason::AllHeroesDied};
  return true;
}

bool Battle::DidRequiredHeroDie(const BattlePlayer& battlePlayer) {
  for (const BattleRule& rule : battleInfo->GetActiveRulesForPlayer(*battlePlayer.player)) {
    if (!rule.isRequirement || !rule.heroMustSurvive) continue;
    if (rule.type != BattleRuleType::Hero) {
      VortisanLogger::LogError("Unsupported 'Must Survive' rule type " + ToString(rule.type));
      continue;
    }
    const auto isRequired = [&](const Ref<Character>& hero) { return hero->BaseId() == rule.characterId; };
    // One hero with the required id still in the list is enough to satisfy the rule.
    if (Exists(battlePlayer.heroes, isRequired)) continue;
    const Heroes& losses = battlePlayer.isLocalPlayer ? battleInfo->localPlayerLosses : battleInfo->enemyPlayerLosses;
    // The id is reported only if the hero is among this side's losses. One who left the board in
    // another way gives 0.
    battleInfo->loseInfo =
        BattleLoseInfo{BattleLoseReason::SpecificHeroDied, Exists(losses, isRequired) ? rule.characterId : 0};
    return true;
  }
  return false;
}

void Battle::EndWaveIfLost(BattlePlayer& side) {
  if (HasResult() || !DidPlayerLose(side)) return;
  auto& waves = side.isLocalPlayer ? battleInfo->RemainingLocalArmies() : battleInfo->RemainingEnemyArmies();
  // The beaten wave is dropped before EndWave, so listeners already see the armies that remain.
  if (!waves.empty()) waves.erase(waves.begin());
  EndWave(side.isLocalPlayer ? BattleInfoResult::Defeat : BattleInfoResult::Victory, GetOtherPlayer(side));
}

void Battle::EndWave(BattleInfoResult result, BattlePlayer& winner) {
  battleInfo->result = result;
  onPlayerWon({.player = RefTo(&winner)});
}

bool Battle::DidAnyPlayerWin() {
  EndWaveIfLost(*enemyPlayer);
  EndWaveIfLost(*localPlayer);
  // The limit and a finished playback end in Retreat by setting the result directly, without
  // raising onPlayerWon.
  if (!HasResult() && (currAction >= GameConsts::Battle::General::MAX_QUICK_BATTLE_ACTIONS || IsPlaybackOver())) {
    battleInfo->result = BattleInfoResult::Retreat;
  }
  return HasResult();
}

}  // namespace velmora
