/*
 * Plays small explore stages through a scene with the explore rules installed, while a recorder
 * takes the place of the screens and writes down in order what it is asked to show. A test fills
 * the stage, map and party first, calls Start to load the scene, runs some frames, then fires
 * arrival signals on the scene's bus and compares the record and the stage's state. The first
 * tests load only the handler of events inside a state; the later ones load the encounters and
 * have the party arrive at tiles. Two tests drive a single route by hand through IsRelevant and
 * Handler.
 */
#include <gmock/gmock.h>

#include "core/math/mathf.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/board/battle_map_config.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scene_life_time_viewing_context.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/i_explore_screens.h"
#include "game/maps/explore/install_explore_rules.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/files/map_file.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"
#include "game/maps/overworld/overworld_vehicle.h"
#include "game/maps/overworld/overworld_vehicle_data.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/files.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/encounter_seams.h"
#include "screens/maps_view/encounters/explore_encounters.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/encounters/explore_state_events_handler.h"
#include "screens/maps_view/encounters/routes/dynamic_routes.h"
#include "screens/maps_view/encounters/routes/explore_routes.h"
#include "screens/maps_view/explore/auto/auto_explore_manager.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "support/drawn_map.h"
#include "support/fakes/fake_session.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StageConditionType;
using enum MainEventType;

// The screens that the events are shown on, written down as they are asked for.
struct Screens : ICharacterStoryDialog,
                 IAnnouncementPopups,
                 IAutoExploreManager,
                 IExploreSceneNavigator,
                 IExploreMapVisualUtils,
                 ICharacterCardUIController {
  void ForeseeStoryDialog(const StoryDialogState&) override {}
  // Joins the lines of one call with a bar, so one entry in the record is one dialog, however many
  // lines it has. The task then stays suspended until the test sets dialogDismissed, and whoever
  // awaits it waits too.
  Task<> ShowStoryDialog(std::vector<StoryDialogState> states) override {
    std::string lines;
    for (const StoryDialogState& state : states) lines += (lines.empty() ? "" : "|") + state.text;
    shown.push_back("dialog " + lines);
    co_await WaitUntil([this] { return dialogDismissed; });
    // Taken back at once, so that a later dialog needs a dismissal of its own.
    dialogDismissed = false;
  }
  void CancelAutoContinue() override {}
  Task<> RaiseAnnouncement(std::string message) override {
    shown.push_back("announce " + message);
    co_return;
  }
  bool IsAutoExploreAllowed() const override { return true; }
  bool IsAutoExploreOn() const override { return autoExplore; }
  bool IsAutoExploreEnabled() const override { return true; }
  bool IsSpeedBoostAllowed() const override { return false; }
  bool IsSpeedBoostOn() const override { return false; }
  bool IsSpeedBoostEnabled() const override { return false; }
  // Follows the auto explore switch, so a test that turns it on also asks for dialogs and
  // cutscenes to be passed over.
  bool ShouldSkipDialogsAndCutscenes() const override { return autoExplore; }
  const std::string& StageAutoExploreDisabledReason() const override { return reason; }
  // Code under test can turn auto explore off through this call, and the campaign test reads the
  // result from the same field.
  void SetAutoExploreToggleState(bool isOn, bool) override { autoExplore = isOn; }
  void SetSpeedBoostToggleState(bool) override {}
  // Keeps the output and stays in the scene, so a test can inspect the result. Until this is
  // called leftWith is null.
  void NavigateToSceneByEpisodeType(EpisodeType, Ref<ExploreSceneOutputDto> output, bool) override {
    hasLeft = true;
    leftWith = output;
  }
  void LoadSceneWithoutLoadingCanvas(const std::string&) override { hasLeft = true; }

  void ShowSpeechBubble(const std::string& whatToSay) override { shown.push_back("say " + whatToSay); }
  // An empty text still leaves the space before it, so such a chat is recorded as "chat 0,3 " with
  // a trailing space, which the tests below match exactly.
  void ShowCharacterDialog(const OverworldLocation& location, const std::string& text) override {
    shown.push_back(Format("chat {0},{1} {2}", location.row, location.col, text));
  }
  void HidePopupsAndDialogs() override {}
  void UpdatePlayerAvatar(Player&) override { shown.push_back("avatar"); }
  // Empties the tile within the call, so nobody has to wait for an animation before the tile is
  // free.
  void AnimateCharacterWalkOff(int32_t characterId, OverworldTile& tile) override {
    shown.push_back(Format("walk off {0}", characterId));
    tile.ClearCharacters();
  }
  void AnimateRescuedCharacter(int32_t characterId, const OverworldLocation&, const OverworldLocation&,
                               const std::string& text, Vector2) override {
    shown.push_back(Format("run {0} {1}", characterId, text));
  }
  // Gives the same corner for every origin, which spares the rescue a search of the map.
  OverworldLocation FindRescueLocation(const OverworldLocation&) override { return At(0, 0); }
  // Writes one entry for each reward, in the order given; an empty list leaves no trace.
  void AnimateQuickRewardsAt(const OverworldLocation&, std::vector<Ref<PlayerReward>> rewards) override {
    for (const Ref<PlayerReward>& reward : rewards) shown.push_back("found " + ToString(reward->rewardType));
  }
  void PlayHealEffectAt(const OverworldLocation& location) override { shown.push_back("heal " + location.ToString()); }
  // As the game's own does, announces only the bottle.
  bool PresentCollectibleFound(const ConsumableItemData& item) override {
    shown.push_back("holds " + item.itemName);
    return item.itemName == "Message in a Bottle";
  }
  // The character must be set, since its id is recorded before the arguments are moved away.
  // Keeping the arguments keeps their callbacks, so a test can press the recruit button by calling
  // one.
  void Show(CharacterCardArgs args) override {
    shown.push_back(Format("card {0}", args.currCharacter->BaseId()));
    card = std::move(args);
  }
  // There is no separate flag: the card counts as showing as long as it holds a character, and
  // Close drops it.
  bool IsShowing() const override { return static_cast<bool>(card.currCharacter); }
  void Close() override { card = {}; }

  CharacterCardArgs card;
  // One list for all the screens, so the order between a dialog, an announcement and a new state
  // can be checked too.
  std::vector<std::string> shown;
  bool dialogDismissed = false;
  bool autoExplore = false;
  std::string reason;
  bool hasLeft = false;
  Ref<ExploreSceneOutputDto> leftWith;
};

