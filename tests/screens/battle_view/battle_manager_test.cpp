#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "app/game_setup.h"
#include "core/async/frame_loop.h"
#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/render/painter.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/window/scene_turnover.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/records/battle_data.h"
#include "game/battle/records/battle_special_event.h"
#include "game/battle/scripted/scripted_battles.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/stars_flags.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_battle_configs.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "journeys/journey_driver.h"
#include "screens/battle_view/card/battle_character_card.h"
#include "screens/battle_view/heroes/hero_visuals.h"
#include "screens/battle_view/map/clickable_object.h"
#include "screens/battle_view/map/heroes_manager.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/placeable_battle_objects_manager.h"
#include "screens/battle_view/map/tile_visuals.h"
#include "screens/battle_view/scene/battle_speed_scale.h"
#include "screens/ui/dialogs/character_ability_dialog.h"
#include "screens/ui/dialogs/character_story_dialog.h"
#include "screens/ui/weather/environment_effects_manager.h"
#include "support/battle_scene_test.h"
#include "support/first_battle.h"
#include "support/log_capture.h"
#include "support/pictures.h"

namespace velmora {
namespace {

TEST_F(BattleSceneTest, TheBoardShowsEveryHexAndHeroAndLightsTheReachOfTheHeroWhoseTurnItIs) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 1}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  const auto& map = *manager.MapVisuals();
  EXPECT_EQ(map.Width, battle->Map().Width());
  // Columns are 1.2 apart, and the board is centred.
  EXPECT_NEAR(map.TileAt(1, 0)->Object().WorldPosition().x - map.TileAt(0, 0)->Object().WorldPosition().x, 1.2f, 0.01f);
  EXPECT_EQ(manager.Heroes()->Count(), 2u);

  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  EXPECT_EQ(manager.PlayerHeroToAct(), ours[0]);
  EXPECT_EQ(map.TileAt(3, 5)->CurrentHighlight(), HighlightType::ValidInRange);
  EXPECT_TRUE(map.IsHexInRange(At({3, 5})));
}

// The army screen offers first the kinds of hero that fought last, whatever the battle was.
TEST_F(BattleSceneTest, TheHeroesWhoFightAreTheKindsMostRecentlyUsed) {
  Stage({{{3, 6}}, {{2, 6}}}, {{{3, 1}}});
  Show();
  const std::vector<int32_t>& used = Get<ILocalPlayerProvider>().LocalPlayer()->Data().mostUsedBaseIds;
  ASSERT_GE(used.size(), 2u);
  EXPECT_EQ(used[0], ours[1]->BaseId());
  EXPECT_EQ(used[1], ours[0]->BaseId());
}

TEST_F(BattleSceneTest, ATappedHexMovesTheHeroThereAndTheClockGoesOn) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  // The upper part of the hex: our hero's figure stands up over its middle, and takes a tap there for its own hex.
  TapHex({3, 5}, {0, 0.45f});
  Loop().RunFor(3);
  EXPECT_EQ(ours[0]->mapPosition.Get(), &At({3, 5}));
  const auto view = Manager()->Heroes()->Find(*ours[0]);
  EXPECT_NEAR(Distance(view->Object().WorldPosition(), Manager()->MapVisuals()->TileAt(3, 5)->Object().WorldPosition()),
              0, 0.05f);
}

