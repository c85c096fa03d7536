/*
 * Performs queued hero actions one at a time. ExecuteWaitingActions hands the front of
 * actionsQueue to PerformHeroAbility, which moves, removes, summons or strikes according to the
 * ability. What follows from an action, such as a retaliation or a life leech, is pushed to the
 * front and so runs before whatever was already waiting. The dead are cleared after each action,
 * which can drop queued actions or end the battle.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/battle/actions/battle_actions_system.h"
#include "game/battle/battle_info.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

Battle::Heroes CreateCreatures(const Character& summoner, const Ability& ability) {
  const AbilityVarData* capacity = ability.VarData(AbilityVarTypes::SpawnMaxCapacity);
  Battle::Heroes creatures;
  for (const int32_t baseId : ability.SpawnIDs()) {
    // The cap is tested before each creation: with four spawn ids and a capacity of 2, the third
    // pass finds two creatures and stops. Without the variable, every id yields a creature.
    if (capacity && static_cast<float>(creatures.size()) >= ability.VarValue(*capacity)) break;
    const Ref<Character> creature = BattleActionsSystem::CreateSpawnedCharacter(summoner, ability, baseId);
    creature->AutoSpendPoints();
    creature->RefreshBattleActions();
    creature->SetStatus(summoner.Status());
    creatures.push_back(creature);
  }
  return creatures;
}

}  // namespace

// The action is taken by value because the caller passes the queue's own front element, which the
// pop below destroys; this copy keeps the action and its ability alive.
BattleEventArgs Battle::PerformHeroAbility(Ref<HeroAction> heroAction) {
  const Ref<Character> hero = heroAction->hero;
  const Ability& ability = *heroAction->ability;
  BattleEventArgs args{.player = heroAction->actingPlayer.Lock(), .hero = hero, .action = heroAction};
  // Whatever stands at the front is dropped, so an action performed while others wait must be the
  // front one.
  if (!actionsQueue.empty()) actionsQueue.pop_front();
  hero->StartCooldown(heroAction->cooldownForAction);
  // Pending actions go before the effect runs, so the follow-ups that this action queues for the
  // same hero survive.
  if (heroAction->cancelPendingHeroActions) {
    std::erase_if(actionsQueue, [&](const Ref<HeroAction>& action) { return action->hero == hero; });
  }

  if (ability.IsMoveAbility()) {
    // A push or a walk back is planned ahead, and somebody may have taken its hex since.
    if (!heroAction->targetHex->GetCharacter()) UpdateHeroPosition(*hero, *heroAction->targetHex);
  } else if (ability.Id() == Ability::DISSAPPEAR) {
    heroAction->spawnedObjects = {hero};
    TakeOffBoard(GetOwnerForHero(*hero), hero);
  } else if (ability.GetAbilityType() == AbilityType::Spawn) {
    PerformSpawn(*heroAction);
  } else {
    PerformEffect(args);
  }

  HandleAdditionalActions(heroAction);
  // A hero who has just disappeared, or who is dead and performing its death action, is off the
  // board already and gets no status update.
  if (Contains(allLiveHeroes, hero)) {
    RefreshPositionStatuses(*hero);
    UpdateHeroStatuses(*hero, !hero->CanActNow() && !heroAction->IsRetaliateAction(), false);
  }
  return args;
}

void Battle::PerformSpawn(HeroAction& action) {
  // A repeated summons finds its creatures on the board already.
  std::erase_if(action.spawnedObjects,
                [&](const Ref<Character>& creature) { return Contains(allLiveHeroes, creature); });
  // Creatures that the action brought along are used as they are; new ones are made only if none
  // is left.
  if (action.spawnedObjects.empty()) action.spawnedObjects = CreateCreatures(*action.hero, *action.ability);

  BattleHexes places = map->GetNeighbors(*action.targetHex, false);
  // The target hex, if free, comes first, so the first creature lands there and the others around
  // it.
  if (!action.targetHex->GetCharacter()) places.insert(places.begin(), action.targetHex.Get());
  // Creatures without a hex are dropped, which also keeps `places[index]` in range below: three
  // creatures with two places become two.
  action.spawnedObjects = Take(action.spawnedObjects, Count(places));

  BattlePlayer& owner = GetOwnerForHero(*action.hero);
  // CleanUpHero kills a master's creatures along with it, so those that spring from a death
  // ability are not tied to the hero.
  const bool hasMaster = !(action.derivedFrom && action.derivedFrom->ability->IsDeathAbility());
  for (size_t index = 0; index < action.spawnedObjects.size(); ++index) {
    const Ref<Character>& creature = action.spawnedObjects[index];
    owner.heroes.push_back(creature);
    allLiveHeroes.push_back(creature);
    UpdateHeroPosition(*creature, *places[index]);
    RefreshPositionStatuses(*creature);
    if (!hasMaster) continue;
    creature->spawningMaster = action.hero;
    action.hero->spawnedCharacters.push_back(creature);
  }
}

void Battle::PerformEffect(BattleEventArgs& args) {
  HeroAction& action = *args.action;
  BattleHex& targetHex = *action.targetHex;
  // The rolls are settled once for the whole action and before any damage is calculated. In a
  // scripted battle this uses up one recorded entry, even if nobody is hit.
  const ActionValueResult scripted = SettleRolls(action);
  const auto evaluate = [&](const BattleHex& hex, bool allowRandom, int32_t targetIndex) {
    const DamageQuery query{&hex == &targetHex, allowRandom, targetIndex, battleInfo.Get()};
    HeroActionResult result = BattleActionsSystem::CalculateDamage(*this, action, hex, query);
    if (battleInfo->allowRandomActions) scripted.ApplyPrecalcValues(result, hex.GetCharacter());
    return result;
  };

  // The result for the target hex is stored before anyone is hurt, with -1 as its index since it
  // belongs to no affected character. The loop then evaluates each character again, numbered 0, 1,
  // 2 in the order they are hit.
  action.actionResult = evaluate(targetHex, battleInfo->allowRandomActions, -1);
  for (const Ref<Character>& affected :
       AffectedCharacters(*args.player, *action.hero, *action.ability, *action.hero->mapPosition, targetHex)) {
    affected->HeroAffectedByAction(evaluate(*affected->mapPosition, true, Count(args.affectedChars)));
    args.affectedChars.push_back(affected);
    action.hero->HeroPerformedAction(action);
    QueueConsequences(args, affected);
  }
}

// They are performed in the opposite order: the death action, the follow-up, the retaliation.
void Battle::QueueConsequences(BattleEventArgs& args, const Ref<Character>& affected) {
  BattlePlayer& otherSide = GetOtherPlayer(*args.player);
  if (AreHeroesEnemies(affected.Get(), args.hero.Get()) && affected->ShouldRetaliate(*args.action)) {
    QueueFirst(
        MakeRef<HeroAction>(&otherSide, affected, args.hero->mapPosition, affected->MeleeAbility(), args.action));
    affected->Retaliated();
    // If the hero has just died, CleanUpHero drops its queued strike, so the event announces one
    // only for a survivor.
    args.willRelatliate = affected->IsAlive();
  }
  QueueFirst(
      BattleActionsSystem::GetDerivedActionIfValid(*this, args.action, *affected->mapPosition, affected->Type()));
  if (!affected->IsAlive()) QueueFirst(BattleActionsSystem::GetDeathAction(otherSide, affected));
}

// Runs after the effect, so the life leech goes in front of the consequences queued there, and the
// follow-up of a death ability in front of both.
void Battle::HandleAdditionalActions(const Ref<HeroAction>& heroAction) {
  const Character& hero = *heroAction->hero;
  QueueFirst(BattleActionsSystem::GetLifeLeechAction(*heroAction));
  if (heroAction->ability->IsDeathAbility() && !hero.IsAlive()) {
    QueueFirst(BattleActionsSystem::GetDerivedActionIfValid(*this, heroAction, *heroAction->targetHex, hero.Type()));
  }
}

// An empty reference means that nothing follows, so callers can pass on a result unchecked.
void Battle::QueueFirst(Ref<HeroAction> action) {
  if (action) actionsQueue.push_front(std::move(action));
}

void Battle::ExecuteWaitingActions() {
  // The queue isn't empty when DidAnyPlayerWin is asked here, so neither side can be found beaten
  // at this point. The loop stops early on a result that is already set or on the action limit.
  while (!actionsQueue.empty() && !DidAnyPlayerWin()) {
    PerformHeroAbility(actionsQueue.front());
    CleanAllDeadHeroes();
  }
}

}  // namespace velmora
