/*
 * Exercises single abilities and the hero that carries them: damage, range, cooldown, upgrades,
 * statuses, badge texts, retaliation and the choice of a computer scheme. Most cases build a hero
 * around one plain ability with Give, put modifiers on the hero with Afflict, and then read the
 * ability again, since its values are worked out from the hero's current effects. Battle cases
 * feed actions made by Attack back into the hero, which changes its hit count, cooldown and right
 * to retaliate. The hero is shared fixture state, so the order of calls within a test matters.
 */
#include <limits>

#include "game/battle/actions/hero_action.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "support/hero_test.h"

namespace velmora {
namespace {

class AbilityTest : public HeroTest {
 protected:
  // Builds a new hero into the fixture and returns the ability just added, which is the last in
  // its list. The reference belongs to that hero: another Give replaces the hero, so take the new
  // reference and drop the old one.
  Ability& Give(AbilityBaseData definition, float attack = 100) {
    hero = HeroBuilder().WithAbility(std::move(definition)).Kind([=](auto& kind) { kind.power = attack; }).Build();
    return *hero->Abilities().back();
  }

  // Wraps a new Ability object with the same id, bound to the fixture's current hero, so a hero
  // must have been built first.
  HeroAction Attack(const Ability& ability, HeroActionResultType result = HeroActionResultType::Standard) const {
    HeroAction action;
    action.ability = MakeRef<Ability>(ability.Id(), *hero);
    action.actionResult.resultType = result;
    return action;
  }

