#include <gmock/gmock.h>

#include "engine/driver/screen_reader.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/arena_types.h"
#include "game/arena/i_arena_manager.h"
#include "game/backend/i_mines_backend.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/effects/battle_rule.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/data/consts/general_strings.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/game_colors.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/energy/energy_data.h"
#include "game/player/energy/energy_usage_log.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/mines/mine_collection.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/player_party_key_provider.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/save/places/player_mine_data.h"
#include "game/session/i_support_mail.h"
#include "game/social/inbox/player_messages_manager.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "support/fakes/fake_leagues.h"
#include "support/fakes/fake_mines_backend.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The army screen, as far as a mine opens it.
struct Formation : IPartyMgmtUIController {
  Task<> Show(VoidPayload, ShowOptions) override { co_return; }
  void Dismiss() override {}
  Weak<IPartyChooser> GetPartyChooser() const override { return {}; }
  Weak<PartyMgmtManager> GetPartyMgmtManager() const override { return {}; }
  bool IsLoaded() const override { return false; }
  bool IsAssigningHeroes() const override { return false; }
  Task<Weak<IPartyChooser>> Load(LoadingScreenMode) override { co_return Weak<IPartyChooser>{}; }
  void Hide() override {}
  void Refresh() override {}
  Task<> ShowFormation(bool) override { co_return; }
  void ShowFormation() override {}
  void ShowFormation(CharacterWorldStatus status) override { shown.push_back(status); }
  void ShowFormation(CharacterWorldStatus status, OverworldLocation location, bool isSingleWindowPopupMode) override {
    shown.push_back(status);
    places.push_back(location);
    singleWindow.push_back(isSingleWindowPopupMode);
  }
  Task<Weak<engine::SceneObject>> RevealPlaceOf(Ref<Character>) override { co_return Weak<engine::SceneObject>{}; }
  void ShowBookOfHeroes() override {}
  void ShowBackpack(std::optional<BackpackTabs>) override {}
  void ShowFormation(Ref<Character>, bool) override {}
  void ShowFormation(std::vector<BattleRule>) override {}
  Task<> ShowFormation(ArenaTypes) override { co_return; }
  Task<> ShowFormation(InventoryCategory, bool, bool) override { co_return; }
  Task<> ShowDedOvoDefenseFormation() override { co_return; }
  std::vector<CharacterWorldStatus> shown;
  std::vector<OverworldLocation> places;
  std::vector<bool> singleWindow;
};

// What support would have been written.
struct Outbox : ISupportMail {
  void SendSupportEmail(SupportMail mail) override { sent.push_back(std::move(mail)); }
  std::vector<SupportMail> sent;
};

// A presentation that notes what rises without a reward behind it.
struct PointsShown : VictoryPresentation {
  void QuickRewardAnimationOnly(const std::string& sprite, Color color, const std::string& text, Vector2,
                                std::optional<Color> outline) override {
    EXPECT_EQ(color, GameColors::CommonColorPalette::GOLD);
    EXPECT_FALSE(outline);
    shown.push_back(sprite + " " + text);
  }
  std::vector<std::string> shown;
};

class MinesTest : public EncountersTest {
 protected:
  MinesTest() {
    project.BindReference<IPartyMgmtUIController>(formation);
    project.BindReference<ISupportMail>(outbox);
    project.Resolve<CharacterAlertDialog::Factory>().Initialize();  // the advisor speaks
    assets.Provide("scenes/mines_test.xml", R"(<Scene><Include template="encounters/mines"/></Scene>)");
    engine.Scenes().Load("MinesTest");
    mines = engine.Scenes().ActiveScene()->Root().GetInChildren<MinesManager>(Search::IncludeInactive);
  }

  Player& Me() { return *project.Resolve<FakeSession>().LocalPlayer(); }