// Fields not passed here keep the defaults of InStateEvent; a charId of 0 is used where the test
// does not care who speaks.
InStateEvent Event(MainEventType type, std::string content, int32_t charId = 0) {
  InStateEvent event;
  event.mainType = type;
  event.content = std::move(content);
  event.charId = charId;
  return event;
}

// Holds the stage, the input and the recorder that every test shares. The input refers to the same
// stage object as the fixture, so states added after construction still reach the scene. Nothing
// is loaded until Start, which leaves a test free to change the map, the party or the bindings
// first.
class StateEventsTest : public EncountersTest {
 protected:
  StateEventsTest() {
    // The scene loader finds these by the scene's name in snake case: "ExploreTest" is
    // scenes/explore_test.xml, and the cutscene "OldTale" is scenes/old_tale.xml.
    assets.Provide("scenes/explore_test.xml",
                   R"(<Scene><Include name="events" template="encounters/explore_state_events"/></Scene>)");
    // The cutscene can be empty, since the tests only ask whether it is loaded and then unload it.
    assets.Provide("scenes/old_tale.xml", "<Scene/>");
    assets.Provide("scenes/encounters_test.xml",
                   R"(<Scene><Include template="encounters/explore_encounters"/></Scene>)");
    // Two rows of six land tiles, addressed as row and column from 0, so 1,5 is the last one.
    input->map = DrawMap("grid\n......\n......");
    // The map service must know the same map as the input. A test that replaces input->map has to
    // repeat this call before Start.
    project.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
    input->stageData = stage;
    input->stageDisplayName = "The Ford";
    stage->startLocation = At(0, 0);
    // The party is the heroes with ids 1 and 2. Tests below rely on both the ids and the number.
    input->player = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1, 2}, 1, 1, 0), false);
  }

  // States are played in the order they are added, and the first one is current when the stage
  // loads. The returned reference stays good when more states are added, because the list holds
  // pointers and only those move when it grows.
  StageState& AddState(std::string label, std::vector<OverworldVictoryCondition> conditions) {
    const auto& state = stage->stageStates.emplace_back(MakeRef<StageState>(label, "", ""));
    state->victoryConditions = std::move(conditions);
    return *state;
  }

  // Loads the stage as the explore scene does: the state machine starts before the handler's first frame.
  void Start(const std::string& sceneName = "ExploreTest") {
    // The scene takes its input from this message, so it has to be filled before Load.
    project.Resolve<ExploreSceneMessage>().input = input;
    explore =
        engine.Scenes().Load(sceneName, {.extraBindings = [this](Container& scene) {
                               InstallExploreRules(scene);
                               // One recorder is bound under all of these interfaces, by
                               // reference, so what they are asked lands in one list. The hero
                               // card is not among them; the test that needs it binds it in the
                               // project container.
                               scene.BindReference<IExploreSceneNavigator>(screens);
                               scene.BindReference<ICharacterStoryDialog>(screens);
                               scene.BindReference<IAnnouncementPopups>(screens);
                               scene.BindReference<IAutoExploreManager>(screens);
                               scene.BindReference<IExploreMapVisualUtils>(screens);
                               scene.Bind<SceneLifeTimeViewingContext>().As<ISceneLifeTimeViewingContext>().Transient();
                             }});
    // The bus belongs to the loaded scene, so these subscriptions come after Load. By then the
    // first state is already in place, which is why the lists expected below have "+walk" but no
    // "+void".
    ISceneContextSignalBus& bus = Bus();
    bus.Subscribe<StageStateLoadedSignal>(
        this, [this](const StageStateLoadedSignal& s) { screens.shown.push_back("+" + s.stageState->label); });
    // Carries no label, so the record tells only that the start events of the current state are
    // through.
    bus.Subscribe<StageStateStartEventsFinishedSignal>(this, [this] { screens.shown.push_back("started"); });
  }

  // An enemy whom the party knows, met on its tile at 1,3; the battles booked are counted.
  Weak<BattleEvent> MeetAnEnemy(std::vector<BattleInfoResult>& booked) {
    const auto enemy = MakeRef<OverworldTileSpawnInfo>(At(1, 3), SpawnTileType::Enemy);
    // With a single entry to draw from, the enemy is the same in every run, and the player is made
    // to know that hero further down.
    stage->spawnProbabilities =
        MakeRef<EnemySpawnProbabilities>(1, 0, 1, std::vector<SingleEnemyProbability>{{2, 1, 0}}, 1, 1);
    stage->stageRewards = MakeRef<StageRewards>();
    stage->battleMapConfig = MakeRef<BattleMapConfig>();
    // Only the size is set. The map id is left open on purpose of the quick battle test, which
    // checks where it is then taken from.
    stage->battleMapConfig->width = 7;
    stage->battleMapConfig->height = 5;
    AddState("fight", {{At(1, 3), DefeatEnemy}}).spawnInfos = {enemy};
    // With a state to follow, finishing the fight would show as a change of label, and its absence
    // shows that the fight is still open.
    AddState("last", {{At(0, 5), VisitTile}});
    input->player = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1, 2, 3}, 30, 1, 0), false);
    project.Resolve<FakeSession>().LocalPlayer()->AddKnownCharacters(
        Player(AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0), false).Party(), false);
    driver.Allow("Failed to load avatar");
    Start("EncountersTest");
    // The caller's list is captured by reference, so it has to outlive every signal fired on this
    // bus.
    Bus().Subscribe<ExploreBattleCompletedSignal>(
        this, [&booked](const ExploreBattleCompletedSignal& signal) { booked.push_back(signal.result); });
    Run();
    Bus().Fire(PartyReachedLocationSignal{At(1, 3)});
    // The scene owns the dialog, hence the weak pointer. It is returned whether or not the dialog
    // has opened, so callers first assert that it is displayed.
    return explore->Root().GetInChildren<BattleEvent>();
  }

  // Needs a loaded scene: before Start the weak pointer is empty, so this and the two helpers
  // built on it must not be called.
  Container& SceneContainer() { return explore->GetContainer(); }
  ISceneContextSignalBus& Bus() { return SceneContainer().Resolve<ISceneContextSignalBus>(); }
  ExploreStateManager& States() { return SceneContainer().Resolve<ExploreStateManager>(); }
  Screens screens;
  Ref<StageData> stage = MakeRef<StageData>();
  Ref<ExploreSceneInputDto> input = MakeRef<ExploreSceneInputDto>();
  Weak<engine::Scene> explore;
};

