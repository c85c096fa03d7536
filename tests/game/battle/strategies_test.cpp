/*
 * Stages small boards and asks the AI what the first local hero would do, comparing the answer as
 * a short text. Stage takes the local heroes, then the enemies, then special hexes; a hero is
 * given by its cell, its abilities and its strategy numbers. The decision is never carried out, so
 * a test can change health or statuses on the same board and ask again. Expected cells depend on
 * the whole layout, so moving one hero may change several of them.
 */
#include "core/collections/list_functions.h"
#include "game/battle/ai/ai_strategy_player.h"
#include "game/heroes/abilities/ability.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

using namespace Skill;

class StrategiesTest : public BattleTest {
 protected:
  // Builds a new AIStrategyPlayer for each question, so nothing is carried over from an earlier
  // answer. Stage must have run first, as it supplies the battle and ours.
  Ref<HeroAction> Decide() {
    return AIStrategyPlayer(battle->LocalPlayer(), *battle).GetNewPlayerActionsForHero(ours[0]);
  }

  // The first local hero's choice, as "Ability column,row".
  std::string Choice() {
    // Defending has a target hex as well, the hero's own cell, which is why a hero at 3,7 can
    // answer "Defend 3,7".
    const Ref<HeroAction> action = Decide();
    return action->ability->Name() + " " + Cell(*action->targetHex);
  }
};

TEST_F(StrategiesTest, EachAttackStrategyPicksItsOwnKindOfTarget) {
  // The three enemies differ in one respect each: 1,5 is down to 5 health, 5,4 can shoot, and 3,4
  // is plain. The strategy number alone changes between rows, so a different answer comes from the
  // strategy.
  const std::map<int32_t, std::string> choices = {{1000, "Arrow 1,5"},  {1001, "Arrow 3,4"}, {1002, "Arrow 3,4"},
                                                  {1003, "Defend 3,7"}, {1004, "Arrow 5,4"}, {1005, "Arrow 1,5"}};
  for (const auto& [strategy, expected] : choices) {
    Stage({{{3, 7}, {ARROW}, {strategy}}}, {{{1, 5}}, {{3, 4}}, {{5, 4}, {ARROW}}});
    theirs[0]->SetCurrHealth(5);
    EXPECT_EQ(Choice(), expected) << strategy;
  }
}

TEST_F(StrategiesTest, AreasAndNewStatusesAddToAnAttacksWorth) {
  Stage({{{3, 7}, {BLAST}, {1001}}}, {{{1, 5}}, {{5, 4}}, {{5, 3}}});
  // The enemies on 5,3 and 5,4 are neighbours, so a blast centred on either catches both. The two
  // are worth the same, and either answer will do, but not the lone enemy on 1,5.
  EXPECT_THAT(Choice(), testing::AnyOf("Blast 5,3", "Blast 5,4"));
  Stage({{{3, 7}, {VENOM}, {1001}}}, {{{1, 5}}, {{5, 4}}});
  // Poisoning an enemy that is poisoned already adds nothing, which tips the choice to the other
  // one.
  Afflict(*theirs[0], Affliction::POISONED);
  EXPECT_EQ(Choice(), "Venom 5,4");
}

TEST_F(StrategiesTest, AMeleeHeroStaysPutUnlessAnotherHexStrikesHarder) {
  Stage({{{3, 4}}}, {{{3, 3}}});
  EXPECT_EQ(Decide()->meleeDirectionHex, &At({3, 4}));
  // Mud under the hero and on 4,4 makes striking from there worth less, so moving to a Standard
  // hex now pays.
  Stage({{{3, 4}}}, {{{3, 3}}}, {{3, 4, TileType::Mud}, {4, 4, TileType::Mud}});
  EXPECT_EQ(Decide()->meleeDirectionHex->Type(), TileType::Standard);
}