// A hex takes the taps of its own hexagon, but where a hero's figure stands over it. The pictures of the hexes are
// boxes whose corners stand over their neighbours' sides, and the ones drawn later took the taps there: a tap a little
// right of the middle of an enemy's hex, with our hero in the hex beside it, fell on our hero's hex and did nothing.
TEST_F(BattleSceneTest, ATapAnywhereOnAHexIsThatHexsOrTheFiguresOverItAndBesideOurHeroStrikesTheEnemy) {
  Stage({{{4, 5}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  theirs[0]->ResetCooldown(1000);
  ASSERT_TRUE(RunUntilOurTurn());
  const HexMapVisuals& map = *manager.MapVisuals();
  auto& engine = Get<engine::Engine>();
  // The middle, and toward each corner and each side, most of the way to the hexagon's edge.
  const float apothem = BattleHexMap::HEX_POINT_OFFSET_Y * std::sqrt(3.0f) / 2;
  std::vector<Vector2> offsets{{0, 0}};
  for (int step = 0; step < 12; ++step) {
    const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 6;
    const float toEdge = step % 2 == 0 ? apothem / std::cos(std::numbers::pi_v<float> / 6) : apothem;
    offsets.push_back(Vector2{std::cos(angle), std::sin(angle)} * (0.85f * toEdge));
  }
  std::vector<std::string> missed;
  for (int col = 0; col < map.Width; ++col) {
    for (int row = 0; row < map.Height; ++row) {
      const auto tile = map.TileAt(col, row);
      if (tile->Hex()->IsBlocked()) continue;
      for (const Vector2 offset : offsets) {
        const Vector2 at = engine.GetViewport().ToScreen(tile->Object().WorldPosition() + offset);
        const auto hit = engine.GetInput().ObjectAt(at);
        const auto figure = hit ? hit->GetInParents<HeroVisuals>() : nullptr;
        const auto expected = figure ? map.TileAt(*figure->GetCharacter()->mapPosition) : tile;
        if (hit && TileReachedAt(at) == expected) continue;
        missed.push_back(
            Format("{0} at {1},{2}: {3}", tile->Object().Name(), offset.x, offset.y, hit ? hit->Path() : "nothing"));
      }
    }
  }
  EXPECT_EQ(missed.size(), 0u) << (missed.empty() ? "" : missed.front());

  // Up and to the right of the middle of the enemy's hex, toward our hero's.
  TapHex({3, 5}, {0.5f, 0.15f});
  Loop().RunFor(3);
  EXPECT_LT(theirs[0]->CurrHealth(), 100);
  EXPECT_EQ(ours[0]->mapPosition.Get(), &At({4, 5}));
}

// A player taps the enemy's figure, the head too, which stands up over the empty hex behind his own.
TEST_F(BattleSceneTest, ATapOnTheEnemysHeadOverTheHexBehindHimStrikesHim) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  theirs[0]->ResetCooldown(1000);
  ASSERT_TRUE(RunUntilOurTurn());
  auto& engine = Get<engine::Engine>();
  const Rect figure = FigureRect(engine, *manager.Heroes()->Find(*theirs[0]));
  const Vector2 head{figure.Center().x, figure.max.y - figure.Height() * 0.15f};
  // On the screen the hex behind him is the one above.
  const Vector2 behind = engine.GetViewport().ToScreen(manager.MapVisuals()->TileAt(3, 4)->Object().WorldPosition());
  const Vector2 his = engine.GetViewport().ToScreen(manager.MapVisuals()->TileAt(3, 5)->Object().WorldPosition());
  ASSERT_LT(Distance(head, behind), Distance(head, his)) << "the head stands over the hex behind him";
  EXPECT_EQ(TileReachedAt(head), manager.MapVisuals()->TileAt(3, 5));
  engine.GetInput().Press(head);
  Loop().RunFrames(1);
  engine.GetInput().Release(head);
  Loop().RunFor(3);
  EXPECT_LT(theirs[0]->CurrHealth(), 100);
  EXPECT_EQ(ours[0]->mapPosition.Get(), &At({3, 6}));
}

// A battle met on a snowy stage is fought in its snow, over the board and under the controls; one without weather of
// its own, out of season, has none.
TEST_F(BattleSceneTest, ABattleIsFoughtInTheWeatherOfItsStage) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  info->environmentEffectsConfig = {EnvironmentEffectType::Snow};
  Show();
  Loop().RunFrames(2);
  const auto hud = Manager()->Object().GetScene().Root().Find("hud");
  ASSERT_TRUE(hud);
  const auto weather = hud->GetInChildren<EnvironmentEffectsManager>();
  ASSERT_TRUE(weather);
  EXPECT_EQ(weather->Object().GetAllInChildren<ParticleEmitter>().size(), 1u);
  EXPECT_EQ(Manager()->Object().GetScene().Root().GetAllInChildren<ParticleEmitter>().size(), 1u)
      << "nothing else in the battle snows";
  TakePicture(Get<engine::Engine>(), "battle_snow");
}

TEST_F(BattleSceneTest, ABattleWithoutWeatherOfItsOwnHasNoneOutOfSeason) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  Show();
  Loop().RunFrames(2);
  EXPECT_TRUE(Manager()->Object().GetScene().Root().GetAllInChildren<ParticleEmitter>().empty());
}

TEST_F(BattleSceneTest, ARewardOnAHexIsTakenByOurHeroWhoWalksOverItButNotByTheEnemyStandingOnOne) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  const auto gold = MakeRef<PlayerReward>(RewardType::gold, 500);
  const auto chest = MakeRef<PlayerReward>(RewardType::chest, 1);
  BattleManager& manager = Show();
  // Laid where the board would lay rewards it was given to sprinkle.
  const auto rewards = manager.PlaceableObjects();
  const auto lay = [&](OffsetCoord cell, const Ref<PlayerReward>& reward) {
    return rewards->CreateBattleRewardObject(At(cell), reward, manager.MapVisuals()->TileAt(cell.col, cell.row))
        ->Find("icon");
  };
  const auto goldIcon = lay({3, 5}, gold);
  const auto chestIcon = lay({3, 0}, chest);
  ASSERT_EQ(RewardsOnTheBoard(manager), 2u);
  TakePicture(Get<engine::Engine>(), "battle_rewards");
  // Chests lie smaller than gold, and a small pile lies a little lower.
  ASSERT_TRUE(goldIcon && chestIcon);
  EXPECT_FLOAT_EQ(goldIcon->Scale().x, 0.6f);
  EXPECT_FLOAT_EQ(chestIcon->Scale().x, 0.45f);
  EXPECT_NEAR(chestIcon->LocalPosition().y - goldIcon->LocalPosition().y, 0.05f, 1e-4f);

  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  // The enemy has stood on its chest all along and left it there.
  EXPECT_EQ(RewardsOnTheBoard(manager), 2u);
  EXPECT_TRUE(info->collectedRewards.empty());
  TapHex({3, 4});
  Loop().RunFor(3);
  ASSERT_EQ(ours[0]->mapPosition.Get(), &At({3, 4}));
  ASSERT_EQ(info->collectedRewards.size(), 1u);
  EXPECT_EQ(info->collectedRewards[0], gold);
  EXPECT_EQ(RewardsOnTheBoard(manager), 1u);

  rewards->HideAllRemainingObjects();
  EXPECT_EQ(RewardsOnTheBoard(manager), 0u);
  EXPECT_EQ(info->collectedRewards.size(), 1u);
}