  static Ref<Mine> OfflineMine(OverworldObject type, int32_t gathered) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, 1};
    data->mineType = type;
    data->status = MineStatus::NotWorking;
    data->savedCurrencyToCollect = gathered;
    return MakeRef<Mine>(data);
  }

  // The player's own tournament tower in the forest, with the league and the arena's board that its upgrade and its
  // abandoning read (the board's hexes are what the tower's rows count).
  Ref<Mine> OwnForestTower(FakeLeagues& leagues) {
    project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
        MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
    leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, project.Resolve<FakeSession>().LocalPlayer());
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, MAP_ID_FOREST_ARENA};
    data->mineType = OverworldObject::ForestArenaTower;
    data->ownerUserId = project.Resolve<FakeSession>().UserId();
    return MakeRef<Mine>(data);
  }

  // The battle for the forest's tournament tower that a warlord holds, opened as a tap on the tower opens it.
  void AttackTheForestTowerOf(const Ref<ArenaExtendedPlayer>& holder) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, MAP_ID_FOREST_ARENA};
    data->mineType = OverworldObject::ForestArenaTower;
    data->status = MineStatus::Contested;
    mines->AttemptCaptureMine(MakeRef<Mine>(data), AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0),
                              holder);
    Run();
  }

  Weak<MinesManager> mines;
  Outbox outbox;
  Formation formation;
};

// The scene shows the gold as it flies in, but the player gets it even where no scene is there to show it.
TEST_F(MinesTest, AGoldMinesYieldIsCreditedWithoutARewardAnimation) {
  const int64_t gold = Me().Gold();
  const Ref<Mine> mine = OfflineMine(OverworldObject::MineGold, 60);
  mines->PresentCollectMine(mine, {});
  EXPECT_EQ(Me().Gold(), gold + 60);
  EXPECT_EQ(mine->CurrencyToCollect(), 0) << "the stock is emptied";
  EXPECT_FALSE(mine->attemptingToCollect);

  mines->PresentCollectMine(mine, {});
  EXPECT_EQ(Me().Gold(), gold + 60) << "nothing is left the second time";
}

TEST_F(MinesTest, OnlyGoldMinesPayInGold) {
  const int64_t gold = Me().Gold();
  mines->PresentCollectMine(OfflineMine(OverworldObject::MineGoldBig, 40), {});
  EXPECT_EQ(Me().Gold(), gold + 40);
  MineCollection::CreditYield(Me(), {}, *OfflineMine(OverworldObject::MineGold, 0), 0, {});
  EXPECT_EQ(Me().Gold(), gold + 40);
}

// A tournament place is collected only through the server of a league the player is in; one that the player no longer
// holds is given up, and the advisor says so.
TEST_F(MinesTest, ATournamentPlaceIsCollectedOnlyThroughItsLeaguesServer) {
  FakeMinesBackend server;
  FakeLeagues leagues;
  project.BindReference<IMinesBackend>(server);
  project.BindReference<IArenaManager>(leagues);
  const auto data = MakeRef<PlayerMineData>();
  data->location = {3, 4, MAP_ID_FOREST_ARENA};
  data->mineType = OverworldObject::ForestArenaTower;
  const auto mine = MakeRef<Mine>(data);

  project.Resolve<FakeSession>().isOnline = false;
  mines->PresentCollectMine(mine, {});
  Run();
  project.Resolve<FakeSession>().isOnline = true;
  mines->PresentCollectMine(mine, {});  // no league holds the place
  Run();
  EXPECT_TRUE(server.collectionsAsked.empty());
  EXPECT_FALSE(mine->attemptingToCollect);

  driver.Allow("Pending");  // this scene has no reward presentation to play the yield
  leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, project.Resolve<FakeSession>().LocalPlayer());
  server.RefuseCollection("caller is not the owner");
  mines->PresentCollectMine(mine, {});
  Run();
  EXPECT_THAT(server.collectionsAsked, testing::ElementsAre(mine->Location()));
  driver.Wait("\"We are no longer controlling this spot\"");
  EXPECT_FALSE(mine->attemptingToCollect);

  const auto shown = MakeRef<PointsShown>();
  project.Resolve<IMutableVictoryAnimationManagerProvider>().Set(shown.Get());
  server.collectAnswer.Give(25);
  mines->PresentCollectMine(mine, {40, 50});
  Run();
  ASSERT_EQ(shown->shown.size(), 1u) << "the tower's points rise over it";
  EXPECT_EQ(shown->shown[0], mine->CurrencySprite() + " 25");
  EXPECT_FALSE(mine->attemptingToCollect);
}

