#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_completed_handler.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_stage_data_mutator.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/player_data.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/explore/auto/auto_explore_buttons.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/effects/overworld_tile_effects_manager.h"
#include "screens/maps_view/explore/explore_map_visuals.h"
#include "screens/maps_view/explore/hud/loot_bag.h"
#include "screens/maps_view/explore/hud/stage_state_progress.h"
#include "screens/maps_view/explore/map/explore_shroud.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_bubble.h"
#include "screens/maps_view/explore/party/overworld_hero_path.h"
#include "screens/maps_view/explore/party/overworld_party.h"
#include "screens/maps_view/explore/party/party_movement.h"
#include "screens/maps_view/explore/utils/explore_animations.h"
#include "screens/maps_view/explore/utils/explore_map_visual_utils.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/animated_popups/animated_popup_service.h"
#include "screens/ui/effects/item_found_animation.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {

namespace {

class ExploreSceneTest : public ScreenTest {
 protected:
  ExploreSceneTest() = default;
  ExploreSceneTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}

  // The first story stage, for a party of three strong heroes.
  Ref<ExploreSceneInputDto> FirstStage() {
    const auto& stages = DataLoader::GamesStaticData().allEpisodesData->AllStages();
    const Ref<StageData> stored = stages.front()->GetStageObject()->stageData;
    auto input = MakeRef<ExploreSceneInputDto>();
    Container& game = GetContainer();
    input->stageData = game.Resolve<IGameProgressManager>().PrepareStageData(
        *stored, game.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal, game.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(game.Resolve<IMapService>().LoadMapData(stored->mapId));
    input->player = MakeRef<Player>(
        AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{278, 279, 280}, 30, 3, 6), false);
    input->player->SetOverworldLocation(input->stageData->startLocation);
    input->title = stored->title;
    input->stageDisplayName = stored->title;
    input->allowAutoExplore = true;
    return input;
  }

  // The story's stage of the smugglers' boat, at their jetty, its map seen whole.
  Ref<ExploreSceneInputDto> AtTheJetty() {
    const auto input = FirstStage();
    const auto& stages = DataLoader::GamesStaticData().allEpisodesData->AllStages();
    const auto moorings = std::ranges::find_if(
        stages, [](const auto& stage) { return stage->GetStageObject()->stageData->mapId == JETTY.mapID; });
    if (moorings == stages.end()) return nullptr;
    const Ref<StageData> stored = (*moorings)->GetStageObject()->stageData;
    Container& game = GetContainer();
    input->stageData = game.Resolve<IGameProgressManager>().PrepareStageData(
        *stored, game.Resolve<IRewardDataContainer>(), SagaDifficulty::Normal, game.Resolve<IStageDataMutator>());
    input->map = MakeRef<OverworldMap>(game.Resolve<IMapService>().LoadMapData(stored->mapId));
    input->player->SetOverworldLocation(JETTY);
    input->shouldRevealMap = true;
    input->allowAutoExplore = false;
    return input;
  }
  static constexpr OverworldLocation JETTY{3, 14, 28};

  // Each time a new run of the scene.
  void Enter(Ref<ExploreSceneInputDto> input) {
    GetContainer().Resolve<engine::SceneManager>().Unload(EXPLORE_SCENE_NAME);
    driver.Run(0.1);
    GetContainer().Resolve<IGameSceneManager>().LoadExploreScene(std::move(input));
    driver.Wait("\"Abandon\"");
    driver.Run(1);
    // The stage's opening lines.
    if (driver.Sees("\"Skip\"")) {
      driver.Tap("\"Skip\"");
      driver.Gone("\"Skip\"");
    }
  }

  // The first stage for a new player, who explores it by taps alone; at night, under the shroud's dark.
  Ref<ExploreSceneInputDto> EnterFirstStage(bool atNight = false) {
    StartNewPlayer();
    auto input = FirstStage();
    input->allowAutoExplore = false;
    if (atNight) input->stageData->isShroudEnabled = true;
    Enter(input);
    return input;
  }

  SceneObject& Root() { return GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME)->Root(); }

  Container& Scene() { return GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME)->GetContainer(); }

  OverworldMapTilesManager& Tiles() { return *Root().Find("map")->Get<OverworldMapTilesManager>(); }

  // Where the tile is on the screen, counted from the top left as the driver counts.
  Vector2 OnScreen(const OverworldLocation& location) {
    const auto& viewport = driver.GetEngine().GetViewport();
    const Vector2 screen = viewport.ToScreen(*Tiles().GetPositionByLocation(location));
    return {screen.x, viewport.Size().y - screen.y};
  }
};

TEST_F(ExploreSceneTest, ThePartyWalksToATappedTileAndTheStageCanBeAbandoned) {
  const auto input = EnterFirstStage();
  const OverworldLocation start = input->player->GetOverworldLocation();
  // The nearest open tile that nothing stands on, two steps away.
  std::optional<OverworldLocation> goal;
  for (const auto& tile : input->map->AllTiles()) {
    if (start.Distance(tile->Location()) != 2 || !tile->IsVisible() || tile->HasDynamicData() || tile->HasStructure())
      continue;
    PathOptions options;
    if (input->map->GetPath(start, tile->Location(), options).size() == 2) {
      goal = tile->Location();
      break;
    }
  }
  ASSERT_TRUE(goal);
  auto& party = Scene().Resolve<OverworldParty>();
  const auto& members = party.Members();
  ASSERT_GE(members.size(), 2u);
  const Vector2 last = members.back()->WorldPosition();
  // The tap forgets an event that was waiting to be shown again.
  input->player->SetEventLocation(*goal);
  driver.TapAt(OnScreen(*goal));
  EXPECT_TRUE(input->player->Data().currentEventLocation.IsZero());
  // The way is marked while the party walks it, and the marks go as it passes.
  auto& marks = *Root().Find("heroPath")->Get<OverworldHeroPath>();
  EXPECT_GE(marks.MarkCount(), 1u);
  // The heroes set out one after another.
  driver.Run(OverworldParty::STAGGER_SECONDS * 0.5f);
  EXPECT_TRUE(party.IsPartyMoving());
  EXPECT_EQ(members.back()->WorldPosition(), last);
  // Each mark shows one picture, and the goal's is the cross.
  for (const auto& mark : Root().Find("heroPath")->Children())
    EXPECT_EQ(std::ranges::count_if(mark->Children(), [](const auto& child) { return child->IsActiveSelf(); }), 1);
  EXPECT_TRUE(Root().Find("heroPath/Mark " + goal->ToString() + "/end")->IsActiveSelf());
  driver.Run(3);
  EXPECT_EQ(marks.MarkCount(), 0u);
  EXPECT_EQ(input->player->GetOverworldLocation(), *goal);
  // And stand in their places on the tile they reached.
  const Vector2 middle = Tiles().GetPartyBoundsByLocation(*goal).Center();
  for (size_t i = 0; i < members.size(); ++i) {
    const Vector2 place = OverworldParty::FormationOffset(OverworldPartyFormation::Standard, i, members.size(), false);
    EXPECT_NEAR(members[i]->WorldPosition().x - middle.x, place.x * 0.6f * OverworldMapTilesManager::CELL_SIZE, 0.1);
  }

  // A tile with no way there is marked as such for a moment.
  const auto closed = std::ranges::find_if(input->map->AllTiles(), [](const Ref<OverworldTile>& tile) {
    return tile->IsVisible() && !tile->IsTerrainPassable(OverworldVehicleType::None) && !tile->HasStructure();
  });
  ASSERT_NE(closed, input->map->AllTiles().end());
  driver.TapAt(OnScreen((*closed)->Location()));
  EXPECT_TRUE(Tiles().ObjectsRoot()->Find("Refusal"));
  driver.Run(1.2);
  EXPECT_FALSE(Tiles().ObjectsRoot()->Find("Refusal"));
  EXPECT_EQ(input->player->GetOverworldLocation(), *goal);

  // The player is asked first, and may stay.
  driver.Tap("\"Abandon\"");
  driver.Wait("\"Abandon Stage?\"");
  driver.Tap("\"Stay\"");
  driver.Gone("\"Abandon Stage?\"");
  driver.Run(1);
  EXPECT_TRUE(GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME));
  driver.Tap("\"Abandon\"");
  driver.Wait("\"Abandon Stage?\"");
  driver.Tap("\"Abandon\"");  // the popup's, in front
  driver.Run(3);
  EXPECT_FALSE(GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME));
}

