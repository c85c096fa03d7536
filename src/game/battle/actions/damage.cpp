/*
 * Works out what one action does to the character on one hex: whether it hits, which status it
 * leaves, whether recovery is quick and how much health changes. CalculateDamage first settles
 * immunity, ready-made results, death abilities and empty hexes, then asks JudgeHit, because
 * status and damage both depend on the hit. FinalAmount takes the figure from BaseAmount through
 * retaliation, critical hits, line of sight and defense. Nothing is rolled here; the odds come
 * from action.randomOdds. Positive amounts are damage and negative ones healing.
 */
#include "game/battle/actions/battle_actions_system.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace BattleActionsSystem {
namespace {

namespace Consts = GameConsts::Battle::General;

constexpr float MISS_CHANCE_SCALE = 33;
constexpr float MAX_MISS_CHANCE = 12;

int32_t Scaled(int32_t amount, float factor) { return RoundToInt(static_cast<float>(amount) * factor); }

// A switch counts as off when there is no battle info or battle data, so an estimate is never
// restricted by it.
bool IsDisabled(const DamageQuery& query, bool BattleData::* flag) {
  return query.info && query.info->data && (*query.info->data).*flag;
}

// Before the hit is judged: the class bonus, the target's counters, and the weakening of areas and chains.
int32_t BaseAmount(const HeroAction& action, const Character& target, const DamageQuery& query) {
  const Ability& ability = *action.ability;
  const AbilityType type = ability.GetAbilityType();
  const int32_t classDamage = ability.ClassBonusDamage(action.hero->ClassInfo(), target.ClassInfo());
  int32_t amount = RoundToInt(target.UpdateDamageRecievedWithActiveEffects(type, static_cast<float>(classDamage)));
  if (!query.isActionTargetHex && type != AbilityType::Melee && type != AbilityType::BoostAlly) {
    amount = Scaled(amount, Consts::BATTLE_DAMAGE_AREA_EFFECT);
  }
  // The first hero of a chain has index 0 and takes the full amount, as does the default of -1.
  // Index 2 applies the bounce factor twice.
  if (query.targetIndex > 0 && ability.RangeType() == AbilityRangeType::Chain) {
    amount =
        Scaled(amount, std::pow(Consts::BATTLE_DAMAGE_BOUNCING_CHAIN_EFFECT, static_cast<float>(query.targetIndex)));
  }
  return amount;
}

bool DoesMiss(const HeroAction& action, const Character& target) {
  const float accuracy = action.ability->Accuracy();
  const auto agility = static_cast<float>(target.Agility());
  if (accuracy <= 0 || accuracy > agility) return false;
  // Accuracy 80 against agility 100 gives 0.2 * 33 = 6.6, so a roll of 6 misses and 7 hits.
  // Accuracy 50 would give 16.5 and is capped at 12.
  const float chance = std::min((1 - accuracy / agility) * MISS_CHANCE_SCALE, MAX_MISS_CHANCE);
  return chance > static_cast<float>(action.randomOdds.missValue);
}

bool IsBlocked(const Battle& battle, const HeroAction& action, const Character& target) {
  const auto block = target.GetActiveEffectOfType(StatModifierTypes::ChanceToBlockEnemyAttack);
  // A hero who has to skip the turn can't block, and help from an ally is never blocked. The roll
  // may equal the power: with power 20, a roll of 20 is still blocked.
  return block && !target.HasActiveEffectOfType(StatModifierTypes::SkipTurn) &&
         battle.AreHeroesEnemies(action.hero.Get(), &target) &&
         block->power >= static_cast<float>(action.randomOdds.blockValue);
}

HeroActionResultType JudgeHit(const Battle& battle, const HeroAction& action, const Character& target,
                              const DamageQuery& query) {
  if (!query.allowRandom) return HeroActionResultType::Standard;
  // One switch turns off both misses and blocks. A miss is judged first, so an action that would
  // do both counts as a miss.
  if (!IsDisabled(query, &BattleData::disableMiss)) {
    if (DoesMiss(action, target)) return HeroActionResultType::Miss;
    if (IsBlocked(battle, action, target)) return HeroActionResultType::Blocked;
  }
  const bool isCritical = !action.IsRetaliateAction() && !IsDisabled(query, &BattleData::disableCritical) &&
                          action.randomOdds.criticalValue < action.ability->CriticalChance();
  return isCritical ? HeroActionResultType::Critical : HeroActionResultType::Standard;
}

bool IsQuick(const HeroAction& action, const DamageQuery& query) {
  // Depends on whether the rolls were made, not on allowRandom. Retaliation and repeating
  // abilities never recover quickly.
  return action.randomOdds.didCalculate && !IsDisabled(query, &BattleData::disableQuick) &&
         action.ability->AllowsQuickRecovery() && !action.IsRetaliateAction() && action.ability->RepeatTimes() == 0 &&
         action.randomOdds.quickValue <= GetQuickChance(action.hero->Agility());
}

int32_t FinalAmount(const Battle& battle, const HeroAction& action, const Character& target, HeroActionResultType hit,
                    const DamageQuery& query) {
  int32_t amount = BaseAmount(action, target, query);
  if (action.IsRetaliateAction()) amount = Scaled(amount, action.ability->RetaliatePower());
  if (hit == HeroActionResultType::Critical) amount *= 2;
  // Measured to the hex the action was aimed at, not the one being weighed, so all heroes in an
  // area share the same line of sight factor.
  amount =
      Scaled(amount, DamageMultiplierForAction(battle, *action.hero->mapPosition, *action.targetHex, *action.ability));
  // Defense weakens damage only, and the result stops at the health the target has left.
  if (amount >= 1) return std::min(Scaled(amount, 100 / target.Defense()), target.CurrHealth());
  // Healing stops at the missing health: -50 on a hero who lacks 30 becomes -30.
  return amount < 0 ? std::max(amount, -target.MissingHealth()) : 0;
}

}  // namespace