// An online place's upgrade is the server's to take: its button waits for the answer, and a refusal gives back what
// the place's upgrade cost, to the player who paid it, whatever the dialog shows by then.
TEST_F(MinesTest, ARefusedOnlineUpgradeGivesBackItsOwnPriceAfterTheDialogMovedOn) {
  FakeMinesBackend server;
  FakeLeagues leagues;
  project.BindReference<IMinesBackend>(server);
  project.BindReference<IArenaManager>(leagues);
  const Ref<Mine> tower = OwnForestTower(leagues);
  ASSERT_TRUE(tower->AllowUpgrade());
  const Weak<UpgradeMineDialog> dialog = mines->UpgradeDialog();
  Me().AddGold(100000);
  const int64_t gold = Me().Gold();

  dialog->LoadWithMine(tower, false);
  Run();
  const int32_t price = dialog->UpgradeCost();
  ASSERT_GT(price, 0);
  dialog->OnUpgradeClickedHandler();
  Run();
  EXPECT_EQ(Me().Gold(), gold - price);
  EXPECT_TRUE(tower->waitingForOnlineUpdates);
  EXPECT_FALSE(dialog->Object().Find("upgradeButton")->Get<Button>()->IsInteractable()) << "one upgrade at a time";
  EXPECT_EQ(tower->Level(), 1) << "the new level comes with the server's tile";

  dialog->LoadWithMine(OfflineMine(OverworldObject::MineGold, 0), false);
  Run();
  ASSERT_NE(dialog->UpgradeCost(), price);
  driver.Allow("Try again later");
  server.upgradeAnswer.Give(false);
  driver.Wait("\"Could not complete purchase (refunded) - Try again later\"");
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_FALSE(tower->waitingForOnlineUpdates);
  EXPECT_EQ(tower->Level(), 1);

  // Offline, nothing is asked of the server and the price comes back at once.
  driver.Tap("\"Ok\"");
  project.Resolve<FakeSession>().isOnline = false;
  dialog->LoadWithMine(tower, false);
  Run();
  driver.Allow("Not connected");
  dialog->OnUpgradeClickedHandler();
  driver.Wait("\"Could not complete purchase (refunded) - Not connected\"");
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_FALSE(tower->waitingForOnlineUpdates);
}

// A tournament place's sheet counts the hexes of its league's board under the names its kind gives them, a kind with no
// thickets has no row for them, and the info view explains each row in place of its number.
TEST_F(MinesTest, ATournamentPlacesSheetNamesItsBoardsHexesByItsKind) {
  FakeLeagues leagues;
  project.BindReference<IArenaManager>(leagues);
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
  leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, project.Resolve<FakeSession>().LocalPlayer());
  const Weak<UpgradeMineDialog> dialog = mines->UpgradeDialog();
  struct Case {
    OverworldObject type;
    const char* blocks;
    const char* water;
    bool thickets;
  };
  for (const Case& place : {Case{OverworldObject::ForestArenaTower, "\"Rocks\"", "\"Ponds\"", true},
                            Case{OverworldObject::MidlandPitsShip, "\"Crates\"", "\"Open Sea\"", false}}) {
    SCOPED_TRACE(EnumName(place.type));
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, MAP_ID_FOREST_ARENA};
    data->mineType = place.type;
    data->ownerUserId = project.Resolve<FakeSession>().UserId();
    dialog->LoadWithMine(MakeRef<Mine>(data), false);
    Run();
    for (const char* row : {"\"Tourney Points / Min\"", "\"Max Tourney Points\"", "\"Towers\"", "\"Mud\"",
                            "\"Required Power\"", place.blocks, place.water})
      EXPECT_TRUE(driver.Sees(row)) << row;
    EXPECT_EQ(driver.Sees("\"Trees\""), place.thickets);
    EXPECT_EQ(dialog->Object().Find("trees")->IsActive(), place.thickets) << "no empty row stands for no thickets";

    dialog->InfoPressed();
    Run();
    for (const char* row : {"\"Tourney points production speed\"", "\"Number of tower tiles\"",
                            "\"Blocked tiles in battle\"", "\"Water tiles in battle\""})
      EXPECT_TRUE(driver.Sees(row)) << row;
    EXPECT_FALSE(driver.Sees(place.blocks)) << "the explanation stands in the name's place";
    dialog->InfoPressed();
    Run();
    EXPECT_TRUE(driver.Sees(place.blocks));
  }
}

