/*
 * Pins down who acts when, what statuses do at the start of a turn, how a battle is decided and
 * where armies begin. Stage provides the battle, its info and the heroes in ours and theirs; tests
 * then step it either as the scene does, through NextTurn, or as a quick battle after
 * RestartAsQuickBattle. Turn order comes from cooldowns, so several tests reset one hero's
 * cooldown to bring it to the front.
 */
#include "core/collections/list_functions.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/heroes/character_base_data.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using namespace Skill;

class TurnsTest : public BattleTest {
 protected:
  // Lets statuses act as the battle scene does, and returns the hero who is then announced.
  Ref<Character> NextTurn() {
    Ref<Character> announced;
    // The handler writes to a local variable, so it is tied to a listener that ends with this
    // call. Being declared after announced, the listener is destroyed before it.
    Tracked listener;
    battle->onHeroReadyToAct.Add(&listener, [&](const BattleEventArgs& args) { announced = args.hero; });
    // A status may kill the hero whose turn it was, so one round need not announce anybody. The
    // dead are cleared before the next round picks again. If a side wins meanwhile, the result is
    // null.
    while (!announced && !battle->DidAnyPlayerWin()) {
      battle->UpdateCooldownToNextCharacter();
      battle->PerformHeroStatusUpdate();
      battle->CleanAllDeadHeroes();
    }
    return announced;
  }

  void RestartAsQuickBattle() {
    // A new engine over the same info, so ours and theirs still name the heroes in the fight. Call
    // it before setting cooldowns, health or statuses, since preparing comes first.
    battle = MakeRef<Battle>();
    battle->PrepareForQuickBattle(info);
    // The first call gets the battle under way without recording an order, so the tests count from
    // the call after it. A failed assertion here leaves this helper, not the test that called it.
    ASSERT_FALSE(battle->RunQuickBattleAction());
    ASSERT_EQ(battle->CurrAction(), 0);
  }
};

TEST_F(TurnsTest, TheLeastCooldownActsFirstAndThenTheLeastHealth) {
  Stage({{{0, 8}}, {{1, 8}}}, {{{0, 0}}});
  ours[1]->SetCurrHealth(50);
  // The enemy comes first through its lower cooldown. The two local heroes are level on that, so
  // the one at 50 health goes before the one at 100.
  theirs[0]->ResetCooldown(49);
  for (const auto& expected : {theirs[0], ours[1], ours[0]}) {
    const Ref<Character> hero = NextTurn();
    ASSERT_EQ(hero, expected);
    // Defending uses up the turn; without an order the same hero would still be the one to act.
    battle->AddHeroActionRequest(HeroAction::HeroDefendAction(battle->GetOwnerForHero(*hero), hero));
    battle->ExecuteWaitingActions();
  }
}

TEST_F(TurnsTest, EveryDueStatusActsOnceAndIsCountedDownOncePerTurn) {
  Stage({{{0, 8}}}, {{{0, 0}}});
  for (const int32_t status : {Affliction::POISONED, Affliction::BLIGHTED, Affliction::DOOMED})
    Afflict(*ours[0], status);
  ours[0]->ResetCooldown(1);
  EXPECT_EQ(NextTurn(), ours[0]);
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(100 - 10 - 5 - 3, 100));
  // A second countdown within the same turn would leave 1 here.
  EXPECT_EQ(ours[0]->FindBattleStatus(Affliction::POISONED)->remainingDuration, 2);
}

TEST_F(TurnsTest, InAQuickBattleAHeroKilledByItsSecondStatusGetsNoTurn) {
  Stage({{{0, 8}}, {{6, 8}}}, {{{0, 0}}});
  RestartAsQuickBattle();
  // Exactly what the two statuses take together: poison costs 10 and leaves 5, and blight takes
  // those 5.
  ours[0]->SetCurrHealth(15);
  ours[0]->ResetCooldown(1);
  Afflict(*ours[0], Affliction::POISONED);
  Afflict(*ours[0], Affliction::BLIGHTED);
  battle->RunQuickBattleAction();
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(0, 100, 100));
  EXPECT_EQ(info->recordedActions.size(), 1u);
  EXPECT_NE(battle->NextToAct(), ours[0]);
}