// Aboard, the heroes stand on the ship's deck and cast no shadow; the ship sails the way for them, turning to face it,
// and tells of each tile it reaches. Ashore again they stand round their tile, each with its shadow. A walk asked of
// a party that is hidden waits until it is shown.
// A way whose goal is also its last step, or that crosses a tile twice, has one mark on each tile, and none is left on
// the map once the party has passed them all.
TEST_F(ExploreSceneTest, EachTileOfAWayHasOneMarkAndNoneOutlastsThePassing) {
  const auto input = EnterFirstStage();
  const OverworldLocation here = input->player->GetOverworldLocation();
  const int32_t way = here.col >= 2 ? -1 : 1;
  const OverworldLocation near(here.row, here.col + way, here.mapID);
  const OverworldLocation far(here.row, here.col + 2 * way, here.mapID);
  ASSERT_TRUE(input->map->TryGetTile(far));
  SceneObject& drawn = *Root().Find("heroPath");
  auto& marks = *drawn.Get<OverworldHeroPath>();
  const auto shown = [&] {
    driver.Run(0.05);
    return drawn.GetAllInChildren<HeroPathMark>().size();
  };

  marks.ShowPath(here, {near, far}, far);
  EXPECT_EQ(marks.MarkCount(), 2u);
  EXPECT_EQ(shown(), 2u);
  EXPECT_TRUE(drawn.Find("Mark " + far.ToString() + "/end")->IsActiveSelf());
  marks.ShowPath(here, {near, far, near}, OverworldLocation::Zero);
  EXPECT_EQ(shown(), 2u);
  for (const OverworldLocation& passed : {near, far}) marks.RemovePathArrow(passed);
  EXPECT_EQ(shown(), 0u);
}

TEST_F(ExploreSceneTest, AShipSailsForThePartyAndAHiddenPartyWalksOnceShown) {
  const auto input = EnterFirstStage();
  auto& party = Scene().Resolve<OverworldParty>();
  const Weak<OverworldMapTilesManager> tiles = &Tiles();
  const OverworldLocation here = input->player->GetOverworldLocation();
  // Two tiles along the row, toward the middle of the map.
  const int32_t way = here.col >= 2 ? -1 : 1;
  const OverworldLocation left(here.row, here.col + way, here.mapID);
  const OverworldLocation further(here.row, here.col + 2 * way, here.mapID);
  ASSERT_TRUE(input->map->TryGetTile(further));
  std::vector<OverworldLocation> reached;
  Tracked listener;
  party.onArriveToPosition.Add(&listener,
                               [&](SceneObject&, const OverworldLocation& location) { reached.push_back(location); });
  const auto shadowShown = [&] {
    return std::ranges::all_of(party.Members(), [](const auto& member) {
      return member->Find(OverworldPartyMember::SHADOW_NAME)->IsActiveSelf();
    });
  };
  EXPECT_TRUE(shadowShown());

  party.SetAboard(true);
  SceneObject& hull = *party.Object().Find("Ship/Hull");
  ASSERT_GE(party.Members().size(), 2u);
  for (const auto& member : party.Members()) EXPECT_EQ(member->Parent(), &hull);
  EXPECT_FALSE(std::ranges::any_of(party.Members(), [](const auto& member) {
    return member->Find(OverworldPartyMember::SHADOW_NAME)->IsActiveSelf();
  }));
  party.StartRoutine(party.MovePartyMembersOnPath({left, further}, tiles));
  driver.Run(0.1);
  EXPECT_TRUE(party.IsPartyMoving());
  EXPECT_EQ(hull.Scale().x, static_cast<float>(way)) << "it turns to face its way";
  TakePicture(driver, "sailing");
  driver.Run(2);
  EXPECT_FALSE(party.IsPartyMoving());
  EXPECT_EQ(reached, (std::vector{left, further}));
  EXPECT_LT(Distance(party.Object().Find("Ship")->WorldPosition(), Tiles().GetPartyBoundsByLocation(further).Center()),
            0.01f);

  // A beaten ship heels over and sinks.
  EXPECT_EQ(hull.Get<Animator>()->StateName(), "Afloat");
  const Weak<OverworldParty> beaten = Tiles().CreateWalkingParty({}, further, {0, 0});
  beaten->SetAboard(true);
  beaten->PartyDied();
  driver.Run(0.2);
  EXPECT_EQ(beaten->Object().Find("Ship/Hull")->Get<Animator>()->StateName(), "Sinking");
  beaten->Object().Destroy();

  party.SetAboard(false);
  EXPECT_TRUE(shadowShown());
  for (const auto& member : party.Members()) EXPECT_EQ(member->Parent(), &party.Object());

  // Hidden, it keeps the walk for when it is shown.
  reached.clear();
  party.Object().SetActive(false);
  Scene().Resolve<PartyMovement>().StartRoutine(party.MovePartyMembersOnPath({left}, tiles));
  driver.Run(1);
  EXPECT_TRUE(reached.empty());
  party.Object().SetActive(true);
  driver.Run(1.5);
  EXPECT_EQ(reached, std::vector{left});
  const Vector2 middle = Tiles().GetPartyBoundsByLocation(left).Center();
  for (size_t i = 0; i < party.Members().size(); ++i) {
    const Vector2 place =
        OverworldParty::FormationOffset(OverworldPartyFormation::Standard, i, party.Members().size(), false);
    EXPECT_NEAR(party.Members()[i]->WorldPosition().x - middle.x, place.x * 0.6f * OverworldMapTilesManager::CELL_SIZE,
                0.1);
  }
  TakePicture(driver, "formation");
}

// Dragged away from the party, the map offers a button that brings the view back to it, and the button goes once the
// party is in the view again.
TEST_F(ExploreSceneTest, ADraggedMapOffersToFindTheParty) {
  EnterFirstStage();
  EXPECT_FALSE(driver.Sees("centerButton"));
  auto& camera = *Root().Find("camera")->Get<OverworldCamera>();
  for (int i = 0; i < 4 && camera.IsPartyInScreen(); ++i) {
    driver.Drag("map", {-600, -900});
    driver.Run(0.3);
  }
  ASSERT_FALSE(camera.IsPartyInScreen());
  driver.Wait("centerButton");
  TakePicture(driver, "find_the_party");
  driver.Tap("centerButton");
  driver.Run(2);
  EXPECT_TRUE(camera.IsPartyInScreen());
  EXPECT_TRUE(camera.IsFollowing());
  EXPECT_FALSE(driver.Sees("centerButton"));
}

// A line said over someone stands above the speaker, its tail pointing down to them; one pointing down hangs below,
// its tail turned up.
TEST_F(ExploreSceneTest, ALineSaidPointsUpOrDownToItsSpeaker) {
  EnterFirstStage();
  auto& party = Scene().Resolve<OverworldParty>();
  const Weak<SceneObject> said = party.SaySomething("Onward!", 0);
  ASSERT_TRUE(said);
  EXPECT_EQ(party.firstLoadedChar()->OverworldBubbleInstance(), said);
  SceneObject& frame = *said->Find("bubble");
  EXPECT_GT(frame.AnchoredPosition().y, OverworldBubble::DOWN_OFFSET);
  EXPECT_FALSE(party.SaySomething("Nobody", party.Count())) << "past the end of the party";
  driver.Run(0.3);
  said->Get<OverworldBubble>()->LoadWithText("Below!", false);
  driver.Run(0.1);
  EXPECT_FLOAT_EQ(frame.AnchoredPosition().y, OverworldBubble::DOWN_OFFSET);
  EXPECT_EQ(frame.Pivot(), Vector2(0.5f, 1));
  EXPECT_LT(said->Find("bubble/tail")->Scale().y, 0);
  EXPECT_EQ(said->Find("bubble/label")->Get<Text>()->GetText(), "Below!");
  TakePicture(driver, "line_pointing_down");
  said->Get<OverworldBubble>()->HideAndDestroyAfterDelay(1);
  driver.Run(1.5);
  EXPECT_EQ(said->Get<Animator>()->StateName(), "Hiding");
  driver.Run(OverworldBubble::HIDE_SECONDS);
  EXPECT_FALSE(said);
}

// Each hero does what it is given, the last entry serving the rest; a hidden party's figures stay where they stood but
// are no longer the party's, and a cleared party's are gone.
TEST_F(ExploreSceneTest, APartysFiguresAreAnimatedHiddenAndCleared) {
  EnterFirstStage();
  auto& party = Scene().Resolve<OverworldParty>();
  ASSERT_GE(party.Count(), 2);
  EXPECT_FALSE(party.IsFull());
  EXPECT_TRUE(party.hasLoadedChars());
  const auto sleeping = [&](int32_t index) {
    return party.Members()[static_cast<size_t>(index)]->Get<Animator>()->GetBool("isSleeping");
  };
  party.SetAnimations({AnimationType::Idle, AnimationType::Sleeping});
  EXPECT_FALSE(sleeping(0));
  for (int32_t i = 1; i < party.Count(); ++i) EXPECT_TRUE(sleeping(i));
  party.SetAnimations({});
  EXPECT_TRUE(sleeping(1)) << "nothing given, nothing changes";
  party.SetAnimation(AnimationType::Idle);
  EXPECT_FALSE(sleeping(1));

  const std::vector<Weak<OverworldPartyMember>> hidden = party.HideParty();
  ASSERT_FALSE(hidden.empty());
  EXPECT_EQ(party.Count(), 0);
  EXPECT_TRUE(hidden.front()) << "it stays in the scene";
  for (const auto& member : hidden) member->Object().Destroy();
  party.LoadParty(std::vector(party.LoadedParty()));
  ASSERT_EQ(party.Count(), static_cast<int32_t>(hidden.size()));
  const Weak<SceneObject> figure = party.Members().front();
  party.ClearParty();
  EXPECT_FALSE(figure);
  EXPECT_FALSE(party.hasLoadedChars());
}