// An online place opened to look at offers what its holder can do there: the player's own can be abandoned, another
// warlord's captured; neither sheet has the done button of an offline building.
TEST_F(MinesTest, AnOnlinePlacesSheetOffersCaptureOrAbandonAndNeverDone) {
  FakeLeagues leagues;
  project.BindReference<IArenaManager>(leagues);
  const auto data = MakeRef<PlayerMineData>();
  data->location = {3, 4, MAP_ID_FOREST_ARENA};
  data->mineType = OverworldObject::ForestArenaTower;
  data->ownerUserId = "another-warlord";
  const auto tower = MakeRef<Mine>(data);
  const Weak<UpgradeMineDialog> dialog = mines->UpgradeDialog();
  const auto shown = [&](const char* button) { return dialog->Object().Find(button)->IsActive(); };

  dialog->LoadWithMine(tower, true);
  Run();
  EXPECT_TRUE(shown("captureButton"));
  EXPECT_FALSE(shown("abandonButton"));
  EXPECT_FALSE(shown("doneButton"));
  data->ownerUserId = project.Resolve<FakeSession>().UserId();
  dialog->Refresh();
  EXPECT_FALSE(shown("captureButton"));
  EXPECT_TRUE(shown("abandonButton"));
  EXPECT_FALSE(shown("doneButton"));
  EXPECT_FALSE(shown("upgradeButton"));
}

// Abandoning the player's own place costs its tournament energy, sends its guards back to the reserves and tells the
// server; when the server does not take it, the advisor says so and the energy comes back.
TEST_F(MinesTest, AbandoningAPlacePaysItsEnergyRecallsItsGuardsAndTellsTheServerWhichMayGiveItBack) {
  FakeMinesBackend server;
  server.abandonAnswer.Give(false);
  FakeLeagues leagues;
  project.BindReference<IMinesBackend>(server);
  project.BindReference<IArenaManager>(leagues);
  const Ref<Mine> tower = OwnForestTower(leagues);
  const auto guard = MakeRef<Character>(1, 5);
  Me().AddCharacterToPlayer(guard);
  guard->SetStatus(CharacterWorldStatus::Mining);
  guard->SetUniqueAssignmentLocation(tower->Location());
  IPlayerEnergyManager& energy = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Tournament);
  energy.RefillEnergy();
  const int32_t before = energy.EnergyRemaining();
  const Weak<UpgradeMineDialog> dialog = mines->UpgradeDialog();

  dialog->LoadWithMine(tower, true);
  Run();
  ASSERT_GT(dialog->EnergyCost(), 0);
  dialog->OnAbandonPressed();
  driver.Wait("\"Abandon\"");
  EXPECT_EQ(energy.EnergyRemaining(), before) << "nothing is spent before the player agrees";
  driver.Tap("\"Abandon\"");
  driver.Wait("\"" + std::string(GameConsts::GeneralDialogMessages::ONLINE_ACTION_ERROR) + "\"");
  EXPECT_EQ(energy.EnergyRemaining(), before) << "refused, so nothing was given up for it";
  EXPECT_EQ(guard->Status(), CharacterWorldStatus::Reserves);
  EXPECT_THAT(server.abandonsAsked, testing::ElementsAre(tower->Location()));
  const EnergyUsageLog& log = server.abandonLogs.at(0);
  EXPECT_EQ(std::pair(log.prevEnergy, log.currEnergy), std::pair(before, before - dialog->EnergyCost()));
  EXPECT_FALSE(dialog->Object().IsActive());
}

