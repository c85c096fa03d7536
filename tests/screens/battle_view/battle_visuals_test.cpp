/*
 * Plays staged battles on the real battle screen and checks what the player sees and hears: words
 * over heroes, deaths, skins and flames, shots and their impacts, and the light on the tiles. Some
 * tests call a view's handlers directly and then run frames to a chosen moment; others give a
 * whole order through the manager and watch the scene while it plays. Changes to shared game data
 * go in before the object that reads them is loaded. Shots and impacts are looked for among the
 * direct children of the scene's root.
 */
#include "core/async/frame_loop.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/battle.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/records/battle_data.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/story/game_progress_milestones.h"
#include "game/progress/story/stars_flags.h"
#include "screens/battle_view/heroes/battle_sequence_manager.h"
#include "screens/battle_view/heroes/hero_stats_effect.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/hero_animations.h"
#include "screens/figures/projectile.h"
#include "support/battle_scene_test.h"
#include "support/fakes/fake_season_backend.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class BattleVisualsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // The listener is registered under the address of sounds and records each effect's address in
    // the order of playing.
    Get<engine::Audio>().onEffectPlayed.Add(&sounds, [this](const std::string& address) { played.push_back(address); });
  }

  // The hero must have a figure on the board, as the result of Find is dereferenced. Fetch the
  // view again after Dress, which replaces it.
  HeroVisuals& View(const Ref<Character>& hero) { return *Manager()->Heroes()->Find(*hero); }

  // Shows the hero as one of the game's figures instead of the plain fighter of a staged battle.
  void Dress(const Ref<Character>& hero, const std::string& figure) {
    // The class belongs to the base data found by id, not to this one hero, and a standing figure
    // is not redrawn here. So the old view is destroyed and the hero's tile loaded anew, which
    // needs the screen to be shown and the hero to have a place on the map.
    DataLoader::GetCharactersBaseDataByID(hero->BaseId())->charClass = figure;
    Manager()->Heroes()->Find(*hero)->Object().Destroy();
    Manager()->MapVisuals()->LoadTileContent(*hero->mapPosition, *Manager()->Heroes());
  }

  // Writes through the constness of the ability's base data, so the change applies wherever that
  // data is read. One number is used for both the effect on the target and the sound.
  static void ShowsEffects(const Ref<Character>& hero, int32_t abilityId, int32_t effectId) {
    auto& data = const_cast<AbilityBaseData&>(hero->FindAbility(abilityId)->BaseData());
    data.targetEffectId = data.soundEffectId = effectId;
  }

  // With shown false it lists the words that wait for their moment, with true those now standing
  // over the hero.
  static std::vector<std::string> Words(const HeroVisuals& view, bool shown) {
    std::vector<std::string> words;
    for (const auto& effect : view.Object().GetAllInChildren<HeroStatsEffect>()) {
      if (effect->Object().IsActive() == shown) words.push_back(effect->Message());
    }
    return words;
  }

  std::vector<Weak<SceneObject>> RootChildren(const std::string& name) {
    std::vector<Weak<SceneObject>> found;
    for (const auto& child : Manager()->Object().GetScene().Root().Children()) {
      if (child->Name() == name) found.push_back(child);
    }
    return found;
  }

  // Orders the hero and runs frames until `moment` holds or the order is played out; pictures the moment.
  bool OrderUntil(const Ref<HeroAction>& order, const std::function<bool()>& moment, std::string_view picture) {
    // Returns true at the first frame in which the moment holds, leaving the order half played, so
    // callers go on with FinishTurn. It returns false when the order ends, the manager goes or 600
    // frames pass.
    Manager()->ActionRequested(order);
    // The first two frames run even if nothing is animating, since an order need not have begun
    // its animation at once.
    for (int frame = 0; frame < 60 * 10 && Manager() && (Manager()->IsAnimating() || frame < 2); ++frame) {
      Loop().RunFrames(1);
      if (moment && moment()) {
        TakePicture(Get<engine::Engine>(), picture);
        return true;
      }
    }
    return false;
  }

  // Until the order is played out and what it left on the board has cleared away.
  // Our turn, with the enemy held where it stands.
  void OurTurn(const Ref<Character>& hero) {
    TurnOf(hero);
    // A cooldown of 1000 puts the enemies far behind, so none of them acts before the hero.
    for (const Ref<Character>& enemy : theirs) enemy->ResetCooldown(1000);
    // A failed assertion in a helper leaves the helper alone; the calling test still goes on to
    // its next line.
    ASSERT_TRUE(RunUntilOurTurn());
  }

  void FinishTurn() {
    for (int frame = 0; frame < 60 * 10 && Manager() && Manager()->IsAnimating(); ++frame) Loop().RunFrames(1);
    // Impacts outlast the order itself. This extra second lets them go, so that the next search
    // for one does not find an old one.
    Loop().RunFor(1);
  }

  Tracked sounds;
  // Grows through the whole test, so clear it just before the step whose sounds matter.
  std::vector<std::string> played;
};