// At the jetty the party walks onto the waiting ship and boards it, the heroes on its deck; from there the ship sails
// for them.
TEST_F(ExploreSceneTest, APartyBoardsTheShipAtTheJettyAndSailsOn) {
  StartNewPlayer();
  const auto input = AtTheJetty();
  ASSERT_TRUE(input);
  Enter(input);
  auto& party = Scene().Resolve<OverworldParty>();
  auto& movement = Scene().Resolve<PartyMovement>();
  EXPECT_FALSE(party.IsAboard());
  const OverworldLocation ship(3, 15, 28);
  const OverworldLocation open(3, 18, 28);
  ASSERT_TRUE(input->map->GetTile(ship)->HasVehicles());
  ASSERT_TRUE(movement.MoveParty(open, true));
  for (int step = 0; step < 40 && !party.IsAboard(); ++step) driver.Run(0.05);
  ASSERT_TRUE(party.IsAboard());
  EXPECT_EQ(input->player->GetOverworldLocation(), ship);
  driver.Run(1);
  for (const auto& member : party.Members()) EXPECT_EQ(member->Parent()->Name(), "Hull");
  TakePicture(driver, "boarded");

  ASSERT_TRUE(movement.MoveParty(open, true));
  driver.Run(0.4);
  EXPECT_TRUE(party.IsPartyMoving());
  TakePicture(driver, "sailing_on");
  driver.Run(3);
  EXPECT_EQ(input->player->GetOverworldLocation(), open);
  EXPECT_FALSE(party.IsPartyMoving());
  EXPECT_LT(Distance(party.Object().Find("Ship")->WorldPosition(), Tiles().GetPartyBoundsByLocation(open).Center()),
            0.01f);

  // Back to the jetty: the ship sails up to it and waits on the water while the party steps ashore.
  ASSERT_TRUE(movement.MoveParty(JETTY, true));
  driver.Run(3);
  EXPECT_EQ(input->player->GetOverworldLocation(), JETTY);
  EXPECT_FALSE(party.IsAboard());
  EXPECT_TRUE(input->map->GetTile(ship)->HasVehicles());
  TakePicture(driver, "sailed");
}

// A stage that starts where a ship is moored starts aboard it: the ship no longer waits on its tile, and the party
// stands on its deck.
TEST_F(ExploreSceneTest, AStageThatStartsAtAShipStartsAboard) {
  StartNewPlayer();
  const auto input = AtTheJetty();
  ASSERT_TRUE(input);
  const OverworldLocation ship(3, 15, 28);
  input->stageData->startLocation = ship;
  Enter(input);
  EXPECT_TRUE(input->player->IsOnVehicle());
  EXPECT_EQ(input->player->GetOverworldLocation(), ship);
  EXPECT_FALSE(input->map->GetTile(ship)->HasVehicles());
  EXPECT_TRUE(Scene().Resolve<OverworldParty>().IsAboard());
  TakePicture(driver, "starts_aboard");
}

// From the moment a state is done until the next one loads, while its closing events play, a tap on the map walks
// nowhere; the next state gives the map back its taps.
TEST_F(ExploreSceneTest, ATapBetweenAStateDoneAndTheNextWalksNowhere) {
  const auto input = EnterFirstStage();
  auto& visuals = *Root().GetInChildren<ExploreMapVisuals>();
  auto& signals = Scene().Resolve<ISceneContextSignalBus>();
  const Ref<StageState> state = Scene().Resolve<ExploreStateManager>().CurrentState();
  const OverworldLocation start = input->player->GetOverworldLocation();
  OverworldLocation next = start;
  for (const OverworldLocation& side : {start.OneAbove(), start.OneRight(), start.OneBelow(), start.OneLeft()}) {
    const Ref<OverworldTile> tile = input->map->TryGetTile(side);
    if (tile && tile->IsTerrainPassable(OverworldVehicleType::None) && !tile->IsOccuipied()) next = side;
  }
  ASSERT_NE(next, start);
  ASSERT_FALSE(visuals.IsShowingEventToUser());
  signals.Fire(StageStateCompletedSignal{state});
  EXPECT_TRUE(visuals.IsShowingEventToUser());
  visuals.overworldTileClicked(next, {});
  driver.Run(2);
  EXPECT_EQ(input->player->GetOverworldLocation(), start);
  signals.Fire(StageStateLoadedSignal{state});
  EXPECT_FALSE(visuals.IsShowingEventToUser());
}

// A tap while the party walks sends it elsewhere: it halts on its next tile and sets out from there.
TEST_F(ExploreSceneTest, ATapOnTheWaySendsThePartyElsewhere) {
  const auto input = EnterFirstStage();
  const OverworldLocation start = input->player->GetOverworldLocation();
  std::vector<OverworldLocation> goals;
  for (const auto& tile : input->map->AllTiles()) {
    const int32_t distance = start.Distance(tile->Location());
    if (distance < 2 || distance > 3 || !tile->IsVisible() || tile->HasDynamicData() || tile->HasStructure()) continue;
    const size_t steps = input->map->GetPath(start, tile->Location(), PathOptions{}).size();
    if (steps == static_cast<size_t>(distance)) goals.push_back(tile->Location());
  }
  ASSERT_GE(goals.size(), 2u);
  driver.TapAt(OnScreen(goals.front()));
  driver.Run(0.1);
  driver.TapAt(OnScreen(goals.back()));
  driver.Run(4);
  EXPECT_EQ(input->player->GetOverworldLocation(), goals.back());
}

// A stage played by night is dark but for a light that goes with the party; heroes immune to darkness widen it.
// A pathfinder in the party walks it faster, a hand with sea legs sails it faster; the fallen lend their gifts to
// no one.
TEST_F(ExploreSceneTest, ThePartysWalkAndSailEffectsSetItsPace) {
  constexpr int32_t PATHFINDER = 100;
  constexpr int32_t SEA_LEGS = 20;
  // Health is counted in the context that the game sets up as it starts.
  GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                     PlayerViewingContextSource::HomeScene);
  auto input = FirstStage();
  const Ref<Player> owner = MakeRef<Player>(
      AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{PATHFINDER, SEA_LEGS}, 30, 3, 6), false);
  owner->SetOverworldLocation(input->player->GetOverworldLocation());
  input->player = owner;
  // Auto explore keeps a pace of its own.
  input->allowAutoExplore = false;
  Enter(input);
  auto& party = Scene().Resolve<OverworldParty>();
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 1.25f);
  party.SetAboard(true);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 1.4f);
  party.SetAboard(false);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED * 1.25f);

  owner->Party().front()->Kill();
  party.LoadParty(owner->Party(), OverworldPartyFormation::Standard, owner);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED) << "the pathfinder has fallen";
  for (const auto& hero : owner->Party()) hero->Kill();
  party.SetAboard(true);
  EXPECT_FLOAT_EQ(party.Speed(), OverworldParty::MOVE_SPEED) << "nobody stands";
}

// On the map a hurt hero shows its health over its head; a hero at full health shows none, and a fallen hero walks on
// as a ghost of itself without a bar.
TEST_F(ExploreSceneTest, AHurtHeroShowsItsHealthAndAFallenOneIsAGhost) {
  GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                     PlayerViewingContextSource::HomeScene);
  auto input = FirstStage();
  input->allowAutoExplore = false;
  const Ref<Player> player = input->player;
  Enter(input);
  auto& party = Scene().Resolve<OverworldParty>();
  const auto bar = [&](size_t index) { return party.Members()[index]->Find("HealthBar"); };
  ASSERT_GE(party.Members().size(), 2u);
  for (size_t i = 0; i < party.Members().size(); ++i) EXPECT_FALSE(bar(i)->IsActiveSelf()) << "nobody is hurt yet";

  Character& hurt = *player->Party()[0];
  hurt.SetHealth(hurt.CurrHealthLabel(), hurt.MaxHealth() / 2);
  Character& fallen = *player->Party()[1];
  fallen.Kill();
  EXPECT_TRUE(bar(0)->IsActiveSelf());
  EXPECT_NEAR(bar(0)->Find("fill")->Get<SpriteRenderer>()->FillAmount(), 0.5f, 0.01f);
  EXPECT_FALSE(bar(1)->IsActiveSelf());
  EXPECT_EQ(party.Members()[1]->GetMaterial(), Material::Ghost);
  EXPECT_EQ(party.Members()[0]->GetMaterial(), Material::Default);
  driver.Run(0.5);
  TakePicture(driver, "explore_hurt_and_fallen");

  // Healed and raised again, both stand as before.
  hurt.FullHeal(hurt.CurrHealthLabel());
  fallen.FullHeal(fallen.CurrHealthLabel());
  EXPECT_FALSE(bar(0)->IsActiveSelf());
  EXPECT_EQ(party.Members()[1]->GetMaterial(), Material::Default);
}