// A state without conditions is complete from the start, and no arrival signal will come to say
// so. The stage must move on by itself, playing the completion events before the next state loads.
TEST_F(StateEventsTest, AFirstStateWithNothingToDoStillMovesTheStageOn) {
  AddState("void", {}).onCompletedStateEvents = {Event(Announcement, "The ford is clear")};
  AddState("walk", {{At(1, 5), VisitTile}});
  Start();
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("announce The ford is clear", "+walk"));
  EXPECT_EQ(States().CurrentState()->label, "walk");
}

TEST_F(StateEventsTest, EventsPlayInTurnAndConsecutiveDialogsAreOneDialog) {
  StageState& first = AddState("talk", {{At(1, 5), VisitTile}});
  // The three dialogs change speaker from 1 to 2 and back, yet become one dialog; the announcement
  // ends the run and waits for its own turn.
  first.onStartStateEvents = {Event(StoryDialog, "Halt!", 1), Event(StoryDialog, "Who goes?", 2),
                              Event(StoryDialog, "Friends.", 1), Event(Announcement, "Cross the ford")};
  first.onCompletedStateEvents = {Event(StoryDialog, "Well done."), Event(Announcement, "Onwards")};
  AddState("last", {{At(0, 5), VisitTile}});
  Start();
  Run();
  // The exact match shows that the queue stands still: neither the announcement nor "started" may
  // come before the dismissal.
  EXPECT_THAT(screens.shown, ElementsAre("dialog Halt!|Who goes?|Friends."));
  screens.dialogDismissed = true;
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("dialog Halt!|Who goes?|Friends.", "announce Cross the ford", "started"));

  screens.shown.clear();
  // Arriving at 1,5 meets the only condition of "talk" and so sets off its completion events.
  Bus().Fire(PartyReachedLocationSignal{At(1, 5)});
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("dialog Well done.")) << "the next state waits for the dialog";
  EXPECT_EQ(States().CurrentState()->label, "talk");
  screens.dialogDismissed = true;
  Run();
  // The next state loads after the last completion event. It has no start events, and no "started"
  // follows it.
  EXPECT_THAT(screens.shown, ElementsAre("dialog Well done.", "announce Onwards", "+last"));
}

// The dialogs are never dismissed here, so if one were raised the queue would hang and "+walk"
// would be missing.
TEST_F(StateEventsTest, AutoExplorePassesOverDialogsAndCutscenes) {
  AddState("void", {}).onCompletedStateEvents = {Event(StoryDialog, "Look!"), Event(Cutscene, "OldTale"),
                                                 Event(StoryDialog, "Gone.")};
  AddState("walk", {{At(1, 5), VisitTile}});
  screens.autoExplore = true;
  Start();
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("+walk"));
}

TEST_F(StateEventsTest, ACutsceneHoldsTheQueueUntilTheMapIsBack) {
  AddState("void", {}).onCompletedStateEvents = {Event(Cutscene, "OldTale"), Event(Announcement, "Years later")};
  AddState("walk", {{At(1, 5), VisitTile}});
  Start();
  Run();
  EXPECT_TRUE(engine.Scenes().Find("OldTale")) << "the cutscene is on";
  // The announcement after the cutscene must not slip through while the cutscene is still loaded.
  EXPECT_THAT(screens.shown, IsEmpty());
  // The explore scene stays loaded but its objects are hidden during the cutscene; the queue goes
  // on once they are active again.
  EXPECT_FALSE(explore->Root().Find("events")->IsActive());
  project.Resolve<IGameSceneManager>().UnloadScene("OldTale");
  // This scene was not loaded by the navigation, which would show it again.
  explore->Root().Find("events")->SetActive(true);
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("announce Years later", "+walk"));
}

TEST_F(StateEventsTest, AHeroLeavesForGoodAndAMissingOneIsPassedOver) {
  // No hero of the party has id 77. That event must neither stop the queue nor leave an entry
  // among the deleted characters, so the list below holds hero 2 alone.
  AddState("void", {}).onCompletedStateEvents = {Event(PermanentlyRemoveHero, "", 77),
                                                 Event(PermanentlyRemoveHero, "", 2), Event(Announcement, "Farewell")};
  AddState("walk", {{At(1, 5), VisitTile}});
  Start();
  Run();
  EXPECT_THAT(screens.shown, ElementsAre("announce Farewell", "+walk"));
  const auto& deleted = SceneContainer().Resolve<PlayerExploreProgress>().deletedCharacters;
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]->BaseId(), 2);
  // The party had two heroes, so one is left. The removed one is kept only in the progress of the
  // run.
  EXPECT_EQ(input->player->AllCharacters().size(), 1u);
}

// ---- What the party meets ----

using RoutesTest = StateEventsTest;