HeroActionResult Roll(HeroActionResultType type,
                      CharacterClassEffectTypes classEffect = CharacterClassEffectTypes::Normal) {
  HeroActionResult result;
  result.resultType = type;
  result.classEffectType = classEffect;
  return result;
}

TEST_F(BattleVisualsTest, TheWordsAndNumbersOfABlowWaitForItsMomentAndTheStruckReactsToItsRoll) {
  Stage({{{3, 6}}}, {{{3, 3}}});
  Show();
  using enum HeroActionResultType;
  struct Case {
    HeroActionResult result;
    // Health lost, so a positive change is shown with a minus and a negative one as healing: 120
    // gives "-120" and -35 gives "+35".
    int32_t change;
    std::vector<std::string> words;
    // The animator flag that must be set; empty means that all four must be off, as for healing or
    // a critical roll that changed nothing.
    std::string reaction;
    // What still stands 0.8 s later: the number and a miss wait half a second before they fade, a word about the
    // blow a whole one.
    std::vector<std::string> lasting;
  };
  for (const Case& c :
       {Case{Roll(Miss), 0, {"Miss!"}, "ReactionMiss", {}}, Case{Roll(Blocked), 0, {"Blocked!"}, "ReactionBlock", {}},
        Case{Roll(Critical), 120, {"CRITICAL!", "-120"}, "ReactionCritical", {"CRITICAL!"}},
        Case{Roll(Standard, CharacterClassEffectTypes::Strong), 30, {"STRONG", "-30"}, "Hit", {"STRONG"}},
        Case{Roll(Standard, CharacterClassEffectTypes::Weak), 10, {"WEAK", "-10"}, "Hit", {"WEAK"}},
        Case{Roll(Standard), -35, {"+35"}, "", {}}, Case{Roll(Critical), 0, {}, "", {}}}) {
    SCOPED_TRACE(testing::Message() << c.change << " " << c.words.size());
    HeroVisuals& view = View(theirs[0]);
    Animator& animator = *view.Animations()->AnimationParams()->Get<Animator>();
    // The handler just prepares the words. They stay hidden until PresentStatsUpdatesIfAvailable
    // is called, which also tells whether there was anything to present.
    view.HeroAttackedHandler(c.result, c.change);
    EXPECT_EQ(Words(view, false), c.words);
    EXPECT_TRUE(Words(view, true).empty());
    EXPECT_EQ(view.PresentStatsUpdatesIfAvailable(true), !c.words.empty());
    EXPECT_EQ(Words(view, true), c.words);
    // All four flags are read each time, so a reaction left over from the case before would be
    // caught too.
    for (const char* reaction : {"ReactionMiss", "ReactionBlock", "ReactionCritical", "Hit"})
      EXPECT_EQ(animator.GetBool(reaction), reaction == c.reaction) << reaction;
    // The checks fall at 0.4, 0.8 and 1.8 seconds. For a critical blow that means both words, then
    // "CRITICAL!" alone, then nothing, which leaves the view empty for the next case.
    Loop().RunFor(0.4);
    EXPECT_EQ(Words(view, true), c.words);
    Loop().RunFor(0.4);
    EXPECT_EQ(Words(view, true), c.lasting);
    Loop().RunFor(1);
    EXPECT_TRUE(Words(view, true).empty()) << "the words fade and go";
  }
}

TEST_F(BattleVisualsTest, ANumberRisingOverAHeroLetsATapThroughToTheFigureOrTheHexBeneathIt) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  Show();
  OurTurn(ours[0]);
  HeroVisuals& view = View(ours[0]);
  view.HeroAttackedHandler(Roll(HeroActionResultType::Standard), 30);
  ASSERT_TRUE(view.PresentStatsUpdatesIfAvailable(true));
  // Early enough that the number still stands: it begins to fade after half a second.
  Loop().RunFor(0.2);
  const auto& input = Get<engine::Engine>().GetInput();
  int looked = 0;
  for (const auto& effect : view.Object().GetAllInChildren<HeroStatsEffect>()) {
    for (const char* part : {"icon", "text"}) {
      const auto shown = effect->Object().Find(part);
      if (!shown || !shown->IsActive()) continue;
      ++looked;
      const Vector2 at = shown->ScreenRect().Center();
      const auto hit = input.ObjectAt(at);
      // The tap must reach something, that something must not be part of the number, and it must
      // lead to a tile.
      ASSERT_TRUE(hit) << part;
      EXPECT_FALSE(hit->IsWithin(effect->Object())) << part;
      EXPECT_TRUE(TileReachedAt(at)) << part << " on " << hit->Path();
    }
  }
  // One icon and one text. Without this count the test would pass if neither had been on show.
  EXPECT_EQ(looked, 2);
}