TEST_F(BattleSceneTest, ARewardLiesInThePictureOfItsPileAndACloseUpsCopyWalksOverItWithoutTakingIt) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  const auto rewards = manager.PlaceableObjects();
  const auto lay = [&](OffsetCoord cell, int32_t gold) {
    const auto placed = rewards->CreateBattleRewardObject(At(cell), MakeRef<PlayerReward>(RewardType::gold, gold),
                                                          manager.MapVisuals()->TileAt(cell.col, cell.row));
    return placed->Find("icon")->Get<SpriteRenderer>()->GetSprite()->Address();
  };
  // The more gold, the larger the pile, as on the explore map.
  EXPECT_EQ(lay({3, 5}, 100), "explore/treasures/gold_1");
  EXPECT_EQ(lay({2, 5}, 5000), "explore/treasures/gold_4");

  // A figure whose collider is off, as a close-up's copy's is, touches nothing.
  const auto figure = manager.Heroes()->Find(*ours[0]);
  figure->SetAllowCollisions(false);
  figure->Object().SetWorldPosition(manager.MapVisuals()->TileAt(3, 5)->Object().WorldPosition());
  Loop().RunFrames(2);
  EXPECT_EQ(RewardsOnTheBoard(manager), 2u);
  figure->SetAllowCollisions(true);
  Loop().RunFrames(2);
  EXPECT_EQ(RewardsOnTheBoard(manager), 1u);
  ASSERT_EQ(info->collectedRewards.size(), 1u);
  EXPECT_EQ(info->collectedRewards[0]->amount, 100);
}

TEST_F(BattleSceneTest, AHeroTheRegisterDoesNotKnowIsFoundByItsRecordOrGivenAFigureAndEitherIsReported) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  HeroesManager& heroes = *manager.Heroes();
  LogCapture log;
  EXPECT_EQ(heroes.TryGetHeroVisuals(ours[0]), heroes.Find(*ours[0]));
  EXPECT_TRUE(log.reports.empty());
  // A copy of a hero on the board, with the same record, is shown by that hero's figure.
  // (Made as the staged heroes were, before their kind was given artifacts to wear.)
  DataLoader::GetCharactersBaseDataByID(ours[0]->BaseId())->artifactScheme = 0;
  const auto copy = MakeRef<Character>(MakeRef<CharacterData>(*ours[0]->Data()), true);
  EXPECT_EQ(heroes.TryGetHeroVisuals(copy), heroes.Find(*ours[0]));
  EXPECT_THAT(log.reports, testing::ElementsAre(testing::HasSubstr("Got hero using CharacterData comparison.")));
  // One the board never had gets a figure of its own, which the register keeps.
  CharacterBaseData& kind = Kind({Skill::SLASH});
  kind.charClass = "Hob";
  const auto stranger = Army({kind.id})->Party().front();
  const auto made = heroes.TryGetHeroVisuals(stranger);
  ASSERT_TRUE(made);
  EXPECT_EQ(heroes.Find(*stranger), made);
  EXPECT_THAT(log.reports.back(), testing::HasSubstr("Got hero by instantiating a new one."));

  // A hero whose figure went astray is given one on its own hex as it strikes, so that the blow is seen.
  heroes.Find(*ours[0])->Object().Destroy();
  Loop().RunFrames(1);
  ASSERT_FALSE(heroes.Find(*ours[0]));
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  manager.ActionRequested(Order(ours[0], Skill::SLASH, {3, 5}));
  Loop().RunFor(0.5);
  const auto found = heroes.Find(*ours[0]);
  ASSERT_TRUE(found);
  EXPECT_NEAR(Distance(found->Object().WorldPosition(), manager.MapVisuals()->TileAt(3, 6)->Object().WorldPosition()),
              0, 0.01f);
}

TEST_F(BattleSceneTest, AHeroLoadedAgainIsKnownByItsNewestFigureAlone) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  HeroesManager& heroes = *manager.Heroes();
  const Weak<HeroVisuals> first = heroes.Find(*ours[0]);
  ASSERT_TRUE(first);
  const size_t figures = heroes.Count();
  const auto again = heroes.LoadPlayerHero(ours[0], true);
  ASSERT_TRUE(first) << "the earlier figure is not taken down";
  EXPECT_EQ(heroes.Find(*ours[0]), again);
  EXPECT_EQ(heroes.TryGetHeroVisuals(ours[0]), again);
  EXPECT_EQ(heroes.Count(), figures) << "one figure a hero in the register";
}