// An offline mine is the player's to guard as soon as it is entered; the guards are picked on the army screen.
TEST_F(MinesTest, EnteringAnOfflineMineTakesItAndOpensTheGuardsFormation) {
  const Ref<Mine> mine = OfflineMine(OverworldObject::MineGold, 0);
  mine->SetOwner("", false);
  ASSERT_FALSE(mine->IsPlayerOwned());
  mines->PlayerEnteredMine(mine);
  Run();
  EXPECT_TRUE(mine->IsPlayerOwned());
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking) << "no longer locked, so the army screen shows its panel";
  EXPECT_THAT(formation.shown, testing::ElementsAre(CharacterWorldStatus::Mining));
  EXPECT_THAT(formation.places, testing::ElementsAre(mine->Location())) << "the guards go to this mine";
  EXPECT_THAT(formation.singleWindow, testing::ElementsAre(true))
      << "the mine's panel alone, which closes as it is left";

  mines->PlayerEnteredMine(mine);  // owned now, and short of guards
  Run();
  EXPECT_EQ(mine->Status(), MineStatus::NotWorking);
  EXPECT_EQ(formation.shown.size(), 2u);
}

// Without the tournaments, an online mine offers only a letter to support.
TEST_F(MinesTest, AnOnlineMineWhileTheTournamentsAreOffOffersToWriteToSupport) {
  const auto data = MakeRef<PlayerMineData>();
  data->location = {3, 4, MAP_ID_FOREST_ARENA};
  data->mineType = OverworldObject::ForestArenaTower;
  const auto mine = MakeRef<Mine>(data);
  project.Resolve<FakeSession>().isOnline = false;
  mines->PlayerEnteredMine(mine);
  driver.Wait("\"Offline\"");
  driver.Tap("\"Support\"");
  Run();
  ASSERT_EQ(outbox.sent.size(), 1u);
  EXPECT_EQ(outbox.sent[0].source, "enterMine");
  EXPECT_EQ(outbox.sent[0].subject, "Velmora Support");
  EXPECT_TRUE(outbox.sent[0].shouldUploadSaveFile);
  EXPECT_TRUE(formation.shown.empty());
}

// An attack on the player's mine while away is fetched before it is shown. One with nobody defending, or with heroes
// that this version does not know, is claimed without a battle.
TEST_F(MinesTest, AnInboxBattleThatCannotBeShownIsClaimed) {
  const auto message = MakeRef<ArenaMessage>();
  message->key = "attack-1";
  message->overworldLocation = {3, 4, 1};
  message->match = MakeRef<ArenaMatch>();
  message->match->attackerId = "rival";
  message->match->defenderId = "me";
  message->match->attackerStartChars = AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0);
  std::vector<bool> loaded;
  const Ref<Mine> mine = OfflineMine(OverworldObject::MineGold, 0);
  const auto dialog = mines->Object().GetInChildren<BattleEvent>();
  driver.Allow("Failed to load avatar");

  // No defenders: claimed at once.
  mines->StartRoutine(mines->ShowMineMatch(mine, message, true, [&] { loaded.push_back(true); }));
  Run();
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message));
  EXPECT_FALSE(dialog->IsDisplayedInStack());

  // Heroes that this version does not know: the player is asked to update, and the message does not come back.
  const auto attack = MakeRef<ArenaMessage>(*message);
  attack->key = "attack-2";
  attack->match = MakeRef<ArenaMatch>(*message->match);
  attack->match->defenderStartChars = AutoBattleSystem::GenerateArmyCharacterData(std::vector{1}, 1, 1, 0);
  attack->match->attackerStartChars.front()->baseId = 987654;
  driver.Allow("987654");
  mines->StartRoutine(mines->ShowMineMatch(mine, attack, true, {}));
  driver.Wait("\"My lord, please update to the latest version to view this replay\"");
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*attack));
  EXPECT_FALSE(dialog->IsDisplayedInStack());
}