TEST_F(BattleVisualsTest, ANewCooldownIsToldInWholeSecondsExceptForAnAnswerAndWhenTheBattleHidesCooldowns) {
  Stage({{{3, 6}}}, {{{3, 3}}});
  Show();
  HeroVisuals& view = View(ours[0]);
  const Ref<HeroAction> blow = Order(ours[0], Skill::SLASH, {3, 3});
  view.HeroPerformedAction(*blow, 2.2f);
  // The seconds are rounded up: 2.2 is told as 3.
  EXPECT_EQ(Words(view, true), std::vector<std::string>{"-3"});
  // Lets "-3" go first, as the next check expects no words at all.
  Loop().RunFor(1);
  const Ref<HeroAction> answer = Order(ours[0], Skill::SLASH, {3, 3});
  // This link alone makes the blow an answer; skill, target and cooldown are the same as before.
  // The call after it covers a cooldown of zero.
  answer->retaliatingTo = blow;
  view.HeroPerformedAction(*answer, 2.2f);
  view.HeroPerformedAction(*blow, 0);
  EXPECT_TRUE(Words(view, true).empty());

  const auto copy = Manager()->Heroes()->CreateCopy(ours[0], true, Manager()->Object());
  // The very call that gave "-3" on the board's own figure gives no words on this copy.
  copy->HeroPerformedAction(*blow, 2.2f);
  EXPECT_TRUE(Words(*copy, true).empty());
}

TEST_F(BattleVisualsTest, TheDeadFallOnceWithTheirSoundAndAFigureLoadedDeadStaysAGhost) {
  Stage({{{3, 6}}}, {{{3, 3}}, {{0, 0}}});
  Show();
  HeroVisuals& falling = View(theirs[0]);
  // Losing all health starts nothing by itself; the fall begins when the updates are shown.
  theirs[0]->SetCurrHealth(0);
  Manager()->Heroes()->ShowUpdates(true);
  EXPECT_TRUE(falling.IsDying());
  EXPECT_THAT(played, testing::Contains("figures/fall"));
  // Emptied so that a fall sounding a second time would be noticed, as the hero is still dying
  // when the updates are shown again.
  played.clear();
  Manager()->Heroes()->ShowUpdates(true);
  EXPECT_TRUE(played.empty()) << "a second death";
  Loop().RunFor(4);
  EXPECT_FALSE(Manager()->Heroes()->Find(*theirs[0]));

  // Without animation the dead go quietly and soon.
  theirs[1]->SetCurrHealth(0);
  // Held weakly, because the view is expected to be gone after 0.3 seconds and the handle then
  // tests false.
  const Weak<HeroVisuals> quiet = Manager()->Heroes()->Find(*theirs[1]);
  Manager()->Heroes()->ShowUpdates(false);
  Loop().RunFor(0.3);
  EXPECT_FALSE(quiet);
  EXPECT_TRUE(played.empty());

  // The first enemy's figure has left the board, but the hero itself is still held by the test
  // with no health. A copy made from it is dying from the start and must still exist after the
  // four seconds in which a falling figure goes.
  const auto ghost = Manager()->Heroes()->CreateCopy(theirs[0], false, Manager()->Object());
  EXPECT_TRUE(ghost->IsDying());
  ghost->PresentStatsUpdatesIfAvailable(true);
  Loop().RunFor(4);
  EXPECT_TRUE(ghost) << "a ghost is never given the fall";
}

// The figure on the board follows its hero, as every figure of a hero does: it wears the skin the hero wears.
TEST_F(BattleVisualsTest, AHerosFigureOnTheBoardWearsItsSkin) {
  Stage({{{3, 6}}}, {{{3, 2}}});
  Show();
  // Set before Dress, so that the figure loaded there finds the skin already chosen.
  ours[0]->Data()->skinId = 1;
  Dress(ours[0], "Wren");
  Loop().RunFrames(2);
  const auto figure = View(ours[0]).Avatar()->GetInChildren<AvatarAnimationParams>();
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->GetCharacter(), ours[0]);
  EXPECT_EQ(figure->PresentedSkinId(), 1);
}