TEST_F(BattleSceneTest, ATilePressIsAClickALongClickOrADragByHowLongAndHowFarItWent) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  ClickableObject& tile = *manager.MapVisuals()->TileAt(2, 2)->Get<ClickableObject>();
  int clicks = 0;
  int longClicks = 0;
  int presses = 0;
  Tracked counters;
  tile.onObjectClicked.Add(&counters, [&](SceneObject&) { ++clicks; });
  tile.onObjectLongClicked.Add(&counters, [&](SceneObject&) { ++longClicks; });
  tile.onObjectStartClick.Add(&counters, [&](SceneObject&) { ++presses; });
  struct Case {
    float moved;
    double held;
    int clicks;
    int longClicks;
  };
  for (const Case& c : {Case{14, 0.2, 1, 0}, Case{14, 0.35, 0, 1}, Case{15, 0.2, 0, 0}, Case{15, 0.35, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.moved << " px, " << c.held << " s");
    clicks = longClicks = presses = 0;
    tile.OnPointerDown({.position = {100, 100}});
    Loop().RunFor(c.held);
    tile.OnPointerUp({.position = {100 + c.moved, 100}});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(longClicks, c.longClicks);
  }
}

// A tap on an enemy out of reach only shows it: its reach outlined and no defence offered, as it is not its turn.
// A tap on it again, or on our hero, gives the turn back to the hero who waits.
TEST_F(BattleSceneTest, AnEnemyOutOfReachIsShownAndATapOnEitherGivesTheTurnBack) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const HexMapVisuals& map = *manager.MapVisuals();
  const auto defendOffered = [&] {
    const auto skip = manager.Object().GetScene().Root().Find("skipButton");
    return skip && skip->IsActive();
  };
  ASSERT_TRUE(defendOffered());
  for (const OffsetCoord back : {OffsetCoord{3, 0}, OffsetCoord{3, 6}}) {
    TapHex({3, 0});
    EXPECT_EQ(map.highlightedCharacter, theirs[0]);
    EXPECT_EQ(map.TileAt(3, 1)->CurrentHighlight(), HighlightType::Invalid);
    EXPECT_FALSE(defendOffered());
    EXPECT_EQ(manager.PlayerHeroToAct(), ours[0]) << "the turn stays ours";
    TapHex(back);
    EXPECT_EQ(map.highlightedCharacter, ours[0]) << back.ToString();
    EXPECT_EQ(map.TileAt(3, 5)->CurrentHighlight(), HighlightType::ValidInRange);
    EXPECT_TRUE(defendOffered());
  }
}

TEST_F(BattleSceneTest, DefendEndsTheTurnOfTheWaitingHero) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const int32_t before = battle->CurrAction();
  manager.SkipClicked();
  EXPECT_EQ(battle->CurrAction(), before + 1);
  EXPECT_FALSE(manager.PlayerHeroToAct());
}

// An order of the auto battle that the battle refuses is not played: the hero defends instead, and the clock goes on.
TEST_F(BattleSceneTest, AnOrderOfTheAutoBattleThatTheBattleRefusesBecomesADefence) {
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 0}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const BattleHex* standing = ours[0]->mapPosition.Get();
  const size_t recorded = info->recordedActions.size();
  // Still cooling down, the hero may do nothing but defend; the auto battle would walk it towards the enemy.
  ours[0]->ResetCooldown(5);
  manager.AutoBattlePlayerStateChanged(true);
  ASSERT_EQ(info->recordedActions.size(), recorded + 1);
  EXPECT_EQ(ours[0]->mapPosition.Get(), standing);
  EXPECT_FALSE(manager.PlayerHeroToAct());
  Loop().RunFor(3);
  EXPECT_EQ(ours[0]->mapPosition.Get(), standing);
}

TEST_F(BattleSceneTest, AnAutoBattleEndsWithOneReportAndUnloadsTheScene) {
  Stage({{{2, 6}}, {{4, 6}}}, {{{3, 2}}});
  BattleManager& manager = Show();
  manager.AutoBattlePlayerStateChanged(true);
  Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().GetInChildren<AutoBattleButton>()->SetToggleState(true);
  RunUntilOver();
  EXPECT_FALSE(Manager());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0], BattleInfoResult::NotSet);
  EXPECT_TRUE(info->didUseAutoBattle);
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
  // Only a battle won passes through the light of victory, which is gone again before the board goes.
  const bool transitioned = std::ranges::count(sceneManager->loadedByName, "BattleVictoryTransition") == 1;
  EXPECT_EQ(transitioned, reported[0] == BattleInfoResult::Victory);
  EXPECT_FALSE(Get<engine::Engine>().Scenes().Find("BattleVictoryTransition"));
}