// The party that fights for a mine is remembered as the party of its arena, so that changing it before the battle
// changes the arena's party and not another.
// A mine's battle settled by a quick battle in the dialog is reported as started, as one fought in the battle scene is,
// once however often the choice comes.
TEST_F(MinesTest, AQuickBattleAtAMineIsReportedAsStartedOnce) {
  driver.Allow("Failed to load avatar");
  driver.Allow("failed loading: maps/map_");
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(15, BattleScenery::Mines, 7, 9));
  const auto data = MakeRef<PlayerMineData>();
  data->location = {3, 4, 3};
  data->mineType = OverworldObject::MineGold;
  data->status = MineStatus::Contested;
  mines->AttemptCaptureMine(MakeRef<Mine>(data), AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0));
  Run();
  const Ref<BattleInfo> battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
  ASSERT_TRUE(battle);
  battle->result = BattleInfoResult::Victory;
  auto& analytics = static_cast<FakeAnalyticsManager&>(project.Resolve<IAnalyticsManager>());
  const int before = analytics.Count("ReportBattleStart");
  mines->PlayerBattleChoiceHandler(PlayerBattleChoice::QuickBattle);
  mines->PlayerBattleChoiceHandler(PlayerBattleChoice::QuickBattle);
  Run();
  EXPECT_EQ(analytics.Count("ReportBattleStart"), before + 1);
  EXPECT_EQ(battle->status, BattleStatus::Completed);
}

TEST_F(MinesTest, AMinesBattleGoesWithThePartyOfItsArena) {
  struct Case {
    int32_t mapId;
    OverworldObject type;
    const char* partyKey;
  };
  driver.Allow("Failed to load avatar");
  // The boards of the forest arena and of the gold mines.
  for (const int32_t board : {11, 15}) {
    project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
        MakeRef<BattleData>(board, BattleScenery::Mines, 7, 9));
  }
  driver.Allow("failed loading: maps/map_");  // the test content has no maps of the mines
  for (const Case& each : {Case{MAP_ID_FOREST_ARENA, OverworldObject::MineGold, "ArenaParty_ForestArena"},
                           Case{3, OverworldObject::MineGold, "ArenaParty_GoldenVale"}}) {
    SCOPED_TRACE(each.partyKey);
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, each.mapId};
    data->mineType = each.type;
    data->status = MineStatus::Contested;
    mines->AttemptCaptureMine(MakeRef<Mine>(data),
                              AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0));
    Run();
    const Ref<BattleInfo> battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->battleType, BattleType::MineBattle);
    EXPECT_EQ(battle->partyKey, each.partyKey);
  }
}