// The figure of a hero boosted by the season burns on the board with the season's flames from its first late update,
// at their full size, as a boost holds for the whole battle however little of it is left; they go out with the boost.
TEST_F(BattleVisualsTest, ABoostedHerosFigureOnTheBoardBurnsWithItsSeasonsFlames) {
  // The stage that opens the seasons has to be named before it is completed in the next line.
  StaticData().milestones.seasonsUnlockStageId = "0-1";
  Get<IGameProgressManager>().CompleteStage({.stageID = "0-1", .starsFlags = StarsFlags::StageCompleted});
  const auto season = MakeRef<SeasonConfig>();
  season->id = "spring";
  // The season runs from yesterday to ten days ahead by the test's clock, so it is current when
  // the manager refreshes. The backend must hold it before that refresh.
  season->startDate = ToTimestamp(clock.Now().AddDays(-1));
  season->endDate = ToTimestamp(clock.Now().AddDays(10));
  season->boostBattleStatusId = 1;
  Get<FakeSeasonBackend>().seasons.push_back({season});
  Loop().Await(Get<ISeasonManager>().Refresh());
  ASSERT_TRUE(Get<ISeasonManager>().CurrentSeason());

  Stage({{{3, 6}}}, {{{3, 2}}});
  ours[0]->Data()->boostType = 1;
  // Half a day is left, yet the scale checked below must be the full 1.
  ours[0]->Data()->boostEndTime = ToTimestamp(clock.Now().AddHours(12));
  Show();
  Dress(ours[0], "Wren");
  Loop().RunFrames(2);
  const auto figure = View(ours[0]).Avatar()->GetInChildren<AvatarAnimationParams>();
  ASSERT_TRUE(figure);
  const auto flames = figure->Object().GetInChildren<BoostFlames>();
  ASSERT_TRUE(flames);
  EXPECT_TRUE(flames->Object().IsActiveSelf());
  EXPECT_NEAR(flames->Object().Scale().x, 1, 1e-3f);
  TakePicture(Get<engine::Engine>(), "battle_boosted_hero");
  // The enemy has no boost, so its figure must carry no flames at all, not merely hidden ones.
  EXPECT_FALSE(View(theirs[0]).Avatar()->GetInChildren<BoostFlames>());

  ours[0]->Data()->boostType = 0;
  // The flames need not vanish in the very next frame, so they are given 61. Their object stays
  // and is just switched off.
  Loop().RunFrames(61);
  EXPECT_FALSE(flames->Object().IsActiveSelf());
}

// A chain's first shot leaves the shooter and each next one the target before, once the shot before has landed. A shot
// that appears on the enemy lands where it appears, drawn with the figure it strikes.
TEST_F(BattleVisualsTest, AChainLeapsFromTargetToTargetAndAShotOnTheEnemyLandsOnEachInItsPlace) {
  Stage({{{3, 6}, {Skill::ARROW}}}, {{{2, 2}}, {{3, 2}}, {{4, 2}}});
  Show();
  Dress(ours[0], "Wren");
  HeroAnimations& animations = *View(ours[0]).Animations();
  std::vector<Weak<SceneObject>> targets;
  for (const auto& enemy : theirs) targets.push_back(&View(enemy).Object());
  const Vector2 shooter = View(ours[0]).Object().WorldPosition();
  SceneObject& root = Manager()->Object().GetScene().Root();
  std::vector<std::pair<Weak<SceneObject>, Vector2>> launched;
  // Notes each projectile once, with the place where it was first seen. Shots already known are
  // skipped, so the list keeps the order of firing.
  const auto watch = [&] {
    for (const auto& child : root.Children()) {
      const bool known = std::ranges::any_of(launched, [&](const auto& shot) { return shot.first == child; });
      if (child->Get<Projectile>() && !known) launched.emplace_back(child, child->WorldPosition());
    }
  };
  // Stands in for the attack animation's key frame, which would otherwise have to come before the
  // shots leave.
  animations.attackKeyFrameWasSet = true;
  auto chain = animations.FireProjectile(targets, AbilityRangeType::Chain, AbilityType::Ranged, true, shooter, false);
  // Looking comes before running the frame, so the first shot is noted where the firing left it.
  // Each later shot is noted before another frame can move it on.
  for (int frame = 0; frame < 600 && !chain.IsDone(); ++frame) {
    watch();
    Loop().RunFrames(1);
  }
  ASSERT_TRUE(chain.IsDone());
  ASSERT_EQ(launched.size(), 3u);
  // Each is seen one step along its way, as a shot takes its first step when it is fired.
  const float step = 30 * FrameLoop::FIXED_DELTA_TIME;
  for (size_t leg = 0; leg < launched.size(); ++leg) {
    const Vector2 start = leg == 0 ? shooter : targets[leg - 1]->WorldPosition();
    // A shot cannot pass its target, so on a leg shorter than one step the expected distance is
    // the length of the leg. Leg 2, for example, is measured from the second target.
    EXPECT_NEAR(Distance(launched[leg].second, start), std::min(step, Distance(start, targets[leg]->WorldPosition())),
                1e-3)
        << "leg " << leg;
  }

  // The chain's own impacts must be gone, or they would be counted with those of the next volley.
  Loop().RunFor(3);
  ASSERT_TRUE(RootChildren("Impact").empty());
  animations.attackKeyFrameWasSet = true;
  auto appear = animations.FireProjectileSpawnOnEnemy(targets, AbilityRangeType::Single, AbilityType::Ranged, true);
  // Taken without running a frame, so the impacts must have been made within the call itself.
  const auto impacts = RootChildren("Impact");
  ASSERT_EQ(impacts.size(), targets.size()) << "each lands at once, where it appeared";
  for (const auto& target : targets) {
    const auto sorting = target->Get<SortingGroup>();
    // An impact belongs to a target if it has the same position and sorting layer and is drawn
    // three orders higher: over a figure at 10 it would be at 13.
    const bool struck = std::ranges::any_of(impacts, [&](const Weak<SceneObject>& impact) {
      const auto drawn = impact->Get<SortingGroup>();
      return impact->WorldPosition() == target->WorldPosition() && drawn &&
             drawn->GetSortingLayer() == sorting->GetSortingLayer() &&
             drawn->SortingOrder() == sorting->SortingOrder() + 3;
    });
    EXPECT_TRUE(struck) << target->Name();
  }
  Loop().RunFrames(2);
  EXPECT_TRUE(appear.IsDone());
}

