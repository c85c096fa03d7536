/*
 * Plays attacks on a staged battle board and checks which of them are enlarged into a close-up of
 * copied heroes, and what remains on the board afterwards. Some tests give one of our heroes the
 * turn and send an order through the battle manager, stepping frames until its animation ends.
 * Others call the sequence manager or a figure's attack animation directly, which lets them look
 * at copies, offsets and projectiles without waiting for a turn. Each test stages its heroes
 * before it shows the battle, and ability data is altered before the attack that depends on it.
 */
#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/render/sorting.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/battle.h"
#include "game/battle/engine/battle_event_args.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/session/i_local_player_provider.h"
#include "platform/preferences.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/projectile.h"
#include "support/battle_scene_test.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class CloseUpTest : public BattleSceneTest {
 protected:
  // Dereferences the manager without a check, so the battle must already be shown; the loop in
  // Strike tests Manager() before each frame that calls this.
  BattleSequenceManager& Sequence() { return *Manager()->SequenceManager(); }

  // The player is looked up from the acting hero, so the arguments for an enemy's answer name the
  // enemy as the player.
  BattleEventArgs ArgsOf(const Ref<HeroAction>& action) {
    return {.player = RefTo(&battle->GetOwnerForHero(*action->hero)), .hero = action->hero, .action = action};
  }

  // Orders the hero whose turn it is, and watches the close-up until the board is ours again.
  struct Watched {
    bool opened = false;
    std::vector<Vector2> copyPositions;
    // Taken on the first frame the close-up has focus; it stays 0 when none opens.
    size_t copies = 0;
  };
  // Sends the order and steps the game one frame at a time, sampling the sequence manager's focus
  // before each step. Whatever happens in the close-up has to be caught here, since it is shut
  // again by the time the caller gets the result.
  Watched Strike(const Ref<HeroAction>& order) {
    Watched seen;
    Manager()->ActionRequested(order);
    int openFrames = 0;
    // The limit is 1200 frames, 20 seconds at 60 a second, so a stuck animation ends in a failed
    // check and not in a hang. The first two frames run even if nothing animates yet, giving the
    // order time to start. Manager() comes first so that a manager that has gone ends the loop.
    for (int frame = 0; frame < 60 * 20 && Manager() && (Manager()->IsAnimating() || frame < 2); ++frame) {
      if (Sequence().Focus() && !seen.opened) {
        seen.opened = true;
        seen.copies = Sequence().AllCreatedHeroes().size();
      }
      // Counts focused frames alone, so the picture is taken once, on the 40th of them, well after
      // the opening. A close-up shorter than that leaves no picture.
      if (Sequence().Focus() && ++openFrames == 40) TakePicture(Get<engine::Engine>(), "battle_closeup");
      Loop().RunFrames(1);
    }
    return seen;
  }
};

TEST_F(CloseUpTest, OurCriticalBlowIsPlayedLargeByCopiesThatTheBoardDoesNotCountAndTheBoardComesBack) {
  Stage({{{3, 4}}}, {{{3, 3}}, {{0, 0}}});
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const int32_t health = theirs[0]->CurrHealth();
  const Watched seen = Strike(Order(ours[0], Skill::SLASH, {3, 3}, HeroActionResultType::Critical));
  EXPECT_TRUE(seen.opened);
  // One copy for the attacker and one for the single hero struck.
  EXPECT_EQ(seen.copies, 2u);
  EXPECT_LT(theirs[0]->CurrHealth(), health);
  // Shut again, with the board's own figures alone registered.
  EXPECT_FALSE(Sequence().Focus());
  // One hero of ours and two of theirs make 3; had the two copies been registered as well, the
  // count would be 5.
  EXPECT_EQ(Manager()->Heroes()->Count(), 3u);
  EXPECT_FALSE(Manager()->IsAnimating());
}

TEST_F(CloseUpTest, APlainHitOfOursAndEveryBlowWithTheSettingOffStayOnTheBoard) {
  for (const bool allowed : {true, false}) {
    SCOPED_TRACE(allowed);
    Preferences::SetInt("battleAnim", allowed ? 1 : 0);
    Stage({{{3, 4}}}, {{{3, 3}}, {{0, 0}}});
    Show();
    TurnOf(ours[0]);
    ASSERT_TRUE(RunUntilOurTurn());
    // Each pass withholds one of the two conditions: first the setting is on but the blow is
    // plain, then the blow is critical but the setting is off. Neither may open a close-up.
    const auto rolled = allowed ? HeroActionResultType::Standard : HeroActionResultType::Critical;
    EXPECT_FALSE(Strike(Order(ours[0], Skill::SLASH, {3, 3}, rolled)).opened);
    // The second pass stages another battle in the same scene, so this one is played out and
    // unloaded first, with two frames for the unloading to take effect.
    RunUntilOver(0);
    Get<engine::SceneManager>().Unload(BATTLE_SCENE);
    Loop().RunFrames(2);
  }
}