// The blow that fells the last enemy ends the battle while it is still being played: the top bar with the turn order
// and the retreat stays hidden from then on, and does not come back with the fallen still in the order.
TEST_F(BattleSceneTest, TheTopBarStaysHiddenOnceTheLastEnemyHasFallen) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  theirs[0]->SetCurrHealth(1);
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const Weak<SceneObject> bar = manager.Object().GetScene().Root().Find("topBar");
  ASSERT_TRUE(bar && bar->IsActiveSelf());
  // The enemy's body: our hero's head stands over the middle of his hex.
  TapHex({3, 5}, {0, 0.45f});
  EXPECT_TRUE(RunUntilOverWithHidden(bar));
  EXPECT_EQ(reported, std::vector{BattleInfoResult::Victory});
}

// A lesson's script names the hex that a blow is struck from: the blow that the player's tap orders is struck from
// there, as the blows that the script plays itself are, and not from a hex that the battle would pick.
TEST_F(BattleSceneTest, ABlowOfALessonOrderedByATapIsStruckFromTheHexItsScriptNames) {
  const std::map<int32_t, Ids> cast = {{166, {11, 60}}, {111, {11, 32}}, {131, {11}}, {109, {20}},
                                       {105, {11, 40}}, {24, {11, 31}},  {65, {12}}};
  for (const auto& [id, abilities] : cast) Kind(abilities, {}, id).health = 100;
  const Ref<BattleData> script = IntroScriptedBattle().GetBattleData();
  // Not the hex on the way there, which the battle would pick.
  script->actions[2].meleeDir = {0, 1};
  info = MakeRef<BattleInfo>(script, nullptr, BattleType::Tutorial);
  Show();
  const Ref<Character> striker = info->localPlayerStartingArmy[2];
  ASSERT_TRUE(RunUntilOurTurn());
  TapHex({2, 2});
  ASSERT_TRUE(RunUntilOurTurn());
  ASSERT_EQ(Manager()->PlayerHeroToAct(), striker);
  TapHex({1, 0});
  RunUntilOurTurn();
  ASSERT_TRUE(striker->mapPosition);
  EXPECT_EQ(striker->mapPosition->GetCoord(), (OffsetCoord{0, 1}));
  EXPECT_FALSE(info->replayIssueFound);
}

// A script's lines after one of its actions are told in the story dialog, one line after the other, by the hero it
// names; the battle goes on beneath without waiting for them.
TEST_F(BattleSceneTest, AScriptsLinesAreToldInTheStoryDialogWhileTheBattleGoesOn) {
  const std::map<int32_t, Ids> cast = {{166, {11, 60}}, {111, {11, 32}}, {131, {11}}, {109, {20}},
                                       {105, {11, 40}}, {24, {11, 31}},  {65, {12}}};
  for (const auto& [id, abilities] : cast) Kind(abilities, {}, id).health = 100;
  const Ref<BattleData> script = IntroScriptedBattle().GetBattleData();
  script->specialEvents = {MakeRef<BattleSpecialEventDialog>(0, 166, std::vector<std::string>{"Hold!", "Now!"})};
  info = MakeRef<BattleInfo>(script, nullptr, BattleType::Tutorial);
  Show();
  ASSERT_TRUE(RunUntilOurTurn());
  TapHex({2, 2});
  auto& story = Manager()->Object().GetScene().GetContainer().Resolve<CharacterStoryDialogViewModel>();
  for (int frame = 0; frame < 600 && !story.ShouldDisplay(); ++frame) Loop().RunFrames(1);
  ASSERT_TRUE(story.ShouldDisplay());
  EXPECT_EQ(story.CurrentState().characterSaying, "Hold!");
  EXPECT_EQ(story.CharacterName(), DataLoader::GetCharactersBaseDataByID(166)->displayName);
  TakePicture(Get<engine::Engine>(), "battle_story_lines");
  // The enemy's blow comes while the lines are still up.
  ASSERT_TRUE(RunUntilOurTurn());
  EXPECT_EQ(info->data->actionsIndex, 2);
  EXPECT_TRUE(story.ShouldDisplay());
  story.OnContinueClicked();
  EXPECT_EQ(story.CurrentState().characterSaying, "Now!");
}

// A hero's card looked at while the blow that ends the battle is played goes with the rest of the board's controls:
// the celebration shows no card of a battle that is over.
TEST_F(BattleSceneTest, ACardLookedAtWhileTheLastBlowFallsIsPutAwayWhenTheBattleEnds) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  theirs[0]->SetCurrHealth(1);
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  const Weak<SceneObject> card = &manager.Object().GetScene().Root().GetInChildren<BattleCharacterCard>()->Object();
  TapHex({3, 5}, {0, 0.45f});
  Loop().RunFrames(2);
  ASSERT_FALSE(manager.IsGameOver());
  // What a tap on the enemy's place in the turn order does.
  manager.HeroSelected(theirs[0]);
  ASSERT_TRUE(card->IsActiveSelf());
  EXPECT_TRUE(RunUntilOverWithHidden(card));
}