TEST_F(BattleVisualsTest, AShotIsHeardAsItLeavesAndShowsItsImpactOnlyWhenItHits) {
  Stage({{{3, 6}, {Skill::ARROW}}}, {{{3, 2}}, {{0, 0}}});
  Show();
  Dress(ours[0], "Wren");
  // Gives the arrow its sound and its effect on the target; the sound is checked below by its
  // address.
  ShowsEffects(ours[0], Skill::ARROW, 3);
  for (const auto rolled : {HeroActionResultType::Standard, HeroActionResultType::Miss}) {
    SCOPED_TRACE(static_cast<int>(rolled));
    OurTurn(ours[0]);
    // Cleared after the turn has been reached, so that sounds from the wait for it do not count.
    played.clear();
    bool landed = false;
    OrderUntil(
        Order(ours[0], Skill::ARROW, {3, 2}, rolled),
        [&] {
          // The moment never holds, so OrderUntil plays the order to its end and this serves to
          // look for an impact in every frame. One frame with an impact is enough to remember it.
          landed = landed || !RootChildren("Impact").empty();
          return false;
        },
        "");
    FinishTurn();
    EXPECT_EQ(landed, rolled == HeroActionResultType::Standard);
    EXPECT_THAT(played, testing::Contains(rolled == HeroActionResultType::Miss ? "battle/miss" : "battle/arrow"));
    EXPECT_TRUE(RootChildren("Impact").empty()) << "the impact clears itself away";
  }
}

TEST_F(BattleVisualsTest, AShotMovesTheSameStepEachFrameAndReleasesItsShooterAtTheImpactBeforeFlyingBack) {
  Stage({{{3, 6}}}, {{{3, 1}}});
  Show();
  Dress(ours[0], "Wren");
  const auto shot = View(ours[0]).Animations()->AnimationParams()->InstantiateProjectile(false)->Get<Projectile>();
  // After the impact the shot flies back. So it has two endings: IsTravelling turns false at the
  // target, while life is done when the shot is back.
  shot->ReturnToSender = true;
  const Weak<SceneObject> target = &Manager()->MapVisuals()->TileAt(3, 1)->Object();
  const Vector2 start = Manager()->MapVisuals()->TileAt(3, 6)->Object().WorldPosition();
  // The place must be set before firing, because the first step is taken within FireAtTarget.
  shot->Object().SetWorldPosition(start);
  auto life = shot->FireAtTarget(target, true);
  // The first step is taken as it is fired, and one more in each frame, the same at any frame rate.
  Vector2 last = shot->Object().WorldPosition();
  for (int frame = 0; frame < 3; ++frame) {
    Loop().RunFrames(1);
    // Each frame must add the same 30 units a second times the fixed step, measured from the place
    // after the frame before.
    EXPECT_NEAR(Distance(shot->Object().WorldPosition(), last), 30 * FrameLoop::FIXED_DELTA_TIME, 1e-3);
    last = shot->Object().WorldPosition();
  }
  while (shot->IsTravelling()) Loop().RunFrames(1);
  const auto impacts = RootChildren("Impact");
  ASSERT_EQ(impacts.size(), 1u);
  EXPECT_EQ(impacts[0]->WorldPosition(), target->WorldPosition());
  // At the impact the shot has stopped travelling but its life goes on, so whoever waits for the
  // hit need not wait for the flight back.
  EXPECT_FALSE(life.IsDone()) << "it still flies back";
  while (!life.IsDone()) Loop().RunFrames(1);
  EXPECT_FALSE(shot);
}