TEST_F(CloseUpTest, TheStruckStandOnTheOtherSideOneBehindAnotherAndAnAnswerTurnsTheTwoRound) {
  Stage({{{3, 4}}, {{5, 5}}}, {{{3, 3}}, {{2, 2}}, {{4, 2}}});
  Show();
  // No frame is run after this point, so positions and sorting orders are read just as
  // PrepareForSequence leaves them.
  BattleSequenceManager& sequence = Sequence();
  const Vector2 right = sequence.Object().Find("rightPos")->WorldPosition();
  const Vector2 left = sequence.Object().Find("leftPos")->WorldPosition();
  struct Case {
    std::vector<Ref<Character>> struck;
    std::vector<Vector2> offsets;
    std::vector<int> orders;
  };
  // One struck hero stands exactly on the right-hand mark with order 1. Three are spread around it
  // by (-1, -1), (0, 0) and (1, 1), while their orders fall from 4 to 2, so the first struck has
  // the highest.
  for (const Case& c : {Case{{theirs[0]}, {{0, 0}}, {1}},
                        Case{{theirs[0], theirs[1], theirs[2]}, {{-1, -1}, {0, 0}, {1, 1}}, {4, 3, 2}}}) {
    const Ref<HeroAction> blow = Order(ours[0], Skill::SLASH, {3, 3});
    sequence.PrepareForSequence(ArgsOf(blow), c.struck);
    const auto& copies = sequence.AllCreatedHeroes();
    // The attacker is copy 0, which shifts the struck by one below. The second case expects 3 + 1
    // = 4, so the two copies left by the first case must not linger in the list.
    ASSERT_EQ(copies.size(), c.struck.size() + 1);
    EXPECT_EQ(copies[0]->Object().WorldPosition(), left);
    for (size_t i = 0; i < c.struck.size(); ++i) {
      EXPECT_EQ(copies[i + 1]->GetCharacter(), c.struck[i]);
      EXPECT_NEAR(Distance(copies[i + 1]->Object().WorldPosition(), right + c.offsets[i]), 0, 1e-4f);
      EXPECT_EQ(copies[i + 1]->Get<SortingGroup>()->SortingOrder(), c.orders[i]);
      // The enemy faces back across the close-up.
      EXPECT_LT(copies[i + 1]->Avatar()->Scale().x, 0);
    }
  }
  // The answer to a blow reuses its two copies, the one struck now first.
  const Ref<HeroAction> blow = Order(ours[0], Skill::SLASH, {3, 3});
  sequence.PrepareForSequence(ArgsOf(blow), {theirs[0]});
  // Copies the list instead of referring to it, because the next call changes the order that the
  // checks compare against.
  const auto before = sequence.AllCreatedHeroes();
  const Ref<HeroAction> answer = Order(theirs[0], Skill::SLASH, {3, 4});
  // This link marks the action as an answer to the blow, and it must be set before the sequence is
  // prepared.
  answer->retaliatingTo = blow;
  sequence.PrepareForSequence(ArgsOf(answer), {ours[0]});
  ASSERT_EQ(sequence.AllCreatedHeroes().size(), 2u);
  EXPECT_EQ(sequence.AllCreatedHeroes()[0], before[1]);
  EXPECT_EQ(sequence.AllCreatedHeroes()[1], before[0]);
  // A walk makes no close-up and leaves the copies as they are.
  sequence.PrepareForSequence(ArgsOf(Order(ours[1], Skill::WALK, {5, 4})), {});
  EXPECT_EQ(sequence.AllCreatedHeroes()[0], before[1]);
  EXPECT_EQ(sequence.PreparedForAction(), answer);
  // Two of ours and three of theirs; none of the copies prepared above is counted.
  EXPECT_EQ(Manager()->Heroes()->Count(), 5u);
}

// A close-up has no board: a lobbed volley then shows the blow alone, and the action ends as any other.
TEST_F(CloseUpTest, ALobbedVolleyPlayedLargeFiresNothingAtTheMissingBoardAndTheTurnGoesOn) {
  Stage({{{3, 6}, {Skill::ARROW}}}, {{{3, 3}}, {{0, 0}}});
  const Ref<Ability> arrow = ours[0]->FindAbility(Skill::ARROW);
  // The cast writes into the data that the ability refers to. It is done before the order is made,
  // so the strike is played as a bombardment.
  const_cast<AbilityBaseData&>(arrow->BaseData()).animationType = AbilityAnimationType::Bombardment;
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const int32_t before = battle->CurrAction();
  const Watched seen = Strike(Order(ours[0], Skill::ARROW, {3, 3}, HeroActionResultType::Critical));
  EXPECT_TRUE(seen.opened);
  EXPECT_FALSE(Manager()->IsAnimating());
  EXPECT_GT(battle->CurrAction(), before);
  EXPECT_FALSE(Sequence().Focus());
}