// Once the last enemy has fallen, while the board celebrates and before the light of victory comes, the light's large
// pictures are being made where the game's frames are drawn, so that its first frame finds them made and is not held.
TEST_F(BattleSceneTest, TheVictorysLightIsMadeWhileTheBoardCelebratesAndItsFirstFrameIsNotHeld) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  engine::Engine& engine = Get<engine::Engine>();
  engine::Offscreen window(engine);
  engine::Painter& painter = window.GetPainter();
  const engine::SceneTurnover turnover(engine, painter);
  theirs[0]->SetCurrHealth(1);
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  TapHex({3, 5}, {0, 0.45f});
  for (int frame = 0; frame < 60 * 10 && !manager.IsGameOver(); ++frame) Loop().RunFor(1.0 / 60);
  ASSERT_TRUE(manager.IsGameOver());
  EXPECT_FALSE(engine.Scenes().Find("BattleVictoryTransition"));
  EXPECT_TRUE(painter.Foresees()) << "asked for as the battle is won";
  // The board is drawn, while the light is made on other cores.
  DrawUntilSettled(window);
  EXPECT_GE(painter.ForeseenCount(), 1) << "its rays";
  for (int frame = 0; frame < 60 * 3 && !engine.Scenes().Find("BattleVictoryTransition"); ++frame) {
    Loop().RunFor(1.0 / 60);
  }
  ASSERT_TRUE(engine.Scenes().Find("BattleVictoryTransition"));
  const int64_t foreseen = painter.ForeseenCount();
  window.DrawIfChanged(false);
  EXPECT_FALSE(painter.IsHolding());
  EXPECT_EQ(painter.ForeseenCount(), foreseen);
}

// The victory's light and shade drift over the board, which stands still beneath them: it is kept as it was drawn
// and put back under them at each frame, which shows what the whole screen drawn again shows.
TEST_F(BattleSceneTest, TheVictorysLightDrawnOverTheBoardKeptBeneathShowsTheScreenDrawnWhole) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{3, 6}, {Skill::WALK, Skill::SLASH}}}, {{{3, 5}, {Skill::WALK, Skill::SLASH}}});
  BattleManager& manager = Show();
  engine::Engine& engine = Get<engine::Engine>();
  engine::Offscreen window(engine);
  engine::Offscreen whole(engine);
  theirs[0]->SetCurrHealth(1);
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  TapHex({3, 5}, {0, 0.45f});
  for (int frame = 0; frame < 60 * 10 && !manager.IsGameOver(); ++frame) Loop().RunFor(1.0 / 60);
  for (int frame = 0; frame < 60 * 3 && !engine.Scenes().Find("BattleVictoryTransition"); ++frame) {
    Loop().RunFor(1.0 / 60);
    window.DrawIfChanged();
  }
  ASSERT_TRUE(engine.Scenes().Find("BattleVictoryTransition"));
  int compared = 0;
  size_t fewestDrawn = SIZE_MAX;
  for (int frame = 0; frame < 60 && engine.Scenes().Find("BattleVictoryTransition"); ++frame) {
    Loop().RunFor(1.0 / 60);
    if (!window.DrawIfChanged()) continue;
    whole.Draw();
    fewestDrawn = std::min(fewestDrawn, window.GetPainter().DrawnCount());
    if (frame % 6 != 5) continue;
    SCOPED_TRACE(Format("frame {0}", frame));
    ++compared;
    for (int y = 0; y < static_cast<int>(engine::REFERENCE_SIZE.y); ++y) {
      for (int x = 0; x < static_cast<int>(engine::REFERENCE_SIZE.x); ++x) {
        ASSERT_EQ(window.PixelAt(x, y), whole.PixelAt(x, y)) << x << ", " << y;
      }
    }
  }
  EXPECT_GE(compared, 5);
  // The board is not drawn again beneath them.
  EXPECT_LT(fewestDrawn, whole.GetPainter().DrawnCount() / 2);
}