TEST_F(StrategiesTest, HealersServeTheBadlyHurtAndThenThoseTheyCanCure) {
  Stage({{{3, 7}, {CURE}, {2001}}, {{1, 7}}, {{3, 5}}, {{5, 7}}}, {{{3, 0}}});
  for (const auto& ally : ours) ally->SetCurrHealth(60);
  EXPECT_EQ(Choice(), "Cure 1,7");
  // Each step adds a stronger reason and leaves the earlier ones in place. The poisoned ally draws
  // the cure away from 1,7, and then the one at 29 health draws it to 5,7 although the poison is
  // still there.
  Afflict(*ours[2], Affliction::POISONED);
  EXPECT_EQ(Choice(), "Cure 3,5");
  ours[3]->SetCurrHealth(29);
  EXPECT_EQ(Choice(), "Cure 5,7");
}

TEST_F(StrategiesTest, ABoostGoesWhereMostLackItAndASummonsTowardsTheEnemy) {
  Stage({{{3, 7}, {BLESS, SUMMON}, {2000, 3001}}, {{1, 7}}, {{5, 6}}, {{5, 7}}}, {{{3, 0}}});
  // The allies on 5,6 and 5,7 stand side by side, so a blessing there serves more of them than one
  // on 1,7. Once all carry SHIELDED it has nothing to add, and the second ability gets its chance.
  EXPECT_EQ(Choice(), "Bless 5,6");
  for (const auto& ally : ours) Afflict(*ally, Affliction::SHIELDED);
  EXPECT_EQ(Choice(), "Summon 3,5");
}

// With nobody left to fight, the scheme has nothing to say, not even about the hero's friends.
TEST_F(StrategiesTest, AHeroWithNoEnemyLeftDefends) {
  Stage({{{3, 7}, {CURE}, {2001, 2}}, {{1, 7}}}, {{{3, 0}}});
  ours[1]->SetCurrHealth(29);
  EXPECT_EQ(Choice(), "Cure 1,7");
  // The ally at 29 health is still there to be cured, so the change to Defend can only come from
  // the empty enemy side.
  battle->EnemyPlayer().heroes.clear();
  EXPECT_EQ(Choice(), "Defend 3,7");
}

TEST_F(StrategiesTest, EachMovementStrategyHeadsItsOwnWay) {
  // Each landmark draws some strategy: the enemy on 3,0, the tower on 5,5, the healer on 0,4 and
  // the archer on 6,8. Strategies 2, 4 and 11 stay where they are on this board. Numbers 9 and 12
  // are covered by the next test.
  const std::map<int32_t, std::string> choices = {
      {1, "Walk 3,2"}, {2, "Defend 3,5"}, {3, "Walk 0,5"}, {4, "Defend 3,5"}, {5, "Walk 0,5"},
      {6, "Walk 3,4"}, {7, "Walk 5,5"},   {8, "Walk 5,7"}, {10, "Walk 0,7"},  {11, "Defend 3,5"}};
  for (const auto& [strategy, expected] : choices) {
    Stage({{{3, 5}, {ARROW}, {strategy}}, {{3, 6}}, {{0, 4}, {MEND}}, {{6, 8}, {ARROW}}}, {{{3, 0}}},
          {{5, 5, TileType::Tower}, {1, 3, TileType::Stones}, {1, 4, TileType::Stones}});
    // The hero itself is badly hurt, while the healer lacks a single point, so strategies that
    // look at health have something to go by.
    ours[0]->SetCurrHealth(29);
    ours[2]->SetCurrHealth(99);
    EXPECT_EQ(Choice(), expected) << strategy;
  }
}

TEST_F(StrategiesTest, HeroesFallBackFromMeleeOnlyAsFarAsTheirStrategyAllows) {
  // The distance runs from the chosen hex to the enemy on 3,3, so 1 means still beside it.
  // Strategy 12 backs off to 3 with BREATH but stays close with SLASH, so the ability matters as
  // well as the strategy. The first entry names the tuple type and the others take it over.
  for (const auto& [strategy, ability, distance] :
       {std::tuple(4, BREATH, 4), {12, BREATH, 3}, {12, SLASH, 1}, {9, BREATH, 1}}) {
    Stage({{{3, 4}, {ability}, {strategy}}}, {{{3, 3}}});
    EXPECT_EQ(Decide()->targetHex->Distance(At({3, 3})), distance) << strategy;
  }
}

}  // namespace
}  // namespace velmora