TEST_F(ExploreSceneTest, ANightStageIsDarkButAroundTheParty) {
  EnterFirstStage(/*atNight=*/true);
  auto& shroud = *Tiles().GetExploreShroud();
  ASSERT_TRUE(Tiles().IsShroudEnabled());
  auto& party = Scene().Resolve<OverworldParty>();
  // The light stands in the middle of the heroes.
  Vector2 middle{0, 0};
  for (const auto& member : party.Members()) middle += member->WorldPosition() / static_cast<float>(party.Count());
  EXPECT_LT(Distance(shroud.Object().WorldPosition(), middle), 0.01f);
  EXPECT_FLOAT_EQ(shroud.LightRadius(), 3 * OverworldMapTilesManager::CELL_SIZE);
  // Its picture reaches past the screen, at a size whose raster keeps its rim smooth, where one forty times the
  // light's breadth was drawn from a raster too small for it, in hard rings; and it darkens the fog's clouds, which
  // were white in the night.
  const auto darkness = shroud.Object().Get<SpriteRenderer>();
  const Rect dark = Rect::Around(shroud.Object().WorldPosition(), darkness->DrawSize());
  const Rect seen = driver.GetEngine().GetViewport().MainCamera()->VisibleRect();
  EXPECT_TRUE(dark.Contains(seen.min) && dark.Contains(seen.max));
  EXPECT_LT(dark.Width(), 12 * shroud.LightRadius());
  const auto cloud = Root().Find("fog")->GetInChildren<SpriteRenderer>();
  ASSERT_TRUE(cloud);
  EXPECT_GT(darkness->SortingOrder(), cloud->SortingOrder());
  TakePicture(driver, "night");
  shroud.SetShroudRadius(ExploreShroud::DEFAULT_SHROUD_RADIUS);
  shroud.AddDarknessBonus(2);
  EXPECT_FLOAT_EQ(shroud.ShroudRadius(), 25);

  // By day there is none.
  const auto day = FirstStage();
  day->allowAutoExplore = false;
  Enter(day);
  EXPECT_FALSE(Tiles().IsShroudEnabled());
}

// A night stage's dark covers the whole screen at every window, the widest and the smallest, and as far as the player
// zooms out or drags the view away from the party: no edge of the map shows in daylight around it.
class NightStageLookTest : public ExploreSceneTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  NightStageLookTest() : ExploreSceneTest(GetParam().first, GetParam().second) {}
};

TEST_P(NightStageLookTest, TheDarkCoversTheScreenHoweverTheViewIsMoved) {
  EnterFirstStage(/*atNight=*/true);
  auto& shroud = *Tiles().GetExploreShroud();
  auto& camera = *Root().Find("camera")->Get<OverworldCamera>();
  // The dark's pictures, the light's and the plain dark around it, reach every corner of the view.
  const auto darkCoversTheScreen = [&] {
    const Rect seen = driver.GetEngine().GetViewport().MainCamera()->VisibleRect();
    const auto covered = [&](Vector2 corner) {
      for (const auto& piece : shroud.Object().GetAllInChildren<SpriteRenderer>()) {
        if (Rect::Around(piece->Object().WorldPosition(), piece->DrawSize()).Contains(corner)) return true;
      }
      return false;
    };
    return covered(seen.min) && covered(seen.max) && covered({seen.min.x, seen.max.y}) &&
           covered({seen.max.x, seen.min.y});
  };
  EXPECT_TRUE(darkCoversTheScreen()) << "around the party";
  camera.SetCameraZoom(camera.MaxZoom());
  driver.Run(0.2);
  EXPECT_TRUE(darkCoversTheScreen()) << "zoomed out";
  TakePicture(driver, Format("night_zoomed_out_{0}x{1}", GetParam().first, GetParam().second));
  for (int i = 0; i < 4; ++i) {
    driver.Drag("map", {-600, -900});
    driver.Run(0.3);
  }
  TakePicture(driver, Format("night_dragged_{0}x{1}", GetParam().first, GetParam().second));
  EXPECT_TRUE(darkCoversTheScreen()) << "dragged away";
}

INSTANTIATE_TEST_SUITE_P(Windows, NightStageLookTest, LookWindows(), WindowName);

// The formation button of the pre-battle dialog opens the army screen over the map.
TEST_F(ExploreSceneTest, TheArmyScreenOpensOverTheMap) {
  StartNewPlayer();
  Enter(FirstStage());
  Scene().Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Wait("\"Heroes\"");
  EXPECT_TRUE(GetContainer().Resolve<engine::SceneManager>().Find(EXPLORE_SCENE_NAME));
}

// With auto explore on, the party sets out by itself for the stage's goal and stops beside the enemies there, whom the
// rules then meet; a tap on the map takes auto explore off again.
TEST_F(ExploreSceneTest, AutoExploreWalksToTheGoalUntilTheMapIsTapped) {
  StartNewPlayer();
  const auto input = FirstStage();
  Enter(input);
  std::vector<OverworldLocation> reached;
  Tracked listener;
  Scene().Resolve<ISceneContextSignalBus>().Subscribe<PartyReachedLocationSignal>(
      &listener, [&](const PartyReachedLocationSignal& signal) { reached.push_back(signal.location); });
  driver.Wait("\"Auto: On\"");
  const OverworldLocation goal = Scene().Resolve<ExploreStateManager>().VictoryConditions().begin()->first;
  for (int second = 0; second < 60 && std::ranges::find(reached, goal) == reached.end(); ++second) driver.Run(1);
  ASSERT_THAT(reached, testing::Contains(goal));
  EXPECT_EQ(input->player->GetOverworldLocation().Distance(goal), 1);
  // Each tile on the way was announced as the party reached it.
  EXPECT_GT(reached.size(), 1u);
  EXPECT_FLOAT_EQ(Scene().Resolve<OverworldParty>().Speed(),
                  OverworldParty::MOVE_SPEED * OverworldParty::DEFAULT_SPEED_BOOST_FACTOR);
  driver.Run(1);

  driver.Tap("\"Auto: On\"");
  driver.Wait("\"Auto: Off\"");
}

// On a first run the state's opening lines are told before auto explore sets out; their end sends the party on.
TEST_F(ExploreSceneTest, AutoExploreWaitsForTheStatesOpeningLines) {
  StartNewPlayer();
  const auto input = FirstStage();
  const OverworldLocation start = input->player->GetOverworldLocation();
  GetContainer().Resolve<engine::SceneManager>().Unload(EXPLORE_SCENE_NAME);
  driver.Run(0.1);
  GetContainer().Resolve<IGameSceneManager>().LoadExploreScene(input);
  driver.Wait("\"Skip\"");
  driver.Run(3);
  ASSERT_TRUE(driver.Sees("\"Skip\""));
  EXPECT_EQ(input->player->GetOverworldLocation(), start);
  EXPECT_FALSE(Scene().Resolve<PartyMovement>().IsMoving());
  driver.Tap("\"Skip\"");
  driver.Gone("\"Skip\"");
  for (int second = 0; second < 10 && input->player->GetOverworldLocation() == start; ++second) driver.Run(1);
  EXPECT_NE(input->player->GetOverworldLocation(), start);
}

// A prisoner freed or a treasure taken sends auto explore on by itself, also where no walk of the party's ended (a
// meeting on its own tile, or one shown again after a battle): the party does not stand waiting for a tap. Switched off
// on the way, auto explore halts the party.
TEST_F(ExploreSceneTest, AutoExploreGoesOnAfterARescueAndATreasure) {
  StartNewPlayer();
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, false);
  const auto input = FirstStage();
  Enter(input);
  auto& visuals = *Root().GetInChildren<ExploreMapVisuals>();
  auto& manager = Scene().Resolve<IAutoExploreManager>();
  const auto& movement = Scene().Resolve<PartyMovement>();
  auto& bus = Scene().Resolve<ISceneContextSignalBus>();
  const auto runUntil = [&](bool moving) {
    for (int tenth = 0; tenth < 30 && movement.IsMoving() != moving; ++tenth) driver.Run(0.1);
    return movement.IsMoving() == moving;
  };
  // Auto explore comes on while the map holds still, so that nothing has asked the party to walk.
  const auto standWithAutoOn = [&] {
    manager.SetAutoExploreToggleState(false, false);
    ASSERT_TRUE(runUntil(false));
    visuals.SetInteractionsBlocked(true);
    manager.SetAutoExploreToggleState(true, false);
    visuals.SetInteractionsBlocked(false);
    driver.Run(1);
    ASSERT_FALSE(movement.IsMoving());
  };
  const auto emptyNeighbour = [&] {
    const OverworldLocation here = input->player->GetOverworldLocation();
    for (const OverworldLocation& side : {here.OneAbove(), here.OneRight(), here.OneBelow(), here.OneLeft()}) {
      const Ref<OverworldTile> tile = input->map->TryGetTile(side);
      if (tile && tile->IsTerrainPassable(OverworldVehicleType::None) && !tile->HasCharacters() &&
          !tile->HasRewards(true))
        return tile;
    }
    return Ref<OverworldTile>();
  };

  standWithAutoOn();
  const Ref<OverworldTile> prison = emptyNeighbour();
  ASSERT_TRUE(prison);
  auto prisoner = MakeRef<CharacterData>(279, 1, 1, 0);
  prisoner->intent = CharacterIntent::Rescue;
  prison->SetCharacters({prisoner});
  bus.Fire(PartyReachedLocationSignal{prison->Location()});
  EXPECT_FALSE(prison->HasCharacters());
  EXPECT_TRUE(runUntil(true));

  standWithAutoOn();
  const Ref<OverworldTile> hoard = emptyNeighbour();
  ASSERT_TRUE(hoard);
  hoard->SetReward(MakeRef<PlayerReward>(RewardType::diamond, 5));
  bus.Fire(PartyReachedLocationSignal{hoard->Location()});
  EXPECT_FALSE(hoard->HasRewards(true));
  ASSERT_TRUE(runUntil(true));

  manager.SetAutoExploreToggleState(false, false);
  EXPECT_TRUE(runUntil(false));
  const OverworldLocation halted = input->player->GetOverworldLocation();
  driver.Run(2);
  EXPECT_EQ(input->player->GetOverworldLocation(), halted);
}