// An auto battle waits while a status met for the first time is explained, so that the player who reads it misses
// nothing of the fight, and goes on once it is read.
TEST_F(BattleSceneTest, AnAutoBattleWaitsWhileAStatusIsExplainedAndGoesOnOnceItIsRead) {
  Get<IGameProgressManager>().CompleteStage({.stageID = "1-3", .starsFlags = StarsFlags::StageCompleted});
  Stage({{{2, 6}}, {{4, 6}}}, {{{3, 2}}});
  BattleManager& manager = Show();
  Afflict(*theirs[0], Affliction::POISONED);
  Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().GetInChildren<AutoBattleButton>()->SetToggleState(true);
  manager.AutoBattlePlayerStateChanged(true);
  const auto card = manager.Object().GetScene().Root().GetInChildren<BattleCharacterCard>(Search::IncludeInactive);
  for (int frame = 0; frame < 600 && !card->Dialog(); ++frame) Loop().RunFor(1.0 / 60);
  ASSERT_TRUE(card->Dialog());

  Loop().RunFor(1);
  const size_t recorded = info->recordedActions.size();
  const Ids health = HealthOfAll(*info);
  Loop().RunFor(20);
  EXPECT_EQ(info->recordedActions.size(), recorded);
  EXPECT_EQ(HealthOfAll(*info), health);
  EXPECT_TRUE(reported.empty());

  card->Dialog()->Get<CharacterAbilityDialog>()->Dismiss();
  RunUntilOver();
  EXPECT_GT(info->recordedActions.size(), recorded);
  EXPECT_EQ(reported.size(), 1u);
  // The staged statuses have no pictures of their own.
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

TEST_F(BattleSceneTest, ARetreatIsReportedOnceAndAPopupLeftOpenCannotUndoTheEnd) {
  Stage({{{3, 6}}}, {{{3, 0}}});
  BattleManager& manager = Show();
  TurnOf(ours[0]);
  ASSERT_TRUE(RunUntilOurTurn());
  manager.ShowRetreatDialog();
  manager.PlayerRetreat();
  EXPECT_EQ(info->result, BattleInfoResult::Retreat);
  // A second choice from the same popup, or the game's own end, changes nothing.
  manager.PlayerRetreat();
  manager.HandleGameOver({.player = RefTo(&battle->LocalPlayer())});
  RunUntilOver(5);
  EXPECT_EQ(reported, std::vector{BattleInfoResult::Retreat});
}

TEST_F(BattleSceneTest, TheAutoBattleSpeedCyclesWhileItsButtonIsShownAndIsRemembered) {
  Stage({{{3, 6}}}, {{{3, 0}}});
  Show();
  auto& root = Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root();
  root.GetInChildren<AutoBattleButton>()->SetToggleState(true);
  Loop().RunFrames(1);
  BattleSpeedScale& speed = *root.Find("autoBattleSpeedButton")->Get<BattleSpeedScale>();
  speed.SpeedButtonPressed();
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1.5f);
  EXPECT_EQ(speed.PreferredBattleSpeed(), 1.5f);
  speed.SpeedButtonPressed();
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
  speed.SpeedButtonPressed();
  const auto config = Get<ILocalPlayerProvider>().LocalPlayer()->Data().battleConfigs->GetConfig(BattleType::Standard);
  EXPECT_TRUE(config->isAutoBattleEnabled);
  EXPECT_EQ(config->preferredAutoBattleSpeed, 1.5f);
  // A replay's speed of 4 is not one of the auto battle's, so the next battle starts at 1.
  config->preferredAutoBattleSpeed = 4;
  speed.InitBattleSpeed(*info);
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
}

// A replay left its speed of 8 in the settings that ordinary battles share; the auto battle switched on later in the
// battle shows its own speeds only, from 1.
TEST_F(BattleSceneTest, AnAutoBattleSwitchedOnInTheBattleRunsAtOneOfItsOwnSpeeds) {
  Stage({{{3, 6}}}, {{{3, 0}}});
  const Ref<Player> player = Get<ILocalPlayerProvider>().LocalPlayer();
  if (!player->Data().battleConfigs) player->Data().battleConfigs = MakeRef<PlayerBattleConfigs>();
  player->Data().battleConfigs->GetConfig(BattleType::Standard)->preferredAutoBattleSpeed = 8;
  Show();
  auto& root = Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root();
  root.GetInChildren<AutoBattleButton>()->SetToggleState(true);
  Loop().RunFrames(1);
  ASSERT_TRUE(root.Find("autoBattleSpeedButton")->IsActive());
  EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
  EXPECT_EQ(root.Find("autoBattleSpeedButton")->GetInChildren<Text>()->GetText(), "x1");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class BattleSceneReplayTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    DataLoader::GetCharactersBaseDataByID(IMP)->charClass = "Hob";
    DataLoader::GetCharactersBaseDataByID(IMP)->artifactScheme = 1;
  }

  // A battle fought to its end without the screen.
  Ref<BattleInfo> FoughtQuickly() {
    GameRandom::Seed(4);
    const Ref<BattleInfo> fought = RandomBattle(kinds, 3);
    FightQuickly(fought);
    return fought;
  }

  // Shows a replay on the board, as the player chose to watch it.
  void ShowReplay(const Ref<BattleInfo>& replay) {
    info = replay;
    info->playerBattleChoice = PlayerBattleChoice::ReplayBattle;
    Show();
  }

  static Ref<BattleInfo> ReplayOf(const BattleInfo& fought) {
    const Ref<BattleData> record = FromJson<Ref<BattleData>>(ToJson(*fought.GetReplayData())).Value();
    return MakeRef<BattleInfo>(record, nullptr, BattleType::ReplayBattle);
  }

  const Ids kinds = DefineMotleyKinds();
};

