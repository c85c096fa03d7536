/*
 * Plays out single battle actions on a small hex board and checks what they do to health,
 * position, statuses, cooldowns and the recorded history. Stage sets up both sides and the ground,
 * with "ours" and "theirs" holding the heroes in the order given; Act carries out one hero's order
 * and returns the ids of the actions that followed from it. Expected health is easiest to follow
 * from the staged values: heroes start at 100, and a standard blow of SLASH or ARROW takes 20. One
 * battle can hold several orders, and later checks then build on the state the earlier ones left.
 */
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/battle/actions/battle_actions_system.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/abilities/ability.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Skill;

using ActionsTest = BattleTest;

TEST_F(ActionsTest, AMeleeAttackerWalksUpStrikesAndIsStruckBackOncePerCooldown) {
  Stage({{{3, 6}}}, {{{3, 3}}});
  // The hero walks two hexes, from 3,6 to 3,4, strikes for 20 and is struck back for 10, which
  // gives 90 and 80.
  EXPECT_THAT(Act(ours[0], SLASH, {3, 3}), ElementsAre(WALK, SLASH, SLASH));
  EXPECT_EQ(ours[0]->mapPosition, &At({3, 4}));
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(90, 80));
  // The strike costs 50, and the two hexes walked add half of their movement cooldown.
  EXPECT_FLOAT_EQ(ours[0]->CooldownRemainingSeconds(), 50 + ours[0]->MoveAbility()->GetMovementCooldown(2) / 2);
  // The second order needs no walk, and the enemy has already used its answer for this cooldown,
  // so a single SLASH remains.
  EXPECT_THAT(Act(ours[0], SLASH, {3, 3}), ElementsAre(SLASH));
}

TEST_F(ActionsTest, AnIllegalOrderIsRefusedAndChangesNothing) {
  Stage({{{3, 6}, {SLASH, ARROW, MEND, BANNER}}, {{2, 4}}}, {{{3, 3}}, {{0, 0}}, {{5, 4}}},
        {{3, 7, TileType::Stones}, {5, 4, TileType::Trees}});
  const auto& hero = ours[0];
  // Builds a strike at 3,3 made from a chosen hex, so that the hex alone decides whether the order
  // is legal.
  const auto strikingFrom = [&](OffsetCoord cell) {
    auto order = Order(hero, SLASH, {3, 3});
    order->meleeDirectionHex = &At(cell);
    return order;
  };
  TurnOf(hero);
  // Each order breaks one rule. The map's key names it and is printed when the order is accepted
  // after all.
  const std::map<std::string, Ref<HeroAction>> orders = {
      {"out of turn", Order(ours[1], WALK, {2, 5})},      {"too far to walk", Order(hero, WALK, {3, 1})},
      {"onto stones", Order(hero, WALK, {3, 7})},         {"onto a hero", Order(hero, WALK, {2, 4})},
      {"at a friend", Order(hero, SLASH, {2, 4})},        {"at nobody", Order(hero, ARROW, {3, 5})},
      {"out of range", Order(hero, ARROW, {0, 0})},       {"into trees", Order(hero, ARROW, {5, 4})},
      {"healing the healthy", Order(hero, MEND, {2, 4})}, {"a passive", Order(hero, BANNER, {2, 4})},
      {"another's ability", Order(hero, VENOM, {3, 3})},  {"from afar", strikingFrom({3, 5})},
      {"from a taken hex", strikingFrom({2, 4})},         {"from out of reach", strikingFrom({3, 2})},
  };
  for (const auto& [why, order] : orders) EXPECT_FALSE(battle->AddHeroActionRequest(order)) << why;
  EXPECT_EQ(battle->CurrAction(), 0);
  EXPECT_FALSE(battle->NextAction());
  EXPECT_THAT(info->recordedActions, IsEmpty());
  // The same strike from a free hex within reach is accepted, so the refusals above were not
  // caused by the stage itself.
  EXPECT_TRUE(battle->AddHeroActionRequest(strikingFrom({4, 4})));
}

TEST_F(ActionsTest, AnArcherShootsByChoiceUntilAnEnemyStandsBesideIt) {
  Stage({{{3, 6}, {ARROW, SLASH}}}, {{{3, 3}}});
  const auto choices = [&] {
    const HeroRange range = battle->GetHeroRange(*ours[0]);
    return Select(range.Find(*theirs[0]->mapPosition)->abilities, &Ability::Id);
  };
  EXPECT_THAT(choices(), ElementsAre(ARROW, SLASH));
  // The enemy walks to 3,5, next to the archer at 3,6, and ARROW drops out of the choices.
  Act(theirs[0], WALK, {3, 5});
  EXPECT_THAT(choices(), ElementsAre(SLASH));
}