// Every shooting figure lets fly at its key frame; should one never reach it, the shots still leave and the battle goes
// on. A shot in the air lands and clears away even when its shooter is gone meanwhile.
TEST_F(BattleVisualsTest, AVolleyWithoutAKeyFrameStillFliesAndAShotOutlivesItsShooter) {
  Stage({{{3, 6}, {Skill::ARROW}}}, {{{3, 2}}});
  Show();
  Dress(ours[0], "Wren");
  HeroAnimations& animations = *View(ours[0]).Animations();
  // A disabled animator never reaches the key frame, so the shots can leave only by the way that
  // does without it.
  animations.AnimationParams()->Get<Animator>()->SetEnabled(false);
  const Weak<SceneObject> target = &View(theirs[0]).Object();
  auto attack = animations.HeroAttackAnimation(Order(ours[0], Skill::ARROW, {3, 2}), target, nullptr);
  Weak<Projectile> shot;
  // Up to 300 frames are allowed for the shot to leave, and the search ends as soon as one is
  // seen.
  for (int frame = 0; frame < 60 * 5 && !shot; ++frame) {
    Loop().RunFrames(1);
    for (const auto& child : Manager()->Object().GetScene().Root().Children()) {
      if (const auto projectile = child->Get<Projectile>()) shot = projectile;
    }
  }
  ASSERT_TRUE(shot);
  // Destroyed while the shot is in the air. The shot must then finish its flight without its
  // shooter, and the weak handle shows whether it cleared itself away.
  View(ours[0]).Object().Destroy();
  Loop().RunFor(2);
  EXPECT_FALSE(shot) << "it landed and went";
}

TEST_F(BattleVisualsTest, AKindOfHexWithNoPicturesShowsPlainGroundAndKeepsItsRules) {
  Stage({{{3, 6}}}, {{{3, 2}}}, {HexData(2, 4, TileType::Stones)});
  // The pictures are listed by tile type, and the list is emptied before Show builds the tiles
  // from it.
  Get<BattleMapTileData>().mapBattleTiles[static_cast<size_t>(TileType::Stones)].defaultSprites.clear();
  Show();
  TileVisuals& stones = *Manager()->MapVisuals()->TileAt(2, 4);
  // No picture means no holder object, while the hex beneath keeps its type and still blocks the
  // way.
  EXPECT_FALSE(stones.TileObject()->Holder());
  EXPECT_EQ(stones.Hex()->Type(), TileType::Stones);
  EXPECT_TRUE(stones.Hex()->IsBlocked());
}