// The player's switch is remembered on the device: off by a tap on the map, it stays off in the next stage. A tap on
// the map while auto explore is not enabled changes nothing that is saved.
TEST_F(ExploreSceneTest, TheAutoExploreSwitchIsRememberedAndAStageMayDisableIt) {
  StartNewPlayer();
  Enter(FirstStage());
  driver.Wait("\"Auto: On\"");
  auto& manager = Scene().Resolve<IAutoExploreManager>();
  manager.SetAutoExploreToggleState(false, false);
  driver.Wait("\"Auto: Off\"");
  EXPECT_FALSE(PlayerPrefsHelper::GetBool(AutoExploreManager::TOGGLE_KEY, true));

  Enter(FirstStage());
  driver.Wait("\"Auto: Off\"");
  driver.Tap("\"Auto: Off\"");
  driver.Wait("\"Auto: On\"");
  EXPECT_TRUE(PlayerPrefsHelper::GetBool(AutoExploreManager::TOGGLE_KEY, false));

  const auto locked = FirstStage();
  locked->manualDisableAutoExploreReason = "Complete the first episode to explore by yourself";
  Enter(locked);
  driver.Wait("\"Auto: Off\"");
  // Locked, the switch says why when it is tapped, and stays off.
  driver.Tap("\"Auto: Off\"");
  driver.Wait("\"Complete the first episode to explore by yourself\"");
  driver.Wait("\"Auto: Off\"");
  auto& disabled = Scene().Resolve<IAutoExploreManager>();
  EXPECT_FALSE(disabled.IsAutoExploreEnabled());
  EXPECT_FALSE(disabled.IsAutoExploreOn());
  disabled.SetAutoExploreToggleState(false, false);
  EXPECT_TRUE(PlayerPrefsHelper::GetBool(AutoExploreManager::TOGGLE_KEY, false));
}

// The map is built under the loading screen, where a write to the device holds the frame: the switches it starts
// with are read and not written back, and a device that has none yet shows them at their defaults until a tap.
TEST_F(ExploreSceneTest, AMapStartsWithTheSwitchesAsTheDeviceHasThemAndWritesNone) {
  StartNewPlayer();
  Preferences::DeleteKey(AutoExploreManager::TOGGLE_KEY);
  Preferences::DeleteKey(AutoExploreManager::SPEED_BOOST_KEY);
  Preferences::Save();
  Enter(FirstStage());
  driver.Wait("\"Auto: On\"");
  auto& manager = Scene().Resolve<IAutoExploreManager>();
  EXPECT_TRUE(manager.IsAutoExploreOn());
  EXPECT_FALSE(manager.IsSpeedBoostOn());
  EXPECT_FALSE(Preferences::HasKey(AutoExploreManager::TOGGLE_KEY));
  EXPECT_FALSE(Preferences::HasKey(AutoExploreManager::SPEED_BOOST_KEY));

  driver.Tap("\"Auto: On\"");
  driver.Wait("\"Auto: Off\"");
  const std::filesystem::path file = Folders::Data() / "preferences.json";
  EXPECT_THAT(*Files::Read(file), testing::HasSubstr(R"("AutoExploreToggleState":{"int":0})"));
  EXPECT_FALSE(Preferences::HasKey(AutoExploreManager::SPEED_BOOST_KEY));
}

// The auto switch clashes its swords while auto explore runs, and switched off stops them; the speed switch
// quickens auto explore, and both are locked with the stage's reason where auto explore is not allowed.
TEST_F(ExploreSceneTest, TheAutoSwitchesShowWhereTheyStand) {
  StartNewPlayer();
  PlayerPrefsHelper::SetBool(AutoExploreManager::SPEED_BOOST_KEY, false);
  Enter(FirstStage());
  driver.Wait("\"Auto: On\"");
  auto& root = Root();
  auto& swords = *root.Find("autoButton")->Get<AnimatedSwordsView>();
  EXPECT_TRUE(swords.IsAnimating());
  TakePicture(driver, "auto_switches");
  driver.Tap("\"Auto: On\"");
  driver.Wait("\"Auto: Off\"");
  EXPECT_FALSE(swords.IsAnimating());

  auto& manager = Scene().Resolve<IAutoExploreManager>();
  driver.Tap("speedButton");
  EXPECT_TRUE(manager.IsSpeedBoostOn());
  driver.Tap("\"Auto: Off\"");
  driver.Wait("\"Auto: On\"");
  driver.Run(1);
  EXPECT_FLOAT_EQ(Scene().Resolve<OverworldParty>().Speed(),
                  OverworldParty::MOVE_SPEED * OverworldParty::AUTO_EXPLORE_BOOST_FACTOR);
  driver.Tap("speedButton");
  EXPECT_FALSE(manager.IsSpeedBoostOn());

  const auto locked = FirstStage();
  locked->manualDisableAutoExploreReason = "Not here";
  Enter(locked);
  driver.Tap("speedButton");
  driver.Wait("\"Not here\"");
  EXPECT_FALSE(Scene().Resolve<IAutoExploreManager>().IsSpeedBoostOn());
  PlayerPrefsHelper::SetBool(AutoExploreManager::SPEED_BOOST_KEY, false);
}

// Where auto explore is locked, the switches saved on the device stay as they were, for the stages after.
TEST_F(ExploreSceneTest, ALockedStageKeepsTheSavedSwitches) {
  StartNewPlayer();
  PlayerPrefsHelper::SetBool(AutoExploreManager::TOGGLE_KEY, true);
  PlayerPrefsHelper::SetBool(AutoExploreManager::SPEED_BOOST_KEY, true);
  const auto locked = FirstStage();
  locked->manualDisableAutoExploreReason = "Not here";
  Enter(locked);
  driver.Tap("speedButton");
  driver.Tap("\"Auto: Off\"");
  driver.Run(0.5);
  EXPECT_TRUE(PlayerPrefsHelper::GetBool(AutoExploreManager::TOGGLE_KEY, false));
  EXPECT_TRUE(PlayerPrefsHelper::GetBool(AutoExploreManager::SPEED_BOOST_KEY, false));
  PlayerPrefsHelper::SetBool(AutoExploreManager::SPEED_BOOST_KEY, false);
}

// A remark after a battle is said over the party and goes by itself; one that comes while it is up is dropped. It
// takes no tap: the map under it does.
TEST_F(ExploreSceneTest, ABattleTipIsSaidOverThePartyOneAtATime) {
  const auto input = EnterFirstStage();
  auto& tips = Scene().Resolve<IExploreTipPresenter>();
  tips.ShowTip(1001, "Well fought, my lord!");
  tips.ShowTip(1001, "A second remark");
  driver.Wait("\"Well fought, my lord!\"");
  EXPECT_FALSE(driver.Sees("\"A second remark\""));
  TakePicture(driver, "tip");
  const auto said = engine::ScreenReader(driver.GetEngine()).Find("\"Well fought, my lord!\"");
  ASSERT_EQ(said.size(), 1u);
  const Weak<SceneObject> hit = driver.GetEngine().GetInput().ObjectAt(said.front().rect.Center());
  const Weak<SceneObject> bubble = Scene().Resolve<ExploreMapVisualUtils>().Bubble().CurrSpeechBubble();
  ASSERT_TRUE(bubble);
  EXPECT_FALSE(hit && hit->IsWithin(*bubble)) << hit->Path();
  driver.Gone("\"Well fought, my lord!\"", 5);
  tips.ShowTip(1001, "A second remark");
  driver.Wait("\"A second remark\"");
}

// The stage's last enemy beaten without a scratch, at either window: the advisor's remark on the battle, said as the
// battle ends, gives way to "ALL ENEMIES DEFEATED!" instead of being drawn under it.
class ExploreTipLookTest : public ExploreSceneTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ExploreTipLookTest() : ExploreSceneTest(GetParam().first, GetParam().second) {}
};

TEST_P(ExploreTipLookTest, TheRemarkOnTheLastBattleGivesWayToTheAnnouncementOfIt) {
  const auto input = EnterFirstStage();
  const OverworldLocation scouts = input->stageData->stageStates.front()->spawnInfos.front()->location;
  const Ref<OverworldTile> tile = input->map->TryGetTile(scouts);
  ASSERT_TRUE(tile && tile->DynamicData());
  ASSERT_TRUE(input->player->IsFullyHealed());
  const auto battle = MakeRef<BattleInfo>(input->player, MakeRef<Player>(tile->DynamicData()->characters, false), tile);
  battle->result = BattleInfoResult::Victory;
  Scene().Resolve<IBattleCompletedHandler>().Execute(BattleInfoResult::Victory, battle);
  const SpeechBubble& bubble = Scene().Resolve<ExploreMapVisualUtils>().Bubble();
  bool announced = false;
  int together = 0;
  for (int frame = 0; frame < 600 && !announced; ++frame) {
    driver.Run(1.0 / 60);
    announced = driver.Sees("\"ALL ENEMIES DEFEATED!\"");
    together += announced && bubble.IsShowing();
  }
  ASSERT_TRUE(announced);
  driver.Run(0.5);
  together += bubble.IsShowing();
  TakePicture(driver, Format("last_enemy_announced_{0}x{1}", GetParam().first, GetParam().second));
  EXPECT_EQ(together, 0) << "frames with the remark under the banner";
}