TEST_F(ActionsTest, EachRangeTypeCoversItsShape) {
  Stage({{{3, 6}}}, {{{3, 5}}, {{3, 3}}, {{0, 0}}}, {{3, 4, TileType::Trees}});
  const auto area = [&](int32_t abilityId, OffsetCoord target) {
    return Select(battle->GetAbilityArea(At({3, 6}), Ability(abilityId, *ours[0]), At(target)),
                  [](const BattleHex* hex) { return Cell(*hex); });
  };
  // In these lists the target's hex comes first, apart from DEFEND, which covers the user's own
  // hex whatever the target. BLAST at the corner keeps the two neighbours that are on the board.
  // CLEAVE takes the six hexes around the attacker. LANCE runs on through the trees at 3,4, while
  // BEAM leaves that hex out. CHAIN leaps from 3,5 to the enemy at 3,3 but not to the one at 0,0.
  EXPECT_THAT(area(ARROW, {3, 3}), ElementsAre("3,3"));
  EXPECT_THAT(area(BLAST, {0, 0}), ElementsAre("0,0", "1,0", "0,1"));
  EXPECT_THAT(area(CLEAVE, {3, 5}), ElementsAre("3,5", "4,7", "4,6", "2,6", "2,7", "3,7"));
  EXPECT_THAT(area(LANCE, {3, 5}), ElementsAre("3,5", "3,4", "3,3"));
  EXPECT_THAT(area(BEAM, {3, 3}), ElementsAre("3,3", "3,6", "3,5"));
  EXPECT_THAT(area(DEFEND, {3, 3}), ElementsAre("3,6"));
  EXPECT_THAT(area(CHAIN, {3, 5}), ElementsAre("3,5", "3,3"));
  EXPECT_EQ(area(BREATH, {3, 5}).size(), 1u + 3 + 5);
  EXPECT_EQ(area(INFERNO, {3, 5}).size(), 63u);
}

TEST_F(ActionsTest, RollsAndCoverDecideTheDamage) {
  using enum HeroActionResultType;
  Stage({{{3, 6}, {ARROW}}, {{1, 6}, {ARROW}}, {{5, 6}, {ARROW}}}, {{{3, 3}}, {{1, 3}}, {{5, 3}}},
        {{1, 4, TileType::Stones}, {5, 4, TileType::Stones}, {5, 6, TileType::Tower}});
  // Computes the result without playing the order, so health stays as it was and the same pair can
  // be used again. The callback changes the one roll under test.
  const auto shoot = [&](int index, const std::function<void(PrecalcRandomResults&)>& roll) {
    const auto order = Order(ours[index], ARROW, theirs[index]->mapPosition->GetCoord());
    roll(order->randomOdds);
    const auto result = BattleActionsSystem::CalculateDamage(*battle, *order, *order->targetHex, {.allowRandom = true});
    return std::pair(result.resultType, result.damageForAffectedHero);
  };
  // The boundaries: a miss roll of 11 misses and 12 hits; a critical roll of 9 doubles 20 to 40,
  // and 10 does not. Stones in the way halve the damage to 10, except for the third archer, who
  // shoots from a tower.
  EXPECT_EQ(shoot(0, [](auto& rolls) { rolls.missValue = 11; }), std::pair(Miss, 0));
  EXPECT_EQ(shoot(0, [](auto& rolls) { rolls.missValue = 12; }), std::pair(Standard, 20));
  EXPECT_EQ(shoot(0, [](auto& rolls) { rolls.criticalValue = 9; }), std::pair(Critical, 40));
  EXPECT_EQ(shoot(1, [](auto& rolls) { rolls.criticalValue = 10; }), std::pair(Standard, 10));
  EXPECT_EQ(shoot(2, [](auto&) {}), std::pair(Standard, 20));

  Afflict(*theirs[0], Affliction::SHIELDED);
  EXPECT_EQ(shoot(0, [](auto& rolls) { rolls.blockValue = 30; }), std::pair(Blocked, 0));
  // The victim is still shielded, but stunned it cannot block. The damage is then cut to the 7
  // health it has left.
  Afflict(*theirs[0], Affliction::STUNNED);
  theirs[0]->SetCurrHealth(7);
  EXPECT_EQ(shoot(0, [](auto& rolls) { rolls.blockValue = 30; }), std::pair(Standard, 7));
}