TEST_F(BattleVisualsTest, ATileIsLitByWhatTheHeroOnShowCouldDoThereAndABlockedOneNeverChanges) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH, Skill::ARROW}}}, {{{3, 1}}},
        {HexData(1, 1, TileType::Mud), HexData(5, 5, TileType::Water), HexData(2, 3, TileType::Trees),
         HexData(3, 3, TileType::Trees)});
  Show();
  HexMapVisuals& board = *Manager()->MapVisuals();
  const Ability& arrow = *ours[0]->FindAbility(Skill::ARROW);
  const Ability& slash = *ours[0]->FindAbility(Skill::SLASH);
  const Ability& walk = *ours[0]->FindAbility(Skill::WALK);
  // Gives the slash an icon number of its own, as its icon is compared with the arrow's further
  // down.
  const_cast<AbilityBaseData&>(slash.BaseData()).iconId = 1;
  // Reads the address of a tile's sprite, or an empty string when that part of the tile is
  // switched off.
  const auto look = [](TileVisuals& tile, const char* id) -> std::string {
    const auto sprite = tile.Object().Find(id)->Get<SpriteRenderer>();
    return sprite->Object().IsActiveSelf() ? sprite->GetSprite()->Address() : "";
  };
  // No hero stands on this tile. The highlight type is passed in by the caller, so the test can
  // light any open tile as if an enemy were there.
  TileVisuals& enemy = *board.TileAt(4, 4);
  struct Case {
    float multiplier;
    std::string background;
    std::string icon;
  };
  // A multiplier under 1 gives the restricted ground and the weak icon, one above 1 the attack
  // ground and the strong icon, and exactly 1 the attack ground with the normal icon.
  for (const Case& c : {Case{0.5f, "battle/hexes/restricted", "@weak"}, Case{1.5f, "battle/hexes/attack", "@strong"},
                        Case{1, "battle/hexes/attack", "@normal"}}) {
    // Switched off between cases, because the same type with the same ability would be taken for
    // the light already shown and the new multiplier would be ignored.
    enemy.Highlight(HighlightType::Off, nullptr, 1);
    enemy.Highlight(HighlightType::EnemyInRange, &arrow, c.multiplier);
    EXPECT_EQ(look(enemy, "tileActionBackground"), c.background);
    EXPECT_THAT(look(enemy, "tileIcon"), testing::HasSubstr(c.icon));
    EXPECT_EQ(look(enemy, "tileOutline"), "");
  }
  // The same light again changes nothing; another ability redraws the icon.
  const std::string arrowIcon = look(enemy, "tileIcon");
  // The multiplier would now call for the weak icon, but type and ability are unchanged, so the
  // normal one from the last case stays.
  enemy.Highlight(HighlightType::EnemyInRange, &arrow, 0.5f);
  EXPECT_EQ(look(enemy, "tileIcon"), arrowIcon);
  enemy.Highlight(HighlightType::EnemyInRange, &slash, 1);
  EXPECT_NE(look(enemy, "tileIcon"), arrowIcon);
  // A way to move shows no icon; mud is hard going; the running action's tiles keep their light.
  enemy.Highlight(HighlightType::ValidInRange, &walk, 1);
  EXPECT_EQ(look(enemy, "tileActionBackground"), "battle/hexes/walk");
  EXPECT_EQ(look(enemy, "tileIcon"), "");
  // The tile is already lit for walking, and marking it as the target must not replace that light.
  enemy.Highlight(HighlightType::TargetTile, nullptr, 1);
  EXPECT_EQ(look(enemy, "tileActionBackground"), "battle/hexes/walk");
  board.TileAt(1, 1)->Highlight(HighlightType::InRange, nullptr, 1);
  EXPECT_EQ(look(*board.TileAt(1, 1), "tileActionBackground"), "battle/hexes/restricted");
  // The outline belongs to an unlit tile: it was hidden under each light and comes back here.
  enemy.Highlight(HighlightType::Off, nullptr, 1);
  EXPECT_EQ(look(enemy, "tileOutline"), "battle/hexes/outline");

  TileVisuals& water = *board.TileAt(5, 5);
  // Water is blocked, so neither a highlight nor a selection may show on it. Selecting is repeated
  // after every type, in case one of them opened the way for it.
  for (const HighlightType type : {HighlightType::InRange, HighlightType::EnemyInRange, HighlightType::Invalid}) {
    water.Highlight(type, &arrow, 1);
    water.SetSelected(true);
    EXPECT_EQ(look(water, "tileActionBackground"), "");
    EXPECT_EQ(look(water, "tileOutline"), "");
    EXPECT_EQ(look(water, "tileIcon"), "");
    EXPECT_EQ(look(water, "animatedSelection"), "");
  }
  // Its picture stands on it; trees are drawn over the rows above them, a little more in even columns.
  EXPECT_TRUE(water.TileObject()->Holder()->IsActive());
  const auto trees = [&](int32_t col, int32_t row) {
    return board.TileAt(col, row)->TileObject()->Holder()->Get<SpriteRenderer>()->SortingOrder();
  };
  // Both trees stand in row 3, so the column alone makes the difference: the one in even column 2
  // is one order higher than the one in column 3.
  EXPECT_EQ(trees(2, 3), trees(3, 3) + 1);
  EXPECT_NEAR(board.TileAt(2, 3)->TileObject()->Holder()->LocalPosition().y, TileVisuals::STRUCTURE_OBJECT_OFFSET_Y,
              1e-6);
  TakePicture(Get<engine::Engine>(), "battle_tiles");
}