TEST_F(RoutesTest, TreasureGoesToTheLootAndAPrisonerIsFreed) {
  const auto diamonds =
      OverworldTileSpawnInfo::CreateRewardTile(At(0, 3), MakeRef<PlayerReward>(RewardType::diamond, 5));
  const auto prisoner =
      OverworldTileSpawnInfo::CreateNPCTile(CharacterData(2, 1, 1, 0), At(1, 2), CharacterIntent::Rescue);
  // The prisoner brings nothing, so the single entry expected in the loot can only be the
  // diamonds.
  prisoner->rewardType = TileRewardType::NoReward;
  // Both conditions must be met before "last" is reached, so the final label shows that the
  // treasure and the rescue were each counted.
  StageState& state = AddState("free", {{At(0, 3), CollectObject}, {At(1, 2), RescueNPC}});
  state.spawnInfos = {diamonds, prisoner};
  AddState("last", {{At(0, 5), VisitTile}});
  Start("EncountersTest");
  Run();

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  // Checked without running a frame: the find is dealt with inside Fire. The label of the next
  // state is read only after Run.
  EXPECT_FALSE(input->map->TileAt(0, 3)->HasRewards(true));
  ASSERT_EQ(SceneContainer().Resolve<PlayerExploreProgress>().rewardCollection.size(), 1u);
  EXPECT_THAT(screens.shown, testing::Contains("found diamond")) << "what was found pops up over its tile";
  Bus().Fire(PartyReachedLocationSignal{At(1, 2)});
  EXPECT_FALSE(input->map->TileAt(1, 2)->HasCharacters());
  EXPECT_TRUE(input->player->DoesPlayerKnowHero(2));
  Run();
  EXPECT_EQ(States().CurrentState()->label, "last");
}

// The test heroes have no abilities that the computer plays, so the quick battle ends as a retreat.
TEST_F(RoutesTest, AnEnemyIsMetInThePreBattleDialogAndItsQuickBattleIsBooked) {
  std::vector<BattleInfoResult> booked;
  const auto dialog = MeetAnEnemy(booked);
  ASSERT_TRUE(dialog->IsDisplayedInStack());
  dialog->QuickBattlePressed();
  // The battle is played out by the computer, so it gets up to 300 seconds of scene time to come
  // to an end.
  Run(300);
  EXPECT_FALSE(dialog->IsDisplayedInStack());
  const auto battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
  // Everything below reads through this pointer, so a missing battle has to end the test here.
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->playerBattleChoice, PlayerBattleChoice::QuickBattle);
  // The tile named no battlefield: the stage's fills it, and the game's fills what the stage leaves.
  EXPECT_EQ(battle->mapConfig.width, 7);
  EXPECT_EQ(battle->mapConfig.height, 5);
  // The stage gave a width and a height but no map id, so this one value comes from the game's
  // default while 7 and 5 stay as the stage set them.
  EXPECT_EQ(battle->mapConfig.mapId, GameConsts::BattleMap::DEFAULT_MAP_CONFIG().mapId);
  // One entry means one signal for one battle. The next check is needed as well, since two unset
  // results would also be equal.
  EXPECT_THAT(booked, ElementsAre(battle->result));
  EXPECT_NE(battle->result, BattleInfoResult::NotSet);
}

// Fleeing closes the dialog and leaves the enemy where it stands, to be met again.
TEST_F(RoutesTest, APartyThatFleesLeavesTheEnemyWhereItStands) {
  std::vector<BattleInfoResult> booked;
  const auto dialog = MeetAnEnemy(booked);
  ASSERT_TRUE(dialog->IsDisplayedInStack());
  dialog->RunButtonPressed();
  Run();
  EXPECT_FALSE(dialog->IsDisplayedInStack());
  // Fleeing is no battle, so no completion signal may be sent and no result booked.
  EXPECT_THAT(booked, IsEmpty());
  EXPECT_TRUE(input->map->TileAt(1, 3)->HasCharacters());
  EXPECT_EQ(States().CurrentState()->label, "fight");

  // The same signal for the same tile has to open the dialog again, so a route must not mark the
  // enemy as dealt with when the party flees.
  Bus().Fire(PartyReachedLocationSignal{At(1, 3)});
  EXPECT_TRUE(dialog->IsDisplayedInStack()) << "met again";
}

TEST_F(RoutesTest, ALockedTileSpeaksUntilItsHeroComesAndThenOpensItsSideStory) {
  AddState("walk", {{At(1, 5), VisitTile}});
  const auto side = MakeRef<StageState>("side", "", "");
  // This gold at 1,0 is the sign that the side story has opened: its tile is empty until then, and
  // filled when the side state spawns its objects.
  side->spawnInfos = {OverworldTileSpawnInfo::CreateRewardTile(At(1, 0), MakeRef<PlayerReward>(RewardType::gold, 5))};
  stage->sideQuestStageStates = {side};
  Start("EncountersTest");
  Run();
  const auto gate = MakeRef<OverworldTileRequirement>(At(0, 4));
  // The requirement is compared with the heroes' ids. Nobody has id 77, so the first visit finds
  // the gate locked.
  gate->requirementItemId = 77;
  gate->thingsToSayLocked = {"Only the ferryman may pass"};
  gate->thingToSayUnlocked = "Welcome back, ferryman";
  gate->sideQuestStateIdToOpen = "side";
  const Ref<OverworldTile> tile = input->map->TileAt(0, 4);
  // The tile keeps this very object, so changing the id on gate below changes what the tile asks
  // for without setting it again.
  tile->SetTileRequirement(gate);

  Bus().Fire(PartyReachedLocationSignal{At(0, 4)});
  EXPECT_TRUE(tile->HasTileRequirements());
  EXPECT_FALSE(input->map->TileAt(1, 0)->HasRewards(false));
  // The gate now asks for hero 1. The next visit says the unlocked line, takes the requirement off
  // the tile and opens the side story.
  gate->requirementItemId = 1;  // the first hero of the party
  Bus().Fire(PartyReachedLocationSignal{At(0, 4)});
  EXPECT_FALSE(tile->HasTileRequirements());
  EXPECT_TRUE(input->map->TileAt(1, 0)->HasRewards(false));
  EXPECT_THAT(screens.shown, testing::Contains("say Only the ferryman may pass"));
  EXPECT_THAT(screens.shown, testing::Contains("say Welcome back, ferryman"));
}

