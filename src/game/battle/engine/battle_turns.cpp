/*
 * Finds whose turn is next by cooldown and lets statuses act before it. The hero with the least
 * time left sets how much time passes for everyone; of those then ready, the first has its
 * statuses checked and is announced only if none of them acts. A status that acts ends the pass,
 * so the caller must ask again. Health changes wait in statusResultsQueue until
 * PerformHeroStatusUpdate, and turnsBegun remembers whose durations have been counted down.
 * Tutorials take their turns from the script instead.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/math/mathf.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

const StatModifier* FindEffect(const CharacterBattleStatus& status, StatModifierTypes type) {
  const auto effects = status.Effects();
  return FindPointer(effects, [&](const StatModifier& effect) { return effect.type == type; });
}

// Stable, so heroes equal in every respect keep their order.
void SortByTurnOrder(Battle::Heroes& heroes) {
  StableSort(heroes, [](const auto& a, const auto& b) { return Battle::SortHeroesCooldownList(*a, *b); });
}

// Compared from left to right, each value counting only if those before it are equal. A hero
// without a move ability has 0 in its place.
auto TieBreakers(const Character& hero) {
  const Ref<Ability>& move = hero.MoveAbility();
  return std::tuple(hero.CooldownRemainingPercentage(), hero.Agility(), hero.CurrHealth(), move ? move->Cooldown() : 0,
                    hero.Level(), move ? move->Range().max : 0, hero.BaseId());
}

}  // namespace

int Battle::SortHeroesCooldownList(const Character& a, const Character& b) {
  const int byCooldown = CompareTo(a.CooldownRemainingSeconds(), b.CooldownRemainingSeconds());
  return byCooldown != 0 ? byCooldown : CompareTo(TieBreakers(a), TieBreakers(b));
}

// The hero returned is the one first in line, which isn't always announced, since a status may act
// instead; nextToAct holds the one that was.
Ref<Character> Battle::UpdateCooldownToNextCharacter() {
  if (battleInfo->battleType == BattleType::Tutorial) return AnnounceScriptedHero();
  if (allLiveHeroes.empty()) return {};
  SortByTurnOrder(allLiveHeroes);
  Ref<Character> first = allLiveHeroes.front();
  // With 2, 3.5 and 5 seconds left, 2 seconds pass for all.
  UpdateBattlefieldCooldown(first->CooldownRemainingSeconds());
  return first;
}

// In a tutorial it is the script that gives the turns.
Ref<Character> Battle::AnnounceScriptedHero() {
  const BattleActionData* order = battleInfo->data ? battleInfo->data->CurrActionData() : nullptr;
  if (!order) return {};
  const Heroes& heroes = (order->isPlayerHero ? localPlayer : enemyPlayer)->heroes;
  // An order for a hero who isn't there can't be played, so the rest is skipped.
  if (!HasIndex(heroes, order->heroIndex)) {
    SkipReplay(true);
    return {};
  }
  Ref<Character> hero = heroes[order->heroIndex];
  hero->ResetCooldown(0);
  NotifyNextHeroToAct(hero);
  return hero;
}

void Battle::UpdateBattlefieldCooldown(float time) {
  Heroes ready;
  for (const auto& side : {localPlayer, enemyPlayer}) {
    for (const Ref<Character>& hero : side->heroes) {
      if (!hero->IsAlive()) continue;
      hero->UpdateCooldown(time);
      if (hero->CanActNow()) ready.push_back(hero);
    }
  }
  SortByTurnOrder(ready);
  // Only the first is dealt with; others who are ready wait for a later call.
  if (ready.empty() || CheckHeroStatuses(ready.front())) return;

  // A recorded battle may have been decided by statuses after its last order, so they have had their turn first.
  if (DidRecordRunOut()) {
    EndPlayback();
  } else {
    NotifyNextHeroToAct(ready.front());
  }
}

// Returns true if a status acted. A hero with two due statuses gets true twice, and is announced
// on the third look.
bool Battle::CheckHeroStatuses(const Ref<Character>& candidate) {
  const bool isFirstLook = !Contains(turnsBegun, candidate);
  // Durations go down on the first look only; otherwise each acting status would shorten all the
  // others.
  if (isFirstLook) turnsBegun.push_back(candidate);
  UpdateHeroStatuses(*candidate, isFirstLook, true);

  for (const Ref<CharacterBattleStatus>& status : candidate->activeBattleStatueses) {
    // A delayed status is passed over with 2 left and acts with 1 left. Those marked have already
    // had their say this turn.
    if (status->didAffectHeroTurn || (status->IsDelayBased() && status->remainingDuration > 1)) continue;
    status->didAffectHeroTurn = true;
    if (QueueStatusResults(candidate, *status) || FindEffect(*status, StatModifierTypes::SkipTurn)) {
      onHeroPreTurnStatuses({.player = RefTo(&GetOwnerForHero(*candidate)), .hero = candidate});
      // Leaving at once also means that handlers may change the status list without upsetting this
      // loop.
      return true;
    }
  }
  return false;
}

bool Battle::QueueStatusResults(const Ref<Character>& hero, const CharacterBattleStatus& status) {
  const size_t before = statusResultsQueue.size();
  for (const auto type : {StatModifierTypes::ChangeHealthPercent, StatModifierTypes::ChangeHealth}) {
    const StatModifier* effect = FindEffect(status, type);
    if (!effect) continue;
    const int32_t amount = RoundToInt(effect->GetPowerAffectedByOwner(status.statusCreator.Get(), false));
    // The sign is turned, as the field holds damage: a power of -10 is 10 damage, and a power of 5
    // heals as -5.
    statusResultsQueue.push_back({.damageForAffectedHero = -amount, .actingHero = hero});
  }
  return statusResultsQueue.size() > before;
}

void Battle::NotifyNextHeroToAct(const Ref<Character>& hero) {
  // Set before the event, so that a handler can request the hero's action right away.
  nextToAct = hero;
  onHeroReadyToAct({.player = RefTo(&GetOwnerForHero(*hero)), .hero = hero});
}

// The pointer lasts only until the queue next changes.
const HeroActionResult* Battle::NextStatusResult() const {
  return statusResultsQueue.empty() ? nullptr : &statusResultsQueue.front();
}

void Battle::PerformHeroStatusUpdate() {
  // The queue is emptied first, so results added meanwhile wait for the next call.
  for (const HeroActionResult& result : std::exchange(statusResultsQueue, {})) {
    // An earlier result may have killed the hero; the later ones are then dropped.
    if (result.actingHero->IsAlive()) result.actingHero->HeroAffectedByAction(result);
  }
}

void Battle::UpdateHeroStatuses(Character& character, bool reduceDuration, bool isOnTurnStart) {
  Statuses& statuses = character.activeBattleStatueses;
  for (const Ref<CharacterBattleStatus>& status : statuses) {
    // Each status counts down at one of the two moments, at the start of the turn or outside it,
    // never at both.
    if (reduceDuration && status->IsDurationBased() && status->ReduceDurationOnTurnStart() == isOnTurnStart)
      --status->remainingDuration;
    // Clears the marks, so that the statuses can act again next turn.
    if (!isOnTurnStart) status->didAffectHeroTurn = false;
  }
  statuses = Where(statuses, [&](const Ref<CharacterBattleStatus>& status) {
    // A duration that falls from 1 to 0 ends the status. One without a duration stays while its
    // aura reaches the hero.
    return status->IsDurationBased() ? status->remainingDuration >= 1 : !IsOutOfAura(character, *status);
  });
  // Follows the removal, so that ended statuses no longer count.
  character.RefreshStats();
  character.RefreshAbilityRanges();
}

bool Battle::IsOutOfAura(const Character& character, const CharacterBattleStatus& status) const {
  const Character* source = status.statusCreator.Get();
  // A status that isn't adjacent-based, or whose creator is gone, never ends this way.
  if (!status.IsAdjacentBased() || !source) return false;
  const Ability* aura = FirstPassiveAbility(*source);
  return !aura || !Contains(GetAbilityHexes(*source, *aura), character.mapPosition.Get());
}

}  // namespace velmora