  Ref<Character> hero;
};

TEST_F(AbilityTest, DamageFollowsAttackAndLevel) {
  struct Case {
    int32_t start;
    int32_t level;
    float attack;
    int32_t damage;
  };
  // Attack 150 lifts 10 by half to 15, but a negative start of -40 grows by only a quarter, to
  // -50. A start of 0 stays 0 at level 5, and the last two rows stop at the limits of a signed
  // 16-bit number.
  for (const Case c : {Case{10, 3, 100, 12},
                       {10, 0, 150, 15},
                       {-40, 0, 150, -50},
                       {0, 5, 100, 0},
                       {40000, 0, 100, 32767},
                       {-40000, 0, 100, -32768}}) {
    Ability& ability = Give(PlainAbility(AbilityType::Magic, c.start), c.attack);
    ability.Data().damageLevel = c.level;
    EXPECT_EQ(ability.Damage(), c.damage) << c.start;
  }
  const Ability& ability = Give(PlainAbility(AbilityType::Magic, 15));
  EXPECT_EQ(ability.DamageWithClassBonus(CharacterClassEffectTypes::Weak), 10);
  EXPECT_EQ(ability.DamageWithClassBonus(CharacterClassEffectTypes::Strong), 22);
}

TEST_F(AbilityTest, EffectsReachOnlyTheirAbilityTypeAndParameter) {
  auto definition = PlainAbility(AbilityType::Ranged, 100);
  definition.criticalChance = {5, 10};
  const Ability& shot = Give(definition);
  Afflict(*hero, {AbilityEffect(AbilityType::Ranged, AbilityParamTypes::Damage, ModifyTypes::Mult, 10),
                  AbilityEffect(AbilityType::Ranged, AbilityParamTypes::Damage, ModifyTypes::Mult, 10),
                  AbilityEffect(AbilityType::Melee, AbilityParamTypes::Damage, ModifyTypes::Add, 50),
                  AbilityEffect(AbilityType::Ranged, AbilityParamTypes::CriticalChance, ModifyTypes::Add, 7)});
  // The two 10 percent effects are summed before they apply: 100 becomes 120, where compounding
  // would give 121. The Melee bonus of 50 stays out, and the critical chance effect leaves the
  // damage alone.
  EXPECT_EQ(shot.Damage(), 120);
  EXPECT_EQ(shot.CriticalChance(), 17);

  Afflict(*hero, {{StatModifierTypes::ForceCriticalHits}});
  EXPECT_EQ(shot.CriticalChance(), 100);
  // Even forced critical hits leave the move ability at 0.
  EXPECT_EQ(hero->MoveAbility()->CriticalChance(), 0);
}

TEST_F(AbilityTest, ProgressiveDamageCountsUpToEightHits) {
  const Ability& blow = Give(PlainAbility(AbilityType::Melee, 100));
  Afflict(*hero, {{StatModifierTypes::ProgressiveDamage, 10}});
  using enum HeroActionResultType;
  // Standard and Critical count as hits, while Miss and Blocked neither count nor reset the run.
  // Three hits at 10 percent each turn 100 into 130.
  for (const auto result : {Standard, Miss, Critical, Blocked, Standard})
    hero->HeroPerformedAction(Attack(blow, result));
  EXPECT_EQ(blow.Damage(), 130);
  // Nine more make twelve hits in all, but the bonus stops at eight: 100 plus 80 percent is 180.
  for (int i = 0; i < 9; ++i) hero->HeroPerformedAction(Attack(blow));
  EXPECT_EQ(blow.Damage(), 180);
}

TEST_F(AbilityTest, MeleeReachesOneHexBeyondTheMove) {
  const Ability& blow = Give(PlainAbility(AbilityType::Melee, 10));
  Ability& move = *hero->MoveAbility();
  EXPECT_EQ(blow.Range().max, 4);
  EXPECT_EQ(hero->range.max, 4);

  // A reduction alone cannot take the move below 1 hex, however large it is; only blocking the
  // ability brings it to 0. The melee reach follows as 0 + 1.
  Afflict(*hero, {AbilityEffect(AbilityType::Move, AbilityParamTypes::Range, ModifyTypes::Add, -9)});
  EXPECT_EQ(move.Range().max, 1);
  Afflict(*hero, {{.type = StatModifierTypes::BlockAbilityUsage, .abilityTypes = {AbilityType::Move}}});
  EXPECT_EQ(move.Range().max, 0);
  EXPECT_EQ(blow.Range().max, 1);
  // With a range of 0 there is no shorter move to reward, so the full 5 seconds stand.
  EXPECT_FLOAT_EQ(move.GetMovementCooldown(0), 5);

  EXPECT_EQ(ProgressionSystem::UpgradePointsSpentPerAbility(move), 0);
}

TEST_F(AbilityTest, ShortMovesAndAgilityShortenTheCooldown) {
  const Ability& move = Give(PlainAbility(AbilityType::Move, 0, 4));
  // One hex costs 2.375 seconds of the full 5. Asking for 8 hexes, beyond the ability's range,
  // still costs 5 and no more.
  EXPECT_FLOAT_EQ(move.GetMovementCooldown(1), 5 * 0.475f);
  EXPECT_FLOAT_EQ(move.GetMovementCooldown(8), 5);
  // Raising agility by 100 percent doubles it, which halves the cooldown from 5 to 2.5.
  Afflict(*hero, {StatEffect(CharacterStats::Agility, ModifyTypes::Mult, 100)});
  EXPECT_FLOAT_EQ(move.Cooldown(), 2.5f);
}

TEST_F(AbilityTest, TheCheapestUpgradesComeFirstAndAddUpToWhatWasSpent) {
  auto status = PlainStatus();
  // Three status levels leave two upgrades to buy, the BattleStatus steps at 6 and 8 below.
  status.levels.resize(3);
  auto definition = PlainAbility(AbilityType::Ranged, 10);
  definition.damage.maxLevel = 2;
  definition.cooldown.maxLevel = 1;
  definition.repeat = {1, 0};
  // The second range entry carries its own price, 7, and the new range, 0 to 5. The variable's
  // second entry below likewise costs 9 and raises its value from 20 to 50.
  definition.range.push_back({7, {0, 5}});
  definition.battleStatusID = DefineStatus(status);
  definition.varsData = {{0, AbilityVarTypes::SpawnLevel, {{0, 20}, {9, 50}}}};
  Ability& ability = Give(definition);

  using enum AbilityParamTypes;
  const std::vector<std::pair<AbilityParamTypes, int32_t>> expected = {
      {Damage, 1}, {Cooldown, 1},     {Damage, 2}, {BattleStatus, 6},
      {Range, 7},  {BattleStatus, 8}, {Var, 9},    {RepeatTimes, 10}};
  for (const auto& step : expected) {
    const Ability::Upgrade upgrade = ability.GetBestCostUpgrade();
    // Each purchase changes which upgrade is cheapest next, so the test stops at the first wrong
    // step. Damage and Cooldown both cost 1 at the start, and Damage wins the tie.
    ASSERT_EQ(std::pair(upgrade.param, upgrade.cost), step);
    ability.UpgradeAbilityParam(upgrade.param, upgrade.varId);
  }
  // Once nothing is left to buy, the cost is the largest int32_t, so a caller comparing it with
  // its points finds it out of reach.
  EXPECT_EQ(ability.GetBestCostUpgrade().cost, std::numeric_limits<int32_t>::max());
  // The eight steps cost 1 + 1 + 2 + 6 + 7 + 8 + 9 + 10 = 44.
  EXPECT_EQ(ProgressionSystem::UpgradePointsSpentPerAbility(ability), 44);
  EXPECT_EQ(ProgressionSystem::AmountOfSkillUpgradesPerAbility(ability), 8);
  EXPECT_EQ(ability.Range().max, 5);
  // The upgraded variable is a percentage of the hero's level: 50 percent of 10 is 5.
  EXPECT_EQ(ability.GetSpawnVarValue(*HeroBuilder().Level(10).Build()), 5);
  EXPECT_EQ(ability.GetSpawnVarValue(*hero), 1);
}

TEST_F(AbilityTest, AnEffectLendsItsStatusToAnAbilityWithoutOne) {
  const Ability& blow = Give(PlainAbility(AbilityType::Melee, 10));
  EXPECT_FALSE(blow.GetCurrentBattleStatus());
  const int32_t poison = DefineStatus(PlainStatus());
  Afflict(*hero,
          {{.type = StatModifierTypes::SetAttackStatus, .abilityTypes = {AbilityType::Melee}, .status = poison}});

  EXPECT_EQ(blow.GetCurrentBattleStatus()->Id(), poison);
  // The lent status names the bearer of the effect as its creator, and the move ability gets none
  // because the effect lists only Melee.
  EXPECT_EQ(blow.GetCurrentBattleStatus()->statusCreator, hero);
  EXPECT_FALSE(hero->MoveAbility()->GetCurrentBattleStatus());
}

TEST_F(AbilityTest, BadgeTexts) {
  auto curse = PlainAbility(AbilityType::Magic);
  curse.battleStatusID = DefineStatus(PlainStatus());
  auto summon = PlainAbility(AbilityType::Spawn);
  summon.spawnIDs = {1};
  const std::pair<AbilityBaseData, std::string> cases[] = {{PlainAbility(AbilityType::Move), "2 RNG"},
                                                           {PlainAbility(AbilityType::Melee, 12), "12 DMG"},
                                                           {PlainAbility(AbilityType::BoostAlly, -9), "9 HP"},
                                                           {curse, "2 TURNS"},
                                                           {summon, "Spawn "}};
  for (const auto& [definition, text] : cases) {
    // The sign of a boost is dropped, so -9 reads 9 HP. The Spawn text ends in a space because the
    // joining space remains when the second part is empty.
    const auto [value, desc] = Give(definition).GetAbilityStrings();
    EXPECT_EQ(value + " " + desc, text);
  }
}

TEST_F(AbilityTest, CooldownsAddUpAndRetaliationComesBackWithTheTurn) {
  const Ability& blow = Give(PlainAbility(AbilityType::Melee, 10));
  hero->RefreshBattleActions();
  hero->UpdateCooldown(4);
  hero->StartCooldown(3);
  // The first cooldown of 5 has 1 second left after 4 pass. Starting 3 more adds to both sides: 4
  // seconds remain out of 8.
  EXPECT_FLOAT_EQ(hero->CooldownRemainingPercentage(), 4.f / 8);

  EXPECT_TRUE(hero->ShouldRetaliate(Attack(blow)));
  EXPECT_FALSE(hero->ShouldRetaliate(Attack(*hero->MoveAbility())));
  hero->Retaliated();
  EXPECT_FALSE(hero->ShouldRetaliate(Attack(blow)));

  HeroAction quick = Attack(blow);
  // Quick recovery leaves 1 second instead of a full cooldown. The 2 seconds that pass next end
  // it, and the new turn restores the retaliation spent above.
  quick.actionResult.quickRecovery = true;
  hero->HeroPerformedAction(quick);
  EXPECT_FLOAT_EQ(hero->CooldownRemainingSeconds(), 1);
  hero->UpdateCooldown(2);
  EXPECT_TRUE(hero->CanActNow());
  EXPECT_TRUE(hero->ShouldRetaliate(Attack(blow)));
  Afflict(*hero, {{StatModifierTypes::BlockRetaliate}});
  EXPECT_FALSE(hero->ShouldRetaliate(Attack(blow)));
}

TEST_F(AbilityTest, AHitTakesHealthAndLeavesItsStatus) {
  // The context must be in place before the hero is built and last through the test, so that
  // health is read under the battle's rules.
  const ScopedViewingContext battle(PlayerViewingContext::DEFAULT_DONT_HEAL, PlayerViewingContextSource::BattleManager);
  hero = HeroBuilder().Build();
  hero->RefreshBattleActions();
  auto stun = PlainStatus({{StatModifierTypes::SkipTurn}});
  stun.shouldResetCooldown = true;
  int32_t lost = 0;
  hero->onHeroWasAttacked.Add([&](const HeroActionResult&, int32_t healthDelta) { lost = healthDelta; });

  hero->HeroAffectedByAction(
      {.damageForAffectedHero = 30, .affectedHeroBattleEffect = MakeRef<CharacterBattleStatus>(DefineStatus(stun), 0)});
  EXPECT_EQ(hero->CurrHealth(), 70);
  // The status resets the cooldown, so the hero's turn comes at once, yet SkipTurn keeps it from
  // acting in that turn.
  EXPECT_TRUE(hero->CanActNow());
  EXPECT_FALSE(hero->WillBeAllowedToAct());

  hero->HeroAffectedByAction({.damageForAffectedHero = 500});
  // Listeners hear the health really lost, as a positive number: 500 damage against the 70 left
  // reports 70.
  EXPECT_EQ(lost, 70);
}

TEST_F(AbilityTest, TheComputerPlaysAHeroTheWayItsPointsWereSpent) {
  auto builder = HeroBuilder().WithAbility(Upgradable(AbilityType::Melee)).WithAbility(Upgradable(AbilityType::Magic));
  builder.Kind(
      [](auto& kind) { kind.aiOptions = {{CharacterAIOptionType::Default, 5}, {CharacterAIOptionType::Ranged, 9}}; });
  struct Case {
    int32_t level;
    int32_t magicCooldownLevel;
    int32_t scheme;
  };
  // The Ranged scheme needs both level 10 and a clear lead in Magic. Its 3 + 1 upgrade levels
  // against 2 in Melee are enough; 3 against 2 are not, and level 9 falls back to Default.
  for (const Case c : {Case{10, 1, 9}, {10, 0, 5}, {9, 1, 5}}) {
    hero = builder.Level(c.level).Build();
    // The added abilities sit at 1 and 2, in the order the builder received them.
    hero->Abilities()[1]->Data().damageLevel = 2;
    hero->Abilities()[2]->Data().damageLevel = 3;
    hero->Abilities()[2]->Data().cooldownLevel = c.magicCooldownLevel;
    EXPECT_EQ(hero->AISchemeId(), c.scheme);
  }

  // The scheme has to be in the static data before it is used, because the effect refers to it by
  // its id, 1200. It then overrides the choice made from upgrades.
  StaticData().charactersAISchemes->aiSchemes.push_back(
      MakeRef<CharactersAIScheme>(CharactersAIScheme{"Mad", 1200, {42}}));
  Afflict(*hero, {{StatModifierTypes::ChangeAIScheme, 1200}});
  EXPECT_TRUE(hero->BattleIsAutoControlled());
  EXPECT_EQ(hero->AIActions().front(), 42);
}

}  // namespace

}  // namespace velmora