TEST_F(ActionsTest, AnAreaRepeatsItsTargetsResultAndAQuickOneRecoversOncePerVictim) {
  Stage({{{3, 7}, {BLAST}}, {{2, 3}}}, {{{3, 3}}, {{3, 2}}});
  const auto order = Order(ours[0], BLAST, {3, 3});
  order->randomOdds.quickValue = 10;
  Play(order);
  // The friend at 2,3 stands next to the target and is unharmed. Two victims each cut the cooldown
  // to a quarter: 50 / 4 / 4 = 50 / 16.
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(100, 100, 80, 80));
  EXPECT_FLOAT_EQ(ours[0]->CooldownRemainingSeconds(), 50.0f / 16);
}

TEST_F(ActionsTest, ARepeatIsRecordedOnceAndRolledForEachBlow) {
  Stage({{{3, 4}, {FLURRY}}}, {{{3, 3}, {}}});
  // Two repeats on top of the first blow make three, and 100 falls to 70. The history keeps one
  // action, but a result for each blow, since each has its own roll.
  ours[0]->MeleeAbility()->Data().repeatLevel = 2;
  EXPECT_THAT(Act(ours[0], FLURRY, {3, 3}), ElementsAre(FLURRY, FLURRY, FLURRY));
  EXPECT_EQ(theirs[0]->CurrHealth(), 70);
  EXPECT_EQ(info->recordedActions.size(), 1u);
  EXPECT_EQ(info->recordedActionResults.size(), 3u);
}

TEST_F(ActionsTest, AttackersFeedOnWhatTheyDeal) {
  // From 30 health, BITE gives back the 20 it deals, and life leech a quarter of that, 5. DEVOUR
  // gives nothing while the victim lives and heals fully when it kills.
  for (const auto& [ability, victimHealth, leeches, expected] :
       {std::tuple(BITE, 100, false, 50), {DEVOUR, 100, false, 30}, {DEVOUR, 5, false, 100}, {SLASH, 100, true, 35}}) {
    Stage({{{3, 4}, {ability}}}, {{{3, 3}, {}}, {{0, 0}}});
    ours[0]->SetCurrHealth(30);
    theirs[0]->SetCurrHealth(victimHealth);
    if (leeches) Afflict(*ours[0], Affliction::LIFE_LEECH);
    Act(ours[0], ability, {3, 3});
    EXPECT_EQ(ours[0]->CurrHealth(), expected) << ability;
  }
}

TEST_F(ActionsTest, APushCancelsTheRetaliationUnlessThereIsNoRoom) {
  Stage({{{3, 4}, {SHOVE}}, {{1, 1}, {SHOVE}}}, {{{3, 3}}, {{1, 0}}});
  EXPECT_THAT(Act(ours[0], SHOVE, {3, 3}), ElementsAre(SHOVE, Ability::PUSH_ENEMY));
  EXPECT_EQ(theirs[0]->mapPosition, &At({3, 1}));
  // The enemy at 1,0 stands at the edge and cannot be moved, so it strikes back.
  EXPECT_THAT(Act(ours[1], SHOVE, {1, 0}), ElementsAre(SHOVE, SLASH));
}

TEST_F(ActionsTest, ASwoopEndsWhereItBegan) {
  Stage({{{3, 6}, {FLY, SWOOP}}}, {{{3, 3}}}, {{3, 5, TileType::Water}});
  // The hero flies over the water to reach its victim, is struck back, and then returns.
  EXPECT_THAT(Act(ours[0], SWOOP, {3, 3}), ElementsAre(FLY, SWOOP, SLASH, FLY));
  EXPECT_EQ(ours[0]->mapPosition, &At({3, 6}));
}