// A warlord's guarded place on a tournament's map: the dialog before the battle names them with their guild, and before
// the player's first fight in that tournament the party is the story's party of the stage that opened it, not an
// empty one.
TEST_F(MinesTest, AWarlordsTournamentPlaceIsFoughtUnderTheirNameWithTheStoryPartyThatOpenedTheTournament) {
  driver.Allow("Failed to load avatar");
  driver.Allow("failed loading: maps/map_");
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
  // The player's heroes, two of whom went with the story where the forest's tournament opened.
  for (const int32_t baseId : {1, 2, 3}) Me().AddCharacterToPlayer(MakeRef<Character>(baseId, 5));
  ASSERT_GE(Me().AllCharacters().size(), 3u);
  project.Resolve<GameStaticDataContainer>().milestones.tournamentUnlockStageIds[1] = "1-2";
  auto& progress = project.Resolve<IGameProgressManager>();
  const auto stage = project.Resolve<IEpisodeMapLookupService>().GetDescriptorByStageId(
      progress.StageIdForTournamentUnlock(ArenaTypes::ForestArena));
  ASSERT_TRUE(stage);
  const std::vector<Ref<Character>> storyParty{Me().AllCharacters()[1], Me().AllCharacters()[2]};
  progress.SetParty(PlayerPartyKeyProvider::GetStoryKey(stage->episodeType, stage->episodeNumber), storyParty);
  // The warlord who holds the tower, in a guild.
  const Ref<ArenaExtendedPlayer> holder = project.Resolve<ArenaManager>().GetPlayer("ada");
  holder->name = "Ada of the Vale";
  holder->guild.guildId = "wolves";
  holder->guildItemData = MakeRef<GuildItemData>();
  holder->guildItemData->displayName = "Wolves of the Vale";

  AttackTheForestTowerOf(holder);
  const Ref<BattleInfo> battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->enemyPlayer->Name(), "Ada of the Vale");
  EXPECT_EQ(battle->enemyPlayer->userId, "ada");
  std::vector<int32_t> fighting;
  for (const Ref<Character>& hero : battle->localPlayer->AllCharacters()) fighting.push_back(hero->SerialId());
  EXPECT_THAT(fighting, testing::ElementsAre(storyParty[0]->SerialId(), storyParty[1]->SerialId()));
  EXPECT_TRUE(driver.Sees("\"Ada of the Vale\"")) << driver.Look();
  EXPECT_TRUE(driver.Sees("\"Wolves of the Vale\""));
  EXPECT_TRUE(driver.Sees("enemyName/guildBanner"));
  EXPECT_FALSE(driver.Sees("enemyName/genericIcon"));
}

// The dialog before a battle against a warlord offers to report them, and the report names them to support with the
// save; a battle against the map's own guards has nobody to report.
TEST_F(MinesTest, AWarlordMetBeforeABattleCanBeReported) {
  driver.Allow("Failed to load avatar");
  driver.Allow("failed loading: maps/map_");
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(15, BattleScenery::Mines, 7, 9));
  const auto offline = MakeRef<PlayerMineData>();
  offline->location = {3, 4, 3};
  offline->mineType = OverworldObject::MineGold;
  offline->status = MineStatus::Contested;
  mines->AttemptCaptureMine(MakeRef<Mine>(offline),
                            AutoBattleSystem::GenerateArmyCharacterData(std::vector{2}, 1, 1, 0));
  Run(1);
  EXPECT_FALSE(driver.Sees("reportButton"));
  mines->Object().GetInChildren<BattleEvent>()->Dismiss();
  Run(1);

  const Ref<ArenaExtendedPlayer> holder = project.Resolve<ArenaManager>().GetPlayer("ada");
  holder->name = "Ada of the Vale";
  AttackTheForestTowerOf(holder);
  Run(1);
  TakePicture(driver, "battle_event_warlord");
  driver.Tap("reportButton");
  ASSERT_EQ(outbox.sent.size(), 1u);
  EXPECT_EQ(outbox.sent[0].source, "BattleEvent");
  EXPECT_EQ(outbox.sent[0].topData, "Reported player id - ada - Ada of the Vale");
  EXPECT_TRUE(outbox.sent[0].shouldUploadSaveFile);
}