// Shots at three targets fly together from the shooter; a chain leaps from target to target, one shot at a time.
TEST_F(CloseUpTest, AVolleyFliesAllAtOnceAndAChainOneLegAfterTheOther) {
  Stage({{{3, 6}, {Skill::ARROW}}}, {{{2, 2}}, {{3, 2}}, {{4, 2}}});
  Show();
  // The staged shooter is drawn as an archer.
  DataLoader::GetCharactersBaseDataByID(ours[0]->BaseId())->charClass = "Hawthorn";
  // Made after the class has changed, so that it is built as the archer; the check below confirms
  // that it has something to shoot.
  const auto view = Manager()->Heroes()->CreateCopy(ours[0], true, Manager()->Object());
  ASSERT_TRUE(view && view->Animations()->AnimationParams()->HasProjectile(false));
  std::vector<Weak<SceneObject>> targets;
  for (const auto& enemy : theirs) {
    const auto figure = Manager()->Heroes()->Find(*enemy);
    ASSERT_TRUE(figure);
    targets.push_back(&figure->Object());
  }
  const Ref<Ability> arrow = ours[0]->FindAbility(Skill::ARROW);
  SceneObject& root = view->Object().GetScene().Root();
  for (const bool chained : {false, true}) {
    SCOPED_TRACE(chained ? "chain" : "volley");
    const_cast<AbilityBaseData&>(arrow->BaseData()).rangeType =
        chained ? AbilityRangeType::Chain : AbilityRangeType::Single;
    // Counts projectiles among the direct children of the scene root, so one parented anywhere
    // else would be missed.
    const auto flying = [&root] {
      return std::ranges::count_if(
          root.Children(), [](const Weak<SceneObject>& child) { return static_cast<bool>(child->Get<Projectile>()); });
    };
    auto attack = view->Animations()->HeroAttackAnimation(Order(ours[0], Skill::ARROW, {3, 2}), targets, nullptr);
    int most = 0;
    // Samples after every frame and keeps the peak, for up to 600 frames. Three shots in the air
    // together give 3, while a chain that waits for each leg to land never exceeds 1.
    for (int frame = 0; frame < 600 && !attack.IsDone(); ++frame) {
      Loop().RunFrames(1);
      most = std::max(most, static_cast<int>(flying()));
    }
    EXPECT_TRUE(attack.IsDone());
    EXPECT_EQ(most, chained ? 1 : 3);
  }
}

TEST_F(CloseUpTest, WithoutABoardASummonsAttackLeavesTheTilesAlone) {
  Stage({{{3, 4}, {Skill::SUMMON}}}, {{{3, 1}}});
  Show();
  const auto view = Manager()->Heroes()->Find(*ours[0]);
  const Ref<HeroAction> summon = Order(ours[0], Skill::SUMMON, {3, 3});
  // The ability is performed directly on the battle, without the scene's turn, because the
  // animation needs an action whose spawnedObjects is already filled.
  ASSERT_TRUE(battle->AddHeroActionRequest(summon));
  battle->PerformHeroAbility(battle->NextAction());
  ASSERT_FALSE(summon->spawnedObjects.empty());
  auto attack = view->Animations()->HeroAttackAnimation(summon, &view->Object(), nullptr);
  Loop().RunFor(3);
  EXPECT_TRUE(attack.IsDone());
  EXPECT_TRUE(view->Animations()->idle);
}

TEST_F(CloseUpTest, ASummonThatBringsNobodyKeepsTheCasterOnTheBoard) {
  Stage({{{3, 4}, {Skill::SUMMON}}}, {{{3, 0}}});
  const Ref<Ability> summon = ours[0]->FindAbility(Skill::SUMMON);
  // With no IDs to spawn, the order can still be given but brings nobody, which the empty
  // spawnedObjects confirms below.
  const_cast<AbilityBaseData&>(summon->BaseData()).spawnIDs.clear();
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const Ref<HeroAction> order = Order(ours[0], Skill::SUMMON, {3, 3});
  Strike(order);
  EXPECT_TRUE(order->spawnedObjects.empty());
  EXPECT_TRUE(Manager()->Heroes()->Find(*ours[0]));
  EXPECT_EQ(Manager()->Heroes()->Count(), 2u);
  EXPECT_FALSE(Manager()->IsAnimating());
}

// Past the learning stages, the first status on the board that the player has not met is explained, one at a time.
TEST_F(CloseUpTest, AStatusMetForTheFirstTimeIsExplainedOnceAndOneExplanationWaitsForTheOther) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 4}}}, {{{3, 1}}});
  Player& me = *Get<ILocalPlayerProvider>().LocalPlayer();
  Show();
  Afflict(*theirs[0], Affliction::POISONED);
  Afflict(*theirs[0], Affliction::LIFE_LEECH);
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const auto card = Manager()->Object().GetScene().Root().GetInChildren<BattleCharacterCard>(Search::IncludeInactive);
  ASSERT_TRUE(card->Dialog());
  // Exactly one of the two statuses must be known by now. The check does not fix which of them
  // comes first.
  EXPECT_NE(me.DoesPlayerKnowStatus(Affliction::POISONED), me.DoesPlayerKnowStatus(Affliction::LIFE_LEECH))
      << "the second waits for the first to be read";
}

}  // namespace
}  // namespace velmora