TEST_F(ActionsTest, SummonedCreaturesTakeTheRoomThereIsAndDieWithTheirMaster) {
  Stage({{{0, 7}, {SUMMON}}, {{1, 8}}}, {{{3, 0}}}, {{1, 7, TileType::Stones}});
  Act(ours[0], SUMMON, {0, 8});
  // Stones, a friend and the master surround 0,8, so one creature fits. The second summoning adds
  // two, which makes five heroes with the two staged.
  EXPECT_EQ(ours[0]->spawnedCharacters.size(), 1u);
  Act(ours[0], SUMMON, {0, 6});
  EXPECT_EQ(battle->LocalPlayer().heroes.size(), 5u);
  EXPECT_THAT(battle->GetAbilityHexes(*ours[0], *ours[0]->FindAbility(SUMMON)), IsEmpty());

  // The master's death also removes the creatures and clears their hexes, but the master alone is
  // listed as a loss.
  ours[0]->Kill();
  battle->CleanAllDeadHeroes();
  EXPECT_THAT(battle->LocalPlayer().heroes, ElementsAre(ours[1]));
  EXPECT_THAT(info->localPlayerLosses, ElementsAre(ours[0]));
  EXPECT_FALSE(At({0, 8}).GetCharacter());
}

TEST_F(ActionsTest, TheFallenAreRaisedForTheirKiller) {
  for (const int32_t ability : {REAP, CORRUPT}) {
    // The second enemy, far off, keeps the other side from being empty once the victim falls.
    Stage({{{3, 4}, {ability}}}, {{{3, 3}}, {{0, 0}}});
    theirs[0]->SetCurrHealth(1);
    Act(ours[0], ability, {3, 3});
    const Character& risen = *battle->LocalPlayer().heroes.at(1);
    EXPECT_EQ(risen.BaseId(), ability == REAP ? theirs[0]->BaseId() : IMP);
    EXPECT_TRUE(risen.IsFullyHealed());
    EXPECT_EQ(risen.mapPosition, &At({3, 3}));
  }
}

TEST_F(ActionsTest, ADeathActionComesBeforeTheVerdict) {
  Stage({{{3, 4}}}, {{{3, 3}, {SLASH, BURST}}});
  ours[0]->SetCurrHealth(30);
  theirs[0]->SetCurrHealth(1);
  // The attacker kills the last enemy, whose BURST then kills the attacker. The result is decided
  // after that, so it is a defeat.
  EXPECT_THAT(Act(ours[0], SLASH, {3, 3}), ElementsAre(SLASH, BURST));
  EXPECT_EQ(info->result, BattleInfoResult::Defeat);
}

TEST_F(ActionsTest, AGuardOfTheBoardHatchesItsBroodForItsOwnSide) {
  const int32_t egg = Kind({BROOD}).id;
  // The guard belongs to the board and is not among the enemy's staged heroes. Its two young still
  // join the enemy, although it was killed by our side.
  Stage({{{3, 4}}}, {{{0, 0}}}, {{3, 3, TileType::Standard, 0, BattleSide::Enemy, {.characterId = egg}}});
  At({3, 3}).GetCharacter()->SetCurrHealth(1);
  Act(ours[0], SLASH, {3, 3});
  EXPECT_THAT(Select(battle->EnemyPlayer().heroes, &Character::BaseId), ElementsAre(theirs[0]->BaseId(), IMP, IMP));
}

TEST_F(ActionsTest, AurasAndGroundFollowTheHeroes) {
  Stage({{{3, 6}, {BANNER}}, {{3, 7}}}, {{{3, 0}}}, {{3, 4, TileType::Tower}});
  EXPECT_TRUE(ours[1]->FindBattleStatus(Affliction::RALLIED));
  // The bearer moves from beside its friend to three hexes away, which ends the aura, and gains
  // the tower's status.
  Act(ours[0], WALK, {3, 4});
  EXPECT_THAT(ours[1]->activeBattleStatueses, IsEmpty());
  EXPECT_TRUE(ours[0]->FindBattleStatus(CharacterBattleStatus::ELEVATED_STATUS_ID));
}

TEST_F(ActionsTest, PuppetsTurnOnTheirFriendsAndASideHasTwoAtMost) {
  Stage({{{3, 6}, {CHARM}}}, {{{2, 3}}, {{3, 3}}, {{4, 3}}});
  // Charmed in order, the first two become puppets and the third does not. A puppet then counts as
  // an enemy of its former side and as a friend of ours.
  for (const auto& victim : theirs) Act(ours[0], CHARM, victim->mapPosition->GetCoord());
  EXPECT_TRUE(battle->AreHeroesEnemies(theirs[1].Get(), theirs[2].Get()));
  EXPECT_FALSE(battle->AreHeroesEnemies(theirs[1].Get(), ours[0].Get()));
  EXPECT_FALSE(theirs[2]->FindBattleStatus(Affliction::PUPPET));
}

}  // namespace
}  // namespace velmora