TEST_F(BattleSceneReplayTest, AutoBattlesOnScreenEndAndTheirRecordsReplayToTheSameResultWithAndWithoutTheScreen) {
  for (int seed = 0; seed < 3; ++seed) {
    SCOPED_TRACE(seed);
    GameRandom::Seed(seed);
    info = RandomBattle(kinds, 3);
    Show();
    Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().GetInChildren<AutoBattleButton>()->SetToggleState(true);
    FrameLoop::Current().SetTimeScale(8);
    RunUntilOver();
    ASSERT_FALSE(Manager());
    const Ref<BattleInfo> fought = info;
    ASSERT_NE(fought->result, BattleInfoResult::NotSet);

    const Ref<BattleInfo> unseen = ReplayOf(*fought);
    WatchInScene(unseen);
    EXPECT_EQ(unseen->result, fought->result);
    EXPECT_EQ(HealthOfAll(*unseen), HealthOfAll(*fought));

    ShowReplay(ReplayOf(*fought));
    EXPECT_TRUE(Get<engine::Engine>().Scenes().Find(BATTLE_SCENE)->Root().Find("autoBattleIndicator")->IsActive());
    RunUntilOver();
    ASSERT_FALSE(Manager());
    EXPECT_FALSE(info->replayIssueFound);
    EXPECT_EQ(info->result, fought->result);
    EXPECT_EQ(HealthOfAll(*info), HealthOfAll(*fought));
  }
  EXPECT_EQ(reported.size(), 6u);
  // The statuses of the small content have no pictures.
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

// A replay plays itself through the auto battle, and shares the ordinary battles' settings: the next battle starts as
// the player left the toggle, not switched on by the replay.
TEST_F(BattleSceneReplayTest, AReplayLeavesTheAutoBattleAsThePlayerSetIt) {
  const Ref<BattleInfo> replay = ReplayOf(*FoughtQuickly());
  ShowReplay(replay);
  Loop().RunFrames(2);
  const Ref<PlayerBattleConfigs>& configs = Get<ILocalPlayerProvider>().LocalPlayer()->Data().battleConfigs;
  ASSERT_TRUE(configs);
  EXPECT_FALSE(configs->GetConfig(BattleType::Standard)->isAutoBattleEnabled);
  RunUntilOver(120);
  EXPECT_FALSE(configs->GetConfig(BattleType::Standard)->isAutoBattleEnabled);
  TakeErrors();
}

TEST_F(BattleSceneReplayTest, AReplayWhoseRecordRunsOutLeavesAtOnceInsteadOfWaiting) {
  const Ref<BattleInfo> replay = ReplayOf(*FoughtQuickly());
  replay->data->actions.resize(2);
  ShowReplay(replay);
  RunUntilOver(120);
  EXPECT_FALSE(Manager());
  // The battle stops playing a record that runs out, as a retreat; a replay has no result to report.
  EXPECT_EQ(info->result, BattleInfoResult::Retreat);
  EXPECT_THAT(reported, testing::IsEmpty());
  for (const std::string& error : TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("missing a status sprite"));
}

// An order of a record that cannot be played, whether it names no hex of the board or one that the hero cannot act
// on, is never played: the battle skips the rest of the replay at once instead of waiting for ever.
TEST_F(BattleSceneReplayTest, AReplayWhoseNextOrderCannotBePlayedLeavesAtOnce) {
  const Ref<BattleInfo> fought = FoughtQuickly();
  ASSERT_GT(fought->GetReplayData()->actions.size(), 2u);
  for (const OffsetCoord wrong : {OffsetCoord{99, 99}, fought->GetReplayData()->enemyStartPositions.front()}) {
    SCOPED_TRACE(wrong.col);
    const Ref<BattleInfo> replay = ReplayOf(*fought);
    replay->data->actions[1].position = wrong;
    replay->data->actions[1].abilityId = Skill::WALK;
    ShowReplay(replay);
    RunUntilOver(60);
    EXPECT_FALSE(Manager());
    // It ends as the record says it ended.
    EXPECT_TRUE(info->replayIssueFound);
    EXPECT_EQ(info->result, fought->result);
  }
  EXPECT_EQ(reported.size(), 2u);
  // The faulty order is reported; a record of the game's own carries no health at its end to skip to.
  for (const std::string& error : TakeErrors()) {
    EXPECT_THAT(error, testing::AnyOf(testing::HasSubstr("Replay: "), testing::HasSubstr("Could not validate"),
                                      testing::HasSubstr("Can't update party HP"),
                                      testing::HasSubstr("missing a status sprite")));
  }
}

// In the old guard's battle the auto battle is still locked: it stays off, and a tap on it says which stage opens it.
TEST(FirstBattle, ATapOnTheLockedAutoBattleSaysWhichStageOpensIt) {
  engine::Driver game({.install = InstallApplication, .start = StartGame});
  OpenTheFirstBattlesLesson(game);
  PlayScript(game, R"(tap Tile_3_3
gone MaskScene/inputMask 10
run 4
)");
  EXPECT_FALSE(game.Sees("\"COMPLETE STAGE 1-2 TO UNLOCK\""));
  PlayScript(game, "tap BattleScene/autoBattleButton\nrun 0.3\n");
  EXPECT_TRUE(game.Sees("\"COMPLETE STAGE 1-2 TO UNLOCK\"")) << game.Look();
  EXPECT_TRUE(game.Sees("autoToggle/off"));
  EXPECT_FALSE(game.Sees("autoToggle/on"));
}

}  // namespace
}  // namespace velmora