INSTANTIATE_TEST_SUITE_P(Windows, ExploreTipLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

// A line over heroes on a tile takes the place of the last one; a freed hero says goodbye, walks to the start and is
// gone, and one with no way there vanishes at once.
TEST_F(ExploreSceneTest, OneBubbleSpeaksAtATimeAndAFreedHeroWalksAway) {
  const auto input = EnterFirstStage();
  const OverworldLocation scouts = input->stageData->stageStates.front()->spawnInfos.front()->location;
  input->map->TryGetTile(scouts)->SetVisible(true);
  driver.Run(0.1);
  auto& utils = Scene().Resolve<ExploreMapVisualUtils>();
  // The scouts stand off the screen.
  utils.ShowCharacterDialog(scouts, "None shall pass!");
  const Weak<SceneObject> first = utils.Bubble().CurrSpeechBubble();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Find("label")->Get<Text>()->GetText(), "None shall pass!");
  EXPECT_EQ(first->Parent()->Name(), "Party (" + scouts.ToString() + ")");
  utils.ShowSpeechBubble("Stand aside.");
  driver.Wait("\"Stand aside.\"");
  EXPECT_FALSE(first);
  // Nobody stands on the party's own tile to speak.
  const Weak<SceneObject> second = utils.Bubble().CurrSpeechBubble();
  utils.ShowCharacterDialog(input->player->GetOverworldLocation(), "");
  EXPECT_EQ(utils.Bubble().CurrSpeechBubble(), second);

  const auto walkers = [&] {
    int count = 0;
    for (const auto& child : Tiles().ObjectsRoot()->Children()) count += child->Name().starts_with("Walking");
    return count;
  };
  const OverworldLocation start = input->stageData->startLocation;
  EXPECT_EQ(utils.FindRescueLocation(scouts), start);
  utils.AnimateRescuedCharacter(279, scouts, start, "Thank you!", {0, 0});
  EXPECT_EQ(walkers(), 1);
  EXPECT_FALSE(second);
  ASSERT_TRUE(utils.Bubble().IsShowing());
  EXPECT_EQ(utils.Bubble().CurrSpeechBubble()->Find("label")->Get<Text>()->GetText(), "Thank you!");
  // It fades before it goes.
  driver.Run(ExploreMapVisualUtils::RESCUE_WAIT_SECONDS + 0.1);
  ASSERT_TRUE(utils.Bubble().IsShowing());
  EXPECT_TRUE(utils.Bubble().CurrSpeechBubble()->Get<OverworldBubble>()->IsHiding());
  driver.Run(OverworldBubble::HIDE_SECONDS);
  EXPECT_FALSE(utils.Bubble().IsShowing());
  for (int second = 0; second < 20 && walkers() > 0; ++second) driver.Run(1);
  EXPECT_EQ(walkers(), 0);

  utils.AnimateRescuedCharacter(279, scouts, OverworldLocation(0, 0, 99), "Farewell", {0, 0});
  driver.Run(0.1);
  EXPECT_EQ(walkers(), 0);
  EXPECT_FALSE(driver.Sees("\"Farewell\""));
}

// A won battle leaves the beaten party on its tile for a moment, struck and falling; a battle lost at a stroke sounds
// its fare and leaves the enemy to the tile, and a retreat shows nothing.
TEST_F(ExploreSceneTest, TheMapShowsHowABattleOnItEnded) {
  const auto input = EnterFirstStage();
  const OverworldLocation here = input->player->GetOverworldLocation();
  const auto enemy =
      MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector<int32_t>{279, 280}, 5, 1, 1), false);
  const auto battle = MakeRef<BattleInfo>(input->player, enemy, input->map->GetTile(here));
  battle->enemyPlayerStartingArmy.clear();
  for (const int32_t id : {279, 280})
    battle->enemyPlayerStartingArmy.push_back(
        MakeRef<Character>(MakeRef<CharacterData>(id, 1, 1, 0), /*fullStats=*/true, nullptr));
  std::vector<std::string> sounds;
  Tracked listener;
  driver.GetEngine().GetAudio().onEffectPlayed.Add(&listener,
                                                   [&](const std::string& effect) { sounds.push_back(effect); });
  auto& bus = Scene().Resolve<ISceneContextSignalBus>();
  SceneObject& objects = *Tiles().ObjectsRoot();
  const std::string beaten = "Beaten " + here.ToString();

  bus.Fire(ExploreBattleCompletedSignal{BattleInfoResult::Victory, battle});
  const Weak<SceneObject> shown = objects.Find(beaten);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Get<OverworldParty>()->Count(), 2);
  EXPECT_EQ(Root().Find("effects")->ChildCount(), 1) << "the blow";
  // Shown once: the record says so.
  EXPECT_EQ(battle->status, BattleStatus::Claimed);
  driver.Run(0.6);
  TakePicture(driver, "beaten");
  driver.Run(ExploreMapVisuals::BEATEN_PARTY_SECONDS);
  EXPECT_FALSE(shown);

  bus.Fire(ExploreBattleCompletedSignal{BattleInfoResult::Retreat, battle});
  EXPECT_FALSE(objects.Find(beaten));
  EXPECT_THAT(sounds, testing::Not(testing::Contains("explore/defeat")));
  // The defeat ends the stage as well.
  battle->playerBattleChoice = PlayerBattleChoice::QuickBattle;
  bus.Fire(ExploreBattleCompletedSignal{BattleInfoResult::Defeat, battle});
  EXPECT_THAT(sounds, testing::Contains("explore/defeat"));
}

// A hero who joins while the stage is played walks with the party from then on, where the party stands.
TEST_F(ExploreSceneTest, AHeroWhoJoinsOnTheWayIsShownWithTheParty) {
  const auto input = EnterFirstStage();
  auto& party = Scene().Resolve<OverworldParty>();
  const size_t count = party.Members().size();
  const Vector2 before = party.Object().WorldPosition();
  input->player->AddCharacterToPlayer(MakeRef<Character>(/*baseId=*/1, /*level=*/3));
  ASSERT_EQ(input->player->Party().size(), count + 1);
  EXPECT_EQ(party.Members().size(), count + 1);
  EXPECT_EQ(party.LoadedParty(), input->player->Party());
  EXPECT_LT(Distance(party.Object().WorldPosition(), before), 0.01f);
}

// A tap on the party's own tile has a hero say one of the game's tips; with nobody in the party a tap asks the player
// to choose some, and the heroes assigned from there stand on the map at once.
TEST_F(ExploreSceneTest, ATapOnThePartysTileGivesATipAndAnEmptyPartyIsAskedFor) {
  const auto input = EnterFirstStage();
  const OverworldLocation here = input->player->GetOverworldLocation();
  const auto& utils = Scene().Resolve<ExploreMapVisualUtils>();
  driver.TapAt(OnScreen(here));
  driver.Run(0.2);
  ASSERT_TRUE(utils.Bubble().IsShowing());
  EXPECT_FALSE(utils.Bubble().CurrSpeechBubble()->Find("label")->Get<Text>()->GetText().empty());
  EXPECT_EQ(input->player->GetOverworldLocation(), here);
  TakePicture(driver, "own_tile_tip");

  for (const auto& hero : std::vector(input->player->Party()))
    input->player->UpdateCharacterInfo(hero, -1, CharacterWorldStatus::Reserves, OverworldLocation::Zero);
  input->player->UpdateCharactersData();
  ASSERT_TRUE(input->player->Party().empty());
  auto& party = Scene().Resolve<OverworldParty>();
  EXPECT_EQ(party.Count(), 0);
  driver.TapAt(OnScreen(here));
  driver.Wait("\"My lord, we can't travel the world without any party member.\"");
  EXPECT_FALSE(utils.Bubble().IsShowing()) << "a tap hides what was said";
  TakePicture(driver, "empty_party");
  driver.Tap("\"Auto Assign\"");
  driver.Run(0.5);
  EXPECT_FALSE(input->player->Party().empty());
  EXPECT_EQ(party.LoadedParty(), input->player->Party());
}