// The dialog before a battle for a warlord's tournament place is the tallest it has: both warlords named, the energy
// that the battle costs and the party to edit. On the phone's screen it stands below the top bar, which shows the
// tournament's energy over it.
TEST_F(MinesTest, TheDialogForAWarlordsTournamentPlaceStandsBelowTheTopBar) {
  constexpr float TOP_BAR_HEIGHT = 116;
  driver.Allow("Failed to load avatar");
  driver.Allow("failed loading: maps/map_");
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
  Me().SetName("Ann Dale");
  const Ref<ArenaExtendedPlayer> holder = project.Resolve<ArenaManager>().GetPlayer("ada");
  holder->name = "Ada of the Vale";
  AttackTheForestTowerOf(holder);
  // What the tournament's energy would cost, as the player's record of the place says.
  const Ref<BattleInfo> battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
  ASSERT_TRUE(battle);
  battle->energyTypeOverride = EnergyType::World;
  battle->energyCostOverride = 2;
  mines->Object().GetInChildren<BattleEvent>()->RefreshButtonStates();
  Run();
  for (const char* shown : {"\"Ada of the Vale\"", "\"Ann Dale\"", "energyCost", "prepareButton"})
    ASSERT_TRUE(driver.Sees(shown)) << shown << '\n' << driver.Look();
  const engine::ScreenReader reader(engine);
  const std::vector<engine::Sighting> title = reader.Find("\"Battle!\"");
  const std::vector<engine::Sighting> lowest = reader.Find("prepareButton");
  ASSERT_EQ(title.size(), 1u);
  ASSERT_EQ(lowest.size(), 1u);
  // The screen's rectangles count up from its bottom.
  const float screenHeight = engine.GetViewport().ScreenRect().Height();
  EXPECT_GE(screenHeight - title[0].rect.max.y, TOP_BAR_HEIGHT);
  EXPECT_GE(lowest[0].rect.min.y, 0);
}

// A battle for a warlord's tournament place costs its energy once the server has opened it with its dice, and once;
// one that the server will not open is not fought and costs nothing, and the advisor says so.
TEST_F(MinesTest, ATournamentBattleCostsItsEnergyOnlyOnceTheServerHasOpenedIt) {
  driver.Allow("Failed to load avatar");
  driver.Allow("failed loading: maps/map_");
  project.Resolve<GameStaticDataContainer>().battleMapsData->maps.push_back(
      MakeRef<BattleData>(11, BattleScenery::Mines, 7, 9));
  // The tower, as the tournament's map holds it.
  project.Resolve<GameStaticDataContainer>().minesStaticData->datas.push_back(
      MakeRef<MineStaticData>(MineStaticData{{3, 4, MAP_ID_FOREST_ARENA}, 1, OverworldObject::ForestArenaTower}));
  FakeMinesBackend server;
  server.battleAnswer.Give(std::nullopt);  // refused until the test says
  FakeLeagues leagues;
  project.BindReference<IMinesBackend>(server);
  project.BindReference<IArenaManager>(leagues);
  leagues.league = MakeRef<ArenaLeague>(ArenaTypes::ForestArena, project.Resolve<FakeSession>().LocalPlayer());
  AttackTheForestTowerOf(project.Resolve<ArenaManager>().GetPlayer("ada"));
  const Ref<BattleInfo> battle = project.Resolve<IBattleOrchestrator>().CurrBattleInfo();
  ASSERT_TRUE(battle);
  battle->energyTypeOverride = EnergyType::World;
  battle->energyCostOverride = 2;
  const Weak<BattleEvent> dialog = mines->Object().GetInChildren<BattleEvent>();
  dialog->RefreshButtonStates();
  Run();
  IPlayerEnergyManager& energy = project.Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  const int32_t before = energy.EnergyRemaining();
  ASSERT_GE(before, 2);

  for (const auto press : {&BattleEvent::QuickBattlePressed, &BattleEvent::FightButtonPressed}) {
    ((*dialog).*press)();
    Run();
    EXPECT_EQ(energy.EnergyRemaining(), before);
    EXPECT_FALSE(dialog->IsSimulating());
    ASSERT_FALSE(server.battleLogs.empty());
    driver.Wait("\"My lord,*The mine can't be attacked now. We should try again later...\"");
  }
  ASSERT_EQ(server.battleLogs.size(), 2u);
  // The log tells the server what the battle will cost from what the player holds before it.
  EXPECT_EQ(server.battleLogs[0].prevEnergy, before);
  EXPECT_EQ(server.battleLogs[0].currEnergy, before - 2);

  server.battleAnswer.Give(int64_t{7});
  dialog->QuickBattlePressed();
  Run();
  EXPECT_EQ(server.battleLogs.size(), 3u);
  EXPECT_EQ(energy.EnergyRemaining(), before - 2);
  EXPECT_TRUE(dialog->IsSimulating());
}

}  // namespace
}  // namespace velmora