TEST_F(BattleVisualsTest, PicturesOfVolleysImpactsHealingAndABombardment) {
  Stage({{{2, 6}, {Skill::ARROW}}, {{4, 6}, {Skill::BLAST}}, {{3, 7}, {Skill::MEND}}}, {{{2, 2}}, {{3, 2}}, {{4, 2}}},
        {HexData(1, 4, TileType::Trees), HexData(5, 3, TileType::Stones)});
  Show();
  Dress(ours[0], "Wren");
  Dress(ours[1], "Pip");
  Dress(ours[2], "Seraphine");
  ShowsEffects(ours[0], Skill::ARROW, 3);
  ShowsEffects(ours[1], Skill::BLAST, 4);
  ShowsEffects(ours[2], Skill::MEND, 2);
  // A shot halfway to its target.
  const auto flying = [&] {
    const float from = View(ours[0]).Object().WorldPosition().y;
    return std::ranges::any_of(Manager()->Object().GetScene().Root().Children(),
                               [from](const Weak<SceneObject>& child) {
                                 return child->Get<Projectile>() && child->WorldPosition().y > from + 2;
                               });
  };
  const auto impact = [&] { return !RootChildren("Impact").empty(); };

  OurTurn(ours[0]);
  TakePicture(Get<engine::Engine>(), "battle_fx_reach");
  EXPECT_TRUE(OrderUntil(Order(ours[0], Skill::ARROW, {3, 2}), flying, "battle_fx_arrow"));
  FinishTurn();

  OurTurn(ours[1]);
  EXPECT_TRUE(OrderUntil(Order(ours[1], Skill::BLAST, {3, 2}, HeroActionResultType::Critical), impact,
                         "battle_fx_fire_impact"));
  // The area's blast is pictured six frames after the first impact, when it has had time to
  // spread.
  Loop().RunFrames(6);
  TakePicture(Get<engine::Engine>(), "battle_fx_area_blast");
  FinishTurn();

  // Halved so that the healing has something to give back, since the picture waits for words over
  // this hero.
  ours[1]->SetCurrHealth(ours[1]->CurrHealth() / 2);
  OurTurn(ours[2]);
  EXPECT_TRUE(OrderUntil(
      Order(ours[2], Skill::MEND, {4, 6}), [&] { return !Words(View(ours[1]), true).empty(); }, "battle_fx_heal"));
  FinishTurn();

  // A telling shot of ours is played large, with its shot and its impact over the close-up's scenery.
  OurTurn(ours[0]);
  // Both must hold in the same frame: the sequence manager has a focus and an impact is in the
  // scene.
  const auto closeUpImpact = [&] { return Manager()->SequenceManager()->Focus() && impact(); };
  EXPECT_TRUE(OrderUntil(Order(ours[0], Skill::ARROW, {2, 2}, HeroActionResultType::Critical), closeUpImpact,
                         "battle_fx_closeup"));
  // The second created hero is taken as the struck one. The list may still be short and its
  // entries may be gone, so both are tested before the words are read.
  const auto struckCopyTells = [&] {
    const auto& copies = Manager()->SequenceManager()->AllCreatedHeroes();
    return copies.size() > 1 && copies[1] && !Words(*copies[1], true).empty();
  };
  for (int frame = 0; frame < 300 && !struckCopyTells(); ++frame) Loop().RunFrames(1);
  Loop().RunFrames(8);
  TakePicture(Get<engine::Engine>(), "battle_fx_closeup_words");
  FinishTurn();

  auto& blast = const_cast<AbilityBaseData&>(ours[1]->FindAbility(Skill::BLAST)->BaseData());
  // Changed late in the test, as the earlier picture of this ability needs its usual animation.
  blast.animationType = AbilityAnimationType::Bombardment;
  OurTurn(ours[1]);
  int shells = 0;
  EXPECT_TRUE(OrderUntil(
      Order(ours[1], Skill::BLAST, {4, 2}),
      [&] {
        // Counted afresh in each frame, so the moment comes when two shells are in the scene
        // together, not when two have been fired in all.
        shells = static_cast<int>(std::ranges::count_if(
            Manager()->Object().GetScene().Root().Children(),
            [](const Weak<SceneObject>& child) { return static_cast<bool>(child->Get<Projectile>()); }));
        return shells >= 2;
      },
      "battle_fx_bombardment"));
  FinishTurn();
}

TEST_F(BattleVisualsTest, PictureOfTheImpactOfEveryKindOfShot) {
  Stage({{{3, 7}}}, {{{3, 0}}});
  Show();
  engine::Scene& scene = Manager()->Object().GetScene();
  // Each name completes the address of an effect, so it must match the effect's own name.
  const std::vector<std::string> kinds = {"arrow", "thrown", "bullet", "dart",   "bomb",   "fireball",
                                          "frost", "arcane", "holy",   "nature", "shadow", "poison"};
  for (size_t i = 0; i < kinds.size(); ++i) {
    const auto impact = scene.Instantiate("effects/impacts/" + kinds[i], &scene.Root());
    // Lays the twelve out four to a row, two units apart. Index 5 has column 1 and row 1 and
    // stands at (-1, 1); the last, 11, stands at (3, -1).
    impact->SetWorldPosition({-3.f + 2.f * static_cast<float>(i % 4), 3.f - 2.f * static_cast<float>(i / 4)});
  }
  // Caught a tenth of a second in, while the impacts are still playing, as they clear themselves
  // away.
  Loop().RunFor(0.1);
  TakePicture(Get<engine::Engine>(), "battle_fx_impacts");
}

}  // namespace
}  // namespace velmora