// A message in a bottle found on the map goes into the heroes' hands and is announced over the whole screen, which
// then goes away by itself; a tap cuts it short.
TEST_F(ExploreSceneTest, ABottleFoundIsHeldAndAnnouncedAndTheAnnouncementGoesByItself) {
  const auto input = EnterFirstStage();
  const OverworldLocation start = input->player->GetOverworldLocation();
  auto& movement = Scene().Resolve<PartyMovement>();
  for (const int32_t col : {start.col + 1, start.col + 2}) {
    const OverworldLocation spot(start.row, col, start.mapID);
    OverworldDynamicTileData bottle;
    bottle.location = spot;
    bottle.reward = MakeRef<PlayerReward>(RewardType::item, 1, 906);
    input->map->GetTile(spot)->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(bottle), true);
  }
  ASSERT_TRUE(movement.MoveParty({start.row, start.col + 1, start.mapID}));
  driver.Wait("\"Message in a Bottle Found\"", 5);
  TakePicture(driver, "bottle_found");
  const auto& party = Scene().Resolve<OverworldParty>();
  for (const auto& member : party.Members()) {
    const Weak<SceneObject> held = member->Find("MiningPickaxe");
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsActive());
  }
  driver.Gone("\"Message in a Bottle Found\"", 4);
  driver.Run(0.1);
  EXPECT_FALSE(Root().GetInChildren<ItemFoundAnimation>(Search::IncludeInactive)) << "the overlay is put away";

  ASSERT_TRUE(movement.MoveParty({start.row, start.col + 2, start.mapID}));
  driver.Wait("\"Message in a Bottle Found\"", 5);
  driver.Tap("\"Message in a Bottle Found\"");
  driver.Gone("\"Message in a Bottle Found\"", 0.5);
}

// People loaded again on their tile keep the figures of the classes that stay.
TEST_F(ExploreSceneTest, PeopleOnATileKeepTheFiguresOfTheClassesThatStay) {
  const auto input = EnterFirstStage();
  auto& tiles = Tiles();
  const auto& map = input->map;
  const OverworldLocation start = input->player->GetOverworldLocation();
  const OverworldLocation spot(start.row, start.col + 1, start.mapID);
  OverworldDynamicTileData people;
  people.location = spot;
  people.characters = {MakeRef<CharacterData>(279, 1, 1, 0), MakeRef<CharacterData>(280, 1, 1, 0)};
  map->GetTile(spot)->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(people), true);
  const Weak<OverworldParty> sleepers = tiles.GetPartyOnTile(spot);
  ASSERT_TRUE(sleepers);
  ASSERT_EQ(sleepers->Count(), 2);

  const Weak<SceneObject> first = sleepers->Members()[0];
  const Weak<SceneObject> second = sleepers->Members()[1];
  people.characters = {MakeRef<CharacterData>(280, 1, 1, 0)};
  map->GetTile(spot)->UpdateDynamicData(MakeRef<OverworldDynamicTileData>(people), true);
  ASSERT_EQ(sleepers->Count(), 1);
  EXPECT_EQ(sleepers->Members()[0], second) << "the figure of the class that stays";
  driver.Run(0.1);
  EXPECT_FALSE(first) << "the other's figure is gone";
}

// A tile effect asked for by signal stands on its tile at once, and ends by itself; one for a place off the map, or
// with an id that has no template, shows nothing.
TEST_F(ExploreSceneTest, ATileEffectPlaysOnItsTileAndEndsByItself) {
  const auto input = EnterFirstStage();
  SceneObject& effects = *Root().Find("effects");
  auto& bus = Scene().Resolve<ISceneContextSignalBus>();
  const OverworldLocation here = input->player->GetOverworldLocation();
  bus.Fire(OverworldTileEffectSignal{{.effectId = OverworldTileEffectsManager::PUNCH_EFFECT_ID}, here});
  ASSERT_EQ(effects.ChildCount(), 1);
  EXPECT_LT(Distance(effects.Children().front()->WorldPosition(), *Tiles().GetPositionByLocation(here)), 0.01f);
  driver.Run(0.3);
  TakePicture(driver, "punch");
  driver.Run(2);
  EXPECT_EQ(effects.ChildCount(), 0);

  bus.Fire(OverworldTileEffectSignal{{.effectId = OverworldTileEffectsManager::FIREBALL_EFFECT_ID},
                                     OverworldLocation(here.row, here.col, here.mapID + 50)});
  bus.Fire(OverworldTileEffectSignal{{.effectId = 9}, here});
  EXPECT_EQ(effects.ChildCount(), 0);
}

// The bag shows what the run has found, and the back key closes it; announcements fly to it only while its scene is up,
// since the scene's own container holds the binding and nothing is left behind in the game's.
TEST_F(ExploreSceneTest, TheLootBagShowsTheRunsFindsAndGoesWithItsScene) {
  StartNewPlayer();
  const auto input = FirstStage();
  input->allowAutoExplore = false;
  EXPECT_FALSE(GetContainer().HasBinding<IAnnouncementFlyTarget>());
  Enter(input);
  EXPECT_EQ(Scene().Resolve<IAnnouncementFlyTarget>().TargetObject(), Root().Find("lootBagButton"));
  EXPECT_FALSE(GetContainer().HasBinding<IAnnouncementFlyTarget>());

  driver.Tap("lootBagButton");
  driver.Wait("\"Nothing found yet\"");
  // Found while the bag is open, and merged with what was found before.
  auto& found = Scene().Resolve<PlayerExploreProgress>().playerInventory;
  found.AddReward(MakeRef<PlayerReward>(RewardType::gold, 120));
  found.AddReward(MakeRef<PlayerReward>(RewardType::gold, 30));
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("\"Nothing found yet\""));
  driver.Wait("\"150\"");
  TakePicture(driver, "loot");
  // The back key closes it, as it closes every popup on the map.
  driver.Back();
  driver.Gone("\"150\"");

  const auto hidden = FirstStage();
  hidden->showLootBag = false;
  Enter(hidden);
  EXPECT_FALSE(driver.Sees("lootBagButton"));
  GetContainer().Resolve<engine::SceneManager>().Unload(EXPLORE_SCENE_NAME);
  driver.Run(0.1);
  EXPECT_FALSE(GetContainer().HasBinding<IAnnouncementFlyTarget>());
}

// Opening the bag switches auto explore off, as leaving does: the party ends the walk it is on and sets out for no
// other goal while the player looks through the bag.
TEST_F(ExploreSceneTest, OpeningTheLootBagSwitchesAutoExploreOff) {
  StartNewPlayer();
  const auto input = FirstStage();
  Enter(input);
  driver.Wait("\"Auto: On\"");
  driver.Tap("lootBagButton");
  driver.Wait("\"Loot\"");
  EXPECT_FALSE(Scene().Resolve<IAutoExploreManager>().IsAutoExploreOn());
  EXPECT_FALSE(PlayerPrefsHelper::GetBool(AutoExploreManager::TOGGLE_KEY, true));
  const auto& movement = Scene().Resolve<PartyMovement>();
  for (int second = 0; second < 30 && movement.IsMoving(); ++second) driver.Run(1);
  const OverworldLocation stopped = input->player->GetOverworldLocation();
  driver.Run(3);
  EXPECT_EQ(input->player->GetOverworldLocation(), stopped);
  EXPECT_FALSE(movement.IsMoving());
}

// Rewards rise over their tile one after another, 0.9 s apart and 1.5 s each; a chest is larger. While the map is
// hidden they are not shown at all.
TEST_F(ExploreSceneTest, QuickRewardsRiseOverTheirTileOneAfterAnother) {
  const auto input = EnterFirstStage();
  auto& animations = Scene().Resolve<ExploreAnimations>();
  SceneObject& canvas = *Root().Find("quickCanvas");
  const Vector2 tile = *Tiles().GetPositionByLocation(input->player->GetOverworldLocation());
  animations.AnimateQuickRewards(
      {MakeRef<PlayerReward>(RewardType::gold, 40), MakeRef<PlayerReward>(RewardType::xp, 25),
       MakeRef<PlayerReward>(RewardType::chest, 1)},
      tile);
  ASSERT_EQ(canvas.ChildCount(), 1);
  EXPECT_LT(Distance(canvas.Children().front()->WorldPosition(), tile), 0.01f);
  driver.Run(0.3);
  TakePicture(driver, "quick_reward");
  EXPECT_TRUE(driver.Sees("\"40\""));
  driver.Run(0.7);  // 1.0 s
  EXPECT_EQ(canvas.ChildCount(), 2);
  driver.Run(0.6);  // 1.6 s: the gold has gone, the chest is not up yet
  EXPECT_EQ(canvas.ChildCount(), 1);
  driver.Run(0.4);  // 2.0 s
  ASSERT_EQ(canvas.ChildCount(), 2);
  EXPECT_EQ(canvas.Children().back()->Scale(), Vector2(2, 2));
  EXPECT_EQ(canvas.Children().front()->Scale(), Vector2(1, 1));
  driver.Run(2);
  EXPECT_EQ(canvas.ChildCount(), 0);

  Root().Find("visuals")->SetActive(false);
  animations.AnimateQuickRewards({MakeRef<PlayerReward>(RewardType::gold, 40)}, tile);
  EXPECT_EQ(canvas.ChildCount(), 0);
}