TEST_F(TurnsTest, AStunCostsOneTurn) {
  Stage({{{3, 4}}}, {{{3, 3}}});
  RestartAsQuickBattle();
  ours[0]->ResetCooldown(1);
  Afflict(*ours[0], Affliction::STUNNED);
  battle->RunQuickBattleAction();
  battle->RunQuickBattleAction();
  // The lost turn is recorded as an order of its own, SKIP, so a record of the fight has an entry
  // for it.
  EXPECT_THAT(Select(info->recordedActions, &BattleActionData::abilityId), ElementsAre(SKIP, SLASH));
}

TEST_F(TurnsTest, ASideLosesWithItsRequiredHeroOrWhenOnlyObjectsRemain) {
  Stage({{{0, 8}}, {{6, 8}}}, {{{0, 0}}});
  BattleRule escort = BattleRule::CreateHeroRequirement(ours[1]->BaseId());
  escort.heroMustSurvive = true;
  info->activeBattleRules = {escort};
  // The requirement is shown like a status, though it comes from the battle rule and not from
  // anything put on the hero.
  EXPECT_EQ(battle->GetAllStatusesAffectingHeroPosition(*ours[1]).at(0)->Id(),
            CharacterBattleStatus::MUST_SURVIVE_STATUS_ID);
  ours[1]->Kill();
  battle->CleanAllDeadHeroes();
  // The other local hero still stands, so the defeat is due to the rule alone.
  EXPECT_EQ(info->result, BattleInfoResult::Defeat);
  EXPECT_EQ(info->loseInfo->heroId, ours[1]->BaseId());

  CharacterBaseData& barrel = Kind({});
  barrel.type = CharacterTypes::CharacterTypeDynamicBattleObject;
  // The enemy side holds one hero and one barrel. With the hero dead the barrel is still on the
  // board, but an object cannot hold the battle for its side.
  Stage({{{0, 8}}}, {{{0, 0}}}, {{3, 3, TileType::Standard, 0, BattleSide::Enemy, {.characterId = barrel.id}}});
  Ref<BattlePlayer> winner;
  battle->onPlayerWon.Add([&](const BattleEventArgs& args) { winner = args.player; });
  theirs[0]->Kill();
  battle->CleanAllDeadHeroes();
  EXPECT_EQ(winner, &battle->LocalPlayer());
}

TEST_F(TurnsTest, ABattleThatNobodyCanWinEndsInRetreat) {
  // The empty lists leave both heroes without an ability or a strategy, so neither can hurt the
  // other and the fight runs into the limit on orders.
  Stage({{{0, 8}, {}, {}}}, {{{0, 0}, {}, {}}});
  FightQuickly(info);
  EXPECT_EQ(info->result, BattleInfoResult::Retreat);
  EXPECT_EQ(info->recordedActions.size(), 10000u);
}

TEST_F(TurnsTest, EnemiesSpreadOverTheirRowWhileThePlayersHeroesKeepTheirSlots) {
  Battle engine;
  engine.StartBattle(MakeRef<BattleInfo>(Army({IMP, IMP}), Army({IMP, IMP, IMP, IMP})));
  const auto cell = [](const Ref<Character>& hero) { return Cell(*hero->mapPosition); };
  // Local heroes are listed first, on columns 0 and 1 of row 8. Four enemies take columns 0, 1, 5
  // and 6 of row 0, leaving the middle open.
  EXPECT_THAT(Select(engine.AllLiveHeroes(), cell), ElementsAre("0,8", "1,8", "0,0", "1,0", "5,0", "6,0"));
}

}  // namespace
}  // namespace velmora