HeroActionResult CalculateDamage(const Battle& battle, const HeroAction& action, const BattleHex& actionCurrentHex,
                                 const DamageQuery& query) {
  const Ability& ability = *action.ability;
  const Character* target = actionCurrentHex.GetCharacter();
  HeroActionResult result{.actingHero = action.hero};
  // Comes before the ready-made results, so immunity also holds against derived actions and preset
  // damage.
  if (target && target->IsImmuneToAbilityDamage(ability.DamageType())) return result;
  // A derived action, or one whose damage was already set, brings its own result, which must not
  // be calculated a second time.
  if (action.IsDerivedAction() || action.actionResult.damageForAffectedHero != 0) return action.actionResult;
  // Placed before the check for a target, so a death ability reports its damage for an empty hex
  // too.
  if (ability.IsDeathAbility()) {
    result.damageForAffectedHero = ability.Damage();
    return result;
  }
  if (!target) {
    result.resultType = HeroActionResultType::Miss;
    return result;
  }

  if (!query.info || query.info->battleType != BattleType::Tutorial) {
    result.classEffectType = action.hero->ClassInfo().EffectOnClassId(target->ClassId(), ability.GetAbilityType());
  }
  result.resultType = JudgeHit(battle, action, *target, query);
  const Ref<CharacterBattleStatus> status = ability.GetCurrentBattleStatus();
  // Needs resultType to be set already, because a status takes hold only when the action hit.
  if (ShouldApplyStatus(action, status.Get(), result, query)) result.affectedHeroBattleEffect = status;
  result.quickRecovery = IsQuick(action, query);
  if (result.DidHit()) result.damageForAffectedHero = FinalAmount(battle, action, *target, result.resultType, query);
  // The calculation only reads the action; whoever is shown the result may go on to use it.
  result.originalAction = const_cast<HeroAction*>(&action);
  return result;
}

float DamageMultiplierForAction(const Battle& battle, const BattleHex& source, const BattleHex& targetHex,
                                const Ability& ability) {
  if (!ability.IsShotOrSpell() || source.Type() == TileType::Tower ||
      ability.RangeType() == AbilityRangeType::AllOnPath || ability.Range().ignoreBlocks) {
    return 1;
  }
  const auto isInTheWay = [&](const BattleHex* hex) {
    // Both ends are left out, as the target is often an enemy and would otherwise block the shot
    // aimed at it.
    return hex != &source && hex != &targetHex &&
           (hex->Type() == TileType::Stones || battle.AreHeroesEnemies(source.GetCharacter(), hex->GetCharacter()));
  };
  // One obstacle is enough, and several weaken the shot no further.
  return Exists(battle.Map().GetLineOfSight(source, targetHex), isInTheWay) ? Consts::BATTLE_LINE_OF_SIGHT_EFFECT : 1;
}

bool ShouldApplyStatus(const HeroAction& action, const CharacterBattleStatus* potentialStatus,
                       const HeroActionResult& result, const DamageQuery& query) {
  if (!potentialStatus) return false;
  // Skipped for estimates, which assume success. A chance equal to the roll succeeds.
  if (query.allowRandom && potentialStatus->SuccessChance() < action.randomOdds.effectSuccess) return false;
  if (!result.DidHit() || action.hero->IsDynamicBattleObject()) return false;
  return ShouldAllowSpecificStatus(action, *potentialStatus, query.info);
}

bool ShouldAllowSpecificStatus(const HeroAction& action, const CharacterBattleStatus& potentialStatus,
                               const BattleInfo* battleInfo) {
  constexpr int32_t PUPPET = CharacterBattleStatus::PUPPETEER_STATUS_ID;
  if (!battleInfo || potentialStatus.Id() != PUPPET) return true;
  const auto opponents = action.actingPlayer->isLocalPlayer ? battleInfo->EnemyPlayerBattleWaveParty()
                                                            : battleInfo->LocalPlayerBattleWaveParty();
  // Counts the heroes on the side opposing the acting player who already carry the status, so the
  // limit holds for each side separately.
  const int32_t puppets =
      Count(opponents, [](const Ref<Character>& hero) { return hero->FindBattleStatus(PUPPET) != nullptr; });
  return puppets < CharacterBattleStatus::MAX_PUPPETS_ALLOWED_PER_SIDE;
}

int32_t GetQuickChance(int32_t heroAgility) {
  // The upper bounds are inclusive: agility 100 gives 10 and 101 gives 15.
  if (heroAgility <= 100) return 10;
  if (heroAgility <= 250) return 15;
  return heroAgility <= 500 ? 20 : 25;
}

}  // namespace BattleActionsSystem

}  // namespace velmora