// The scouts are the first stage's only enemies: when they are beaten on the map, the battle's rewards rise over their
// tile and the stage announces that all its enemies are defeated, after an announcement that was up already. A battle
// lost shows neither.
TEST_F(ExploreSceneTest, BeatingTheLastEnemyShowsItsRewardsAndAnnouncesIt) {
  const auto input = EnterFirstStage();
  const OverworldLocation scouts = input->stageData->stageStates.front()->spawnInfos.front()->location;
  const Ref<OverworldTile> tile = input->map->TryGetTile(scouts);
  ASSERT_TRUE(tile && tile->DynamicData());
  EXPECT_EQ(Scene().Resolve<ExploreBattleCompletedAnimationHandler>().TotalEnemiesCount(), 1);
  SceneObject& canvas = *Root().Find("quickCanvas");
  const auto battle = MakeRef<BattleInfo>(input->player, MakeRef<Player>(tile->DynamicData()->characters, false), tile);
  battle->collectedRewards.push_back(MakeRef<PlayerReward>(RewardType::chest, 1));
  auto& battleHandler = Scene().Resolve<IBattleCompletedHandler>();

  auto& announcements = Scene().Resolve<IAnnouncementPopups>();
  announcements.RaiseAnnouncement("Tower Found!");
  driver.Wait("\"Tower Found!\"");
  battleHandler.Execute(BattleInfoResult::Victory, battle);
  ASSERT_EQ(canvas.ChildCount(), 1);
  EXPECT_LT(Distance(canvas.Children().front()->WorldPosition(), *Tiles().GetPositionByLocation(scouts)), 0.01f);
  // Gold, experience and the chest, one after another.
  driver.Run(ExploreAnimations::QUICK_REWARD_INTERVAL_SECONDS * 2 + 0.1f);
  EXPECT_EQ(canvas.Children().back()->Scale(), Vector2(2, 2));
  driver.Wait("\"ALL ENEMIES DEFEATED!\"", 10);
  EXPECT_FALSE(driver.Sees("\"Tower Found!\""));
  // A stage's own announcement that comes meanwhile waits for it.
  announcements.RaiseAnnouncement("Well Found!");
  driver.Run(0.5);
  TakePicture(driver, "all_enemies_defeated");
  driver.Gone("\"ALL ENEMIES DEFEATED!\"", 10);
  driver.Wait("\"Well Found!\"", 5);
  driver.Gone("\"Well Found!\"", 10);

  // A defeat, which also ends the run.
  battleHandler.Execute(BattleInfoResult::Defeat, battle);
  EXPECT_EQ(canvas.ChildCount(), 0);
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"ALL ENEMIES DEFEATED!\""));
}

// The state in play shows its goals met of all, with a bar only when it has several, and the picture of the reward on
// its first goal's tile. When the next state loads, its panel swaps in over the last one's, which keeps what it showed.
TEST_F(ExploreSceneTest, TheStatesProgressCountsItsGoalsAndSwapsInTheNextState) {
  const auto input = EnterFirstStage();
  SceneObject& root = Root();
  auto& orchestrator = *root.Find("stateProgress")->Get<StageStateProgressOrchestrator>();
  const Weak<StageStateProgressView> first = orchestrator.ActiveProgress();
  ASSERT_TRUE(first);
  const auto text = [](const Weak<StageStateProgressView>& view, const char* id) {
    return view->Object().Find(std::string("Column/Row/") + id)->Get<Text>()->GetText();
  };
  EXPECT_EQ(text(first, "progress"), "0/1");
  EXPECT_EQ(text(first, "description"), "Defeat the scouts");
  EXPECT_FALSE(first->Object().Find("Column/slider")->IsActiveSelf());
  EXPECT_FALSE(first->Object().Find("Column/Row/completed")->IsActiveSelf());
  // The scouts' own picture: the state names none.
  const auto& manager = Scene().Resolve<ExploreStateManager>();
  const Ref<OverworldTile> goal = input->map->TryGetTile(manager.CurrentState()->victoryConditions.front().location);
  EXPECT_EQ(first->Object().Find("icon")->Get<Image>()->GetSprite()->Address(),
            RewardUtils::RewardToSprite(*goal->GetTileRewardForSprite()));
  TakePicture(driver, "state_progress");

  // The scouts beaten: the goal is met, and the next state, with its two fields, swaps in.
  const auto battle = MakeRef<BattleInfo>(input->player, MakeRef<Player>(goal->DynamicData()->characters, false), goal);
  Scene().Resolve<IBattleCompletedHandler>().Execute(BattleInfoResult::Victory, battle);
  driver.Run(0.1);
  const Weak<StageStateProgressView> second = orchestrator.ActiveProgress();
  ASSERT_NE(second, first);
  EXPECT_EQ(text(second, "progress"), "0/2");
  EXPECT_EQ(text(second, "description"), "Save the harvest");
  EXPECT_TRUE(second->Object().Find("Column/slider")->IsActiveSelf());
  EXPECT_EQ(text(first, "progress"), "1/1");
  EXPECT_TRUE(first->Object().Find("Column/Row/completed")->IsActiveSelf());
  driver.Run(0.15);
  TakePicture(driver, "state_progress_swap");
  driver.Run(1);
  EXPECT_FALSE(first->Object().IsActiveSelf());
  EXPECT_TRUE(second->Object().IsActiveSelf());
  EXPECT_EQ(text(first, "progress"), "1/1");
}

// The map has an ambience of its own, played round while it is shown, and each new goal of the stage is called.
TEST_F(ExploreSceneTest, TheMapHasItsAmbienceAndCallsEachNewGoal) {
  std::vector<std::string> sounds;
  Tracked listener;
  auto& audio = driver.GetEngine().GetAudio();
  audio.onEffectPlayed.Add(&listener, [&](const std::string& effect) { sounds.push_back(effect); });
  const auto input = EnterFirstStage();
  const auto count = [&](const char* sound) { return std::ranges::count(sounds, std::string(sound)); };
  EXPECT_EQ(count("explore/ambience"), 1);
  driver.Run(audio.Length("explore/ambience"));
  EXPECT_EQ(count("explore/ambience"), 2);
  EXPECT_EQ(count("explore/quest_start"), 0) << "the first goal is set with the map";

  const OverworldLocation scouts = input->stageData->stageStates.front()->spawnInfos.front()->location;
  const Ref<OverworldTile> goal = input->map->TryGetTile(scouts);
  const auto battle = MakeRef<BattleInfo>(input->player, MakeRef<Player>(goal->DynamicData()->characters, false), goal);
  Scene().Resolve<IBattleCompletedHandler>().Execute(BattleInfoResult::Victory, battle);
  driver.Run(0.1);
  EXPECT_EQ(count("explore/quest_start"), 1);

  // Hidden, the map is silent.
  Root().Find("sfx")->SetActive(false);
  sounds.clear();
  driver.Run(audio.Length("explore/ambience") + 0.1f);
  EXPECT_EQ(count("explore/ambience"), 0);
}

// A quick battle won on the map is celebrated before the dialog reports it, and its rewards then rise over the tile.
TEST_F(ExploreSceneTest, AQuickBattleWonIsCelebratedBeforeItIsReported) {
  const auto input = EnterFirstStage();
  const OverworldLocation scouts = input->stageData->stageStates.front()->spawnInfos.front()->location;
  const Ref<OverworldTile> tile = input->map->TryGetTile(scouts);
  const auto enemy = MakeRef<Player>(tile->DynamicData()->characters, false);
  Me().AddKnownCharacters(enemy->Party(), false);
  auto& dialog = *Root().GetInChildren<BattleEvent>(Search::IncludeInactive);
  const auto battle = MakeRef<BattleInfo>(input->player, enemy, tile);
  std::vector<PlayerBattleChoice> choices;
  dialog.PresentBattlePreview(battle, [&](PlayerBattleChoice choice) { choices.push_back(choice); });
  driver.Run(1);
  dialog.QuickBattlePressed();
  bool celebrated = false;
  for (int step = 0; step < 600 && choices.empty(); ++step) {
    if (GetContainer().Resolve<engine::SceneManager>().Find(AnimatedPopupService::BATTLE_TRANSITION_SCENE_ID)) {
      celebrated = true;
      EXPECT_TRUE(choices.empty());
    }
    driver.Run(0.25);
  }
  ASSERT_EQ(battle->result, BattleInfoResult::Victory);
  EXPECT_TRUE(celebrated);
  EXPECT_EQ(choices, std::vector{PlayerBattleChoice::QuickBattle});
  // One wave a side: no word of the waves.
  EXPECT_FALSE(dialog.Object().Find("wavesTitle")->IsActiveSelf());

  // Two waves of scouts: each one beaten is told over the dialog.
  std::vector<Ref<CharacterData>> waves;
  for (int32_t position : {0, 5}) {
    waves.push_back(MakeRef<CharacterData>(*tile->DynamicData()->characters.front()));
    waves.back()->positionIndex = position;
  }
  const auto twice = MakeRef<BattleInfo>(input->player, MakeRef<Player>(waves, false), tile);
  ASSERT_EQ(twice->enemyPlayerStartingArmiesCount, 2);
  choices.clear();
  dialog.PresentBattlePreview(twice, [&](PlayerBattleChoice choice) { choices.push_back(choice); });
  driver.Run(1);
  dialog.QuickBattlePressed();
  bool told = false;
  for (int step = 0; step < 600 && choices.empty(); ++step) {
    told = told || driver.Sees("wavesTitle/title");
    driver.Run(0.25);
  }
  EXPECT_TRUE(told);
  EXPECT_EQ(choices, std::vector{PlayerBattleChoice::QuickBattle});
}

}  // namespace

}  // namespace velmora