TEST_F(RoutesTest, ATowerStaysLockedUntilTheStageAsksForItAndIsThenAViewpoint) {
  // Towers stand at 0,2 and 1,4. Only the second is among the stage's conditions.
  input->map = DrawMap("grid\n..O...\n....O.\n......");
  project.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
  AddState("towers", {{At(1, 4), SpecialCondition}, {At(2, 5), VisitTile}});
  Start("EncountersTest");
  Run();

  // The first tower is locked. The second frees its prisoner on the first visit and offers the
  // view on the next. The first is then tried again and is still locked.
  Bus().Fire(PartyReachedLocationSignal{At(0, 2)});
  Bus().Fire(PartyReachedLocationSignal{At(1, 4)});
  Bus().Fire(PartyReachedLocationSignal{At(1, 4)});
  Bus().Fire(PartyReachedLocationSignal{At(0, 2)});
  EXPECT_THAT(screens.shown, testing::IsSupersetOf({"say It's locked...", "run 1 I'm free!", "say What a view!"}));
  const auto said = std::ranges::count_if(screens.shown, [](const std::string& s) { return s.starts_with("say"); });
  // The superset check would let extra lines pass, so the bubbles are counted too: locked, view,
  // locked. The rescue is recorded as a run and does not count.
  EXPECT_EQ(said, 3);
  EXPECT_EQ(screens.shown.back(), "say It's locked...");
}

TEST_F(RoutesTest, ABuildingSpeaksForItselfAndKeepsAVesselAway) {
  // The tavern is at 0,2, with water and a mooring to the east of it.
  input->map = DrawMap("grid\n..V~S.\n......");
  project.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
  AddState("visit", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();

  Bus().Fire(PartyReachedLocationSignal{At(0, 2)});
  // Puts the party aboard directly, without walking it to a ship, so the two visits to the same
  // tile differ in this one respect.
  input->player->BoardVehicle(*input->map, 1);
  Bus().Fire(PartyReachedLocationSignal{At(0, 2)});
  EXPECT_THAT(screens.shown,
              testing::IsSupersetOf({"say We've already found this tavern", "say Let's get to shore first"}));
}

TEST_F(RoutesTest, APartyBoardsAShipAndLeavesItOnDryLand) {
  // The ship's mooring is at 0,3 with water on both sides, and 0,5 is the first dry tile to the
  // east.
  input->map = DrawMap("grid\n..~S~.\n......");
  project.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
  AddState("sail", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  int changes = 0;
  Bus().Subscribe<PlayerChangedVehicleSignal>(this, [&] { ++changes; });
  // Sets out the ships at the places the map marks for them. Without one at 0,3 the rest of the
  // test would mean nothing, hence the assertion that follows.
  input->map->ResetMapVehicles(nullptr);
  ASSERT_TRUE(input->map->TileAt(0, 3)->HasVehicles());

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  EXPECT_TRUE(input->player->IsOnVehicle());
  EXPECT_EQ(input->player->GetOverworldLocation(), At(0, 3));
  Bus().Fire(PartyReachedLocationSignal{At(0, 4)});  // still on water: the ship sails on
  EXPECT_TRUE(input->player->IsOnVehicle());
  Bus().Fire(PartyReachedLocationSignal{At(0, 5)});
  EXPECT_FALSE(input->player->IsOnVehicle());
  EXPECT_EQ(input->player->GetOverworldLocation(), At(0, 5));
  EXPECT_TRUE(input->map->TileAt(0, 3)->HasVehicles());  // moored where the party stepped ashore from
  // One signal for boarding and one for going ashore. Sailing on from 0,3 to 0,4 is no change of
  // vehicle and must not add a third.
  EXPECT_EQ(changes, 2);
}

TEST_F(RoutesTest, ARecruitJoinsTheRunAndTheOtherEntriesStayOnItsTile) {
  // The route looks for a hero card, so it is bound before the scene loads. With it the recruit
  // waits for the button instead of joining at once.
  project.BindReference<ICharacterCardUIController>(screens);
  // The second recruit is never visited, so the state stays open and the tile can be examined
  // while "recruit" is still current.
  AddState("recruit", {{At(0, 3), RecruitHero}, {At(1, 3), RecruitHero}});
  AddState("last", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  // Two entries of one hero at different levels: the one recruited leaves the tile.
  input->map->TileAt(0, 3)->SetCharacters(
      {MakeRef<CharacterData>(4, 1, 1, 0), MakeRef<CharacterData>(4, 5, 1, 0), MakeRef<CharacterData>(5, 1, 1, 0)});
  for (const auto& entry : input->map->TileAt(0, 3)->DynamicData()->characters)
    entry->intent = CharacterIntent::Recruit;

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  ASSERT_TRUE(screens.IsShowing());
  EXPECT_EQ(screens.card.state, CardStates::Recruit);
  // Presses the button as the player would, handing back the character on display, which is the
  // first entry of the tile.
  screens.card.onRecruitButtonPressedAction(screens.card.currCharacter);
  EXPECT_TRUE(std::ranges::any_of(input->player->AllCharacters(), [](const auto& c) { return c->BaseId() == 4; }));
  const auto& left = input->map->TileAt(0, 3)->DynamicData()->characters;
  // The tile held hero 4 at level 1, hero 4 at level 5 and hero 5. Removing by id alone would
  // leave one entry; here two are left, in their old order.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->level, 5);
  EXPECT_EQ(left[1]->baseId, 5);
  EXPECT_THAT(screens.shown, testing::Contains("announce NEW HERO JOINED!"));
  // Besides joining the party, the new hero is entered in the loot as a reward of its own type.
  const auto& loot = SceneContainer().Resolve<PlayerExploreProgress>().playerInventory.Rewards();
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_EQ(loot[0]->rewardType, RewardType::hero);
}

TEST_F(RoutesTest, TownsfolkAreRememberedAndChatUnlessTheyAreTheLastGoal) {
  // Only the townsman at 1,3 is a goal of the stage. The one at 0,3 stands there for the talk
  // alone.
  AddState("talk", {{At(1, 3), SpecialCondition}});
  AddState("last", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  // Makes a new record at each call, so the two tiles do not share one character.
  const auto npc = [] {
    auto data = MakeRef<CharacterData>(1005, 1, 1, 0);
    data->intent = CharacterIntent::NPC;
    return data;
  };
  input->map->TileAt(0, 3)->SetCharacters({npc()});
  input->map->TileAt(1, 3)->SetCharacters({npc()});

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  // The townsman has no line of his own here, so the text is empty and the entry ends in a space.
  EXPECT_THAT(screens.shown, testing::Contains("chat 0,3 "));
  EXPECT_EQ(SceneContainer().Resolve<PlayerExploreProgress>().metCharacters.size(), 1u);
  screens.shown.clear();
  Bus().Fire(PartyReachedLocationSignal{At(1, 3)});
  // Meeting him fulfils the last open condition of the state, and then the stage's own story has
  // the word, so no chat is raised over the tile.
  EXPECT_THAT(screens.shown, testing::Not(testing::Contains("chat 1,3 ")));
}

TEST_F(RoutesTest, TheStageIsAbandonedOnlyOnceThePlayerConfirms) {
  AddState("walk", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  const auto exploreScreens = explore->Root().GetInChildren<ExploreScreens>();
  const auto popup = explore->Root().GetInChildren<AbandonPopup>();
  ASSERT_TRUE(exploreScreens && popup);

  exploreScreens->ShowAbandonPopup();
  Run();
  ASSERT_TRUE(popup->IsDisplayedInStack());
  // Closing must only take the popup away. The popup is then opened a second time, which also
  // shows that closing did not use it up.
  popup->OnCloseClickedHandler();
  Run();
  EXPECT_FALSE(popup->IsDisplayedInStack());
  EXPECT_FALSE(screens.hasLeft);
  exploreScreens->ShowAbandonPopup();
  Run();
  popup->OnConfirmClickedHandler();
  ASSERT_TRUE(screens.leftWith);
  EXPECT_EQ(screens.leftWith->result, ExploreSceneResult::Abandon);
  // An abandoned run hands back its result without any progress, so nothing found on the way
  // travels with it.
  EXPECT_FALSE(screens.leftWith->progress);
}

// The neighbour's story: a request, then five knocks with five answers; the sixth would wake what is behind the door.
TEST_F(RoutesTest, AStagesDynamicRouteTakesPartOnlyForItsPartyAndTellsItsStoryInSteps) {
  // The map needs id 83, which the drawing helper has no parameter for, so it is parsed here with
  // the game's own legend.
  const std::string legend = *Files::Read(BuildPaths::ContentDir() / "maps" / "legend.txt");
  std::string rows = "grid\n";
  // Sixteen rows of eleven tiles, so 15,10, where the neighbour stands, is the last tile. The only
  // building is at 4,1.
  for (int32_t row = 0; row < 16; ++row) rows += row == 4 ? ".V.........\n" : "...........\n";
  input->map = MakeRef<OverworldMap>(MapFile::Parse(83, legend, rows));
  project.Resolve<IMapService>().SetGeneratedMapData(input->map->MapData());
  // Locations on this map carry its id as the third value; the start and the condition of the
  // state both have to name map 83.
  stage->startLocation = {0, 0, 83};
  stage->dynamicRoutes = {"RouteEasterSkeletonKingPJs"};
  AddState("walk", {{{0, 5, 83}, VisitTile}});
  Start("EncountersTest");
  Run();
  // A route of the test's own, driven by hand, so its steps can be read directly and do not depend
  // on what the scene's routes do.
  RouteEasterSkeletonKingPJs route;
  EXPECT_FALSE(route.ShouldAddToStage()) << "a party of two is not the one";
  const auto npc = MakeRef<CharacterData>(1005, 1, 1, 0);
  npc->intent = CharacterIntent::NPC;
  input->map->TileAt(15, 10)->SetCharacters({npc});
  PresentedEventRefBundle& bundle = explore->Root().GetInChildren<ExploreEncounters>()->RefBundle();
  // Asks first whether the route cares about the place and calls the handler only then, so a visit
  // that is not relevant changes nothing and shows nothing.
  const auto visit = [&](OverworldLocation at) {
    if (route.IsRelevant(at, *input->map->GetTile(at), bundle)) route.Handler(at, *input->map->GetTile(at), bundle);
  };

  visit(RouteEasterSkeletonKingPJs::HOUSE_LOCATION);  // not yet: the neighbour asks first
  visit(RouteEasterSkeletonKingPJs::NPC_LOCATION);
  EXPECT_EQ(route.CurrentStepIndex(), 1);
  // Each knock gives one bubble, five in all. The exact list above the last check also proves that
  // the early visit to the house was silent.
  for (int knock = 0; knock < 5; ++knock) visit(RouteEasterSkeletonKingPJs::HOUSE_LOCATION);
  EXPECT_THAT(screens.shown,
              ElementsAre("chat 15,10 One of the residents is really loud at night... can you take care of it?",
                          "say *Knock* *Knock*", "say Nothing...", "say *Knock* *Knock* *Knock*",
                          "say Silence! I'm sleeping here!", "say If you knock one more time..."));
  // The five answers belong to one step, so the index is still 1; the knock that would move it on
  // is not made.
  EXPECT_EQ(route.CurrentStepIndex(), 1);
}

TEST_F(RoutesTest, WithoutAHeroCardARecruitJoinsAtOnce) {
  // Without this binding there is no card to ask the player with, and the route must add the hero
  // within the arrival itself.
  project.Unbind<ICharacterCardUIController>();
  AddState("recruit", {{At(0, 3), RecruitHero}});
  // The recruit is the only goal of the first state, so joining at once also moves the stage on to
  // this one.
  AddState("last", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  const auto recruit = MakeRef<CharacterData>(4, 1, 1, 0);
  recruit->intent = CharacterIntent::Recruit;
  input->map->TileAt(0, 3)->SetCharacters({recruit});

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  Run();
  EXPECT_FALSE(input->map->TileAt(0, 3)->HasCharacters());
  EXPECT_TRUE(std::ranges::any_of(input->player->AllCharacters(), [](const auto& c) { return c->BaseId() == 4; }));
  EXPECT_EQ(States().CurrentState()->label, "last");
}

// A collectible goes into the party's hands and to the loot; one that is announced pops up over nothing else, while
// an item that is no collectible only pops up.
TEST_F(RoutesTest, ACollectibleIsTakenInHandAndAnAnnouncedOnePopsUpOverNothingElse) {
  // Pairs an item with the exact record expected when it is found. The bottle's announcement
  // suppresses the usual popup, the brew is held and also pops up, and the key is not held at all.
  const struct {
    int32_t itemId;
    std::vector<std::string> shown;
  } cases[] = {
      {906, {"holds Message in a Bottle"}},
      {929, {"holds Arena Brew", "found item"}},
      {501, {"found item"}},  // a key, which is no collectible
  };
  StageState& state = AddState("find", {});
  // The column counts up with the cases, giving tiles 0,3, 0,4 and 0,5. The second loop starts at
  // the same column, so each visit meets the item of its own case.
  for (int32_t col = 3; const auto& c : cases) {
    const auto reward = MakeRef<PlayerReward>(RewardType::item, 1, c.itemId);
    ASSERT_TRUE(reward->ItemData()) << c.itemId;
    state.victoryConditions.push_back({At(0, col), CollectObject});
    // The column is raised only here, after the condition above has used it, so the goal and its
    // reward share a tile.
    state.spawnInfos.push_back(OverworldTileSpawnInfo::CreateRewardTile(At(0, col++), reward));
  }
  AddState("last", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  for (int32_t col = 3; const auto& [itemId, shown] : cases) {
    // Cleared before each visit, so the comparison is with this find alone and not with the ones
    // before it.
    screens.shown.clear();
    Bus().Fire(PartyReachedLocationSignal{At(0, col++)});
    EXPECT_EQ(screens.shown, shown) << itemId;
  }
  // All three end up in the loot, including the bottle, for which no "found" entry was recorded.
  EXPECT_EQ(SceneContainer().Resolve<PlayerExploreProgress>().playerInventory.Rewards().size(), 3u);
}

TEST_F(RoutesTest, HeroesWhoFindMoreGoldOnTheRoadBringABonusBackFromAHeapOfIt) {
  // The diamonds are there for comparison: they are picked up by the same heroes and must not
  // grow.
  AddState("gold", {{At(0, 3), CollectObject}, {At(0, 4), CollectObject}});
  AddState("last", {{At(1, 5), VisitTile}});
  stage->stageStates[0]->spawnInfos = {
      OverworldTileSpawnInfo::CreateRewardTile(At(0, 3), MakeRef<PlayerReward>(RewardType::gold, 100)),
      OverworldTileSpawnInfo::CreateRewardTile(At(0, 4), MakeRef<PlayerReward>(RewardType::diamond, 10))};
  // Every hero finds a fifth more, and also wears a ring that finds a twentieth more, walked after the sword.
  const auto& sword = *DataLoader::GetAnyInventoryItemData<ArtifactData>(PurchaseableItemTypes::Artifact, 1);
  // Copies the sword's data and gives the copy a single effect, a percentage on gold found on the
  // road, so no other bonus can disturb the sum.
  const auto finder = [&](float percent) {
    const std::vector<StatModifier> effect{{StatModifierTypes::OverworldGoldCollect, percent, ModifyTypes::Mult}};
    return MakeRef<ArtifactData>(sword, std::nullopt, effect);
  };
  // Each hero carries both the 20 and the 5, so the check also fails if the bonus were added up
  // over the party.
  for (const Ref<Character>& hero : input->player->Party()) {
    hero->SetArtifactToPosition(finder(20), ArtifactPositions::RHand);
    hero->SetArtifactToPosition(finder(5), ArtifactPositions::Finger);
  }
  Start("EncountersTest");
  Run();
  const PlayerExploreProgress& progress = SceneContainer().Resolve<PlayerExploreProgress>();
  // Adds up the entries of a type, since the heap and its bonus may lie in the loot as separate
  // rewards.
  const auto found = [&](RewardType type) {
    int32_t amount = 0;
    for (const auto& reward : progress.playerInventory.Rewards())
      amount += reward->rewardType == type ? reward->amount : 0;
    return amount;
  };

  // The heap varies from the 100 it was laid as; the bonus is a fifth of what lies there, the ring's twentieth aside.
  const int32_t heap = input->map->TileAt(0, 3)->DynamicData()->reward->amount;
  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  // A heap of 100 must give 120. Counting the ring as well would give at least 125, and counting
  // the sword once for each of the two heroes would give 140.
  EXPECT_EQ(found(RewardType::gold), RoundToInt(static_cast<float>(heap) * 1.2f)) << "a heap of " << heap;
  EXPECT_EQ(progress.rewardCollection.size(), 1u) << "the heap and its bonus are one find";
  EXPECT_FALSE(input->map->TileAt(0, 3)->HasRewards(false));
  Bus().Fire(PartyReachedLocationSignal{At(0, 4)});
  EXPECT_EQ(found(RewardType::diamond), 10) << "only gold grows";
}

TEST_F(RoutesTest, APotionHealsOnTheSpotAndSaysSoWithoutGoingToTheLoot) {
  const auto potion = MakeRef<PlayerReward>(RewardType::item, 1, 1);  // a small potion
  // If this item did not count as healing it would go the way of any other find, and the checks
  // below would test the wrong path.
  ASSERT_TRUE(potion->IsHealing());
  AddState("heal", {{At(0, 3), CollectObject}});
  AddState("last", {{At(1, 5), VisitTile}});
  stage->stageStates[0]->spawnInfos = {OverworldTileSpawnInfo::CreateRewardTile(At(0, 3), potion)};
  Start("EncountersTest");
  Run();
  const Ref<Character> hero = input->player->Party().front();
  // Leaves the hero almost everything to regain, so the healing cannot be hidden by full health.
  hero->SetCurrHealth(1);

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  EXPECT_GT(hero->CurrHealth(), 1);
  EXPECT_TRUE(SceneContainer().Resolve<PlayerExploreProgress>().playerInventory.Rewards().empty());
  const auto alert = explore->Root().Find("quickAlert");
  ASSERT_TRUE(alert);
  // The alert is up as soon as Fire returns; no frame has run since the party arrived.
  EXPECT_TRUE(alert->IsActive());
  EXPECT_EQ(alert->Get<Text>()->GetText(), "+20% HP");
  EXPECT_THAT(screens.shown, testing::Contains(testing::StartsWith("heal "))) << "the party sparkles where it stands";
  // Half a second more than the alert lasts, so the check falls clearly after its end.
  Run(ExploreScreens::QUICK_ALERT_SECONDS + 0.5);
  EXPECT_FALSE(alert->IsActive());
}

TEST_F(RoutesTest, ASmithWhoseTileCarriesHimIsAnnouncedAndStillSpokenTo) {
  AddState("smith", {{At(0, 3), CollectObject}});
  AddState("last", {{At(1, 5), VisitTile}});
  Start("EncountersTest");
  Run();
  const auto smith = MakeRef<CharacterData>(1005, 1, 1, 0);
  smith->intent = CharacterIntent::NPC;
  input->map->TileAt(0, 3)->SetCharacters({smith});
  // The reward names 1005, the same id as the character standing on the tile. The find and the
  // person are one, and the tile has to be handled as both.
  input->map->TileAt(0, 3)->SetReward(MakeRef<PlayerReward>(RewardType::npc, 1001, 1005));

  Bus().Fire(PartyReachedLocationSignal{At(0, 3)});
  EXPECT_THAT(screens.shown, testing::Contains("announce BLACKSMITH FOUND!"));
  EXPECT_THAT(screens.shown, testing::Not(testing::Contains("found npc"))) << "the banner is enough";
  EXPECT_THAT(screens.shown, testing::Contains("chat 0,3 "));
  // The reward is taken off the tile although no popup was shown for it, so a second visit would
  // not announce him again.
  EXPECT_FALSE(input->map->TileAt(0, 3)->HasRewards(true));
}

// A campaign that counts its tiles as won or not as the test says.
struct DecidingCampaign : OfflineCampaignLogicStrategy {
  // Answers inside the call, so the verdict is known before the route's handler returns and no
  // frames are needed between a step and its checks. The area and the tile play no part.
  void AttemptCompleteTile(const RandomArea&, OffsetCoord, TileCallback callback) override {
    callback(allows, nullptr);
  }
  bool allows = false;
};

TEST_F(RoutesTest, ACampaignStageIsWonAtItsExitOnlyWhenTheCampaignCountsItsTile) {
  const auto campaign = MakeRef<DecidingCampaign>();
  // The project already has a campaign strategy. It has to go before the deciding one can take its
  // place, and both happen before the scene loads.
  project.Unbind<ICampaignLogicStrategy>();
  project.BindInstance(campaign).As<ICampaignLogicStrategy>();
  const auto area = MakeRef<RandomArea>(MakeRef<RandomAreaData>(), MakeRef<PlayerRandomAreaProgress>());
  // Turns the stage into a campaign stage. The route under test asks about the area's tile, so it
  // needs this typed data.
  stage->SetCurrentTypedStageData(
      MakeRef<CampaignStageData>(area, area->InitLocalCampaign(nullptr), MakeRef<CampaignMapHexData>(), 0));
  // The state carries the label that the game gives to a stage's exit, with its special condition
  // on 0,5.
  AddState(GameConsts::StageString::EXIT_STAGE_LABEL, {{At(0, 5), SpecialCondition}});
  Start("EncountersTest");
  Run();
  PresentedEventRefBundle& bundle = explore->Root().GetInChildren<ExploreEncounters>()->RefBundle();
  std::vector<OverworldLocation> sentBack;
  // Replaces the scene's own way of sending the party back, so the places are only noted down and
  // nobody walks.
  bundle.sendPartyBack = [&](const OverworldLocation& location) { sentBack.push_back(location); };
  // On beforehand, so that the refusal can be seen to switch it off.
  screens.autoExplore = true;
  // Makes the scene's container the current one, so it must come before the route is made. The
  // guard holds it until the test ends.
  const ScopeGuard inTheScene = SceneContainer().Enter();
  RouteCampaignSpecialVictoryConditionCheck route;
  const auto step = [&](OverworldLocation at) {
    if (route.IsRelevant(at, *input->map->GetTile(at), bundle)) route.Handler(at, *input->map->GetTile(at), bundle);
  };

  // This tile is not the exit. The step gives the route a last place to return to, and after the
  // refusal at 0,5 the party is sent to exactly this tile.
  step(At(0, 4));
  step(At(0, 5));
  EXPECT_THAT(sentBack, ElementsAre(At(0, 4))) << "the party goes back to where it came from";
  EXPECT_FALSE(screens.autoExplore);
  // The refused condition stays open, so the exit can be tried again.
  EXPECT_EQ(States().VictoryConditionsLeft(), 1);

  campaign->allows = true;
  step(At(0, 5));
  EXPECT_EQ(States().VictoryConditionsLeft(), 0);
  // Still the one entry from the refusal: a tile that counts as won sends nobody back.
  EXPECT_THAT(sentBack, ElementsAre(At(0, 4)));
}

}  // namespace
}  // namespace velmora
