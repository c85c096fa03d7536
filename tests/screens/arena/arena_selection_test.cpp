#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/audio/audio.h"
#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/sprite_graphics.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_data.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quest_status.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/save/player_data.h"
#include "game/session/game_flow.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "journeys/saved_game.h"
#include "platform/cloud/transport/i_cloud_endpoint.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/arena/pvp_area/pvp_area.h"
#include "screens/arena/scene/arena_scene.h"
#include "screens/arena/selection/arena_selection.h"
#include "screens/arena/selection/arena_selection_rules.h"
#include "screens/arena/selection/choose_hero_reward_dialog.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "server/functions/function_registry.h"
#include "server/game_server.h"
#include "server/wire_test.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace ArenaSelectionRules;

BattleRule RuleAt(int32_t position, int32_t classId = 3) {
  BattleRule rule;
  rule.type = BattleRuleType::Class;
  rule.classId = classId;
  rule.position = position;
  return rule;
}

TEST(ArenaSelectionRulesTest, EachStatusHasItsLabelGreyAndSpinner) {
  EXPECT_EQ(LookFor(ArenaLeagueStatus::StartsSoon).countdownLabel, "League Starts In: ");
  EXPECT_TRUE(LookFor(ArenaLeagueStatus::StartsSoon).isGrey);
  EXPECT_EQ(LookFor(ArenaLeagueStatus::JoinNeeded).countdownLabel, "Tap To Join, Ends In: ");
  EXPECT_FALSE(LookFor(ArenaLeagueStatus::JoinNeeded).isGrey);
  EXPECT_TRUE(LookFor(ArenaLeagueStatus::InProgress).showsStanding);
  // Loading greys the panel; a refresh under way does not.
  EXPECT_TRUE(LookFor(ArenaLeagueStatus::Loading).isLoading);
  EXPECT_TRUE(LookFor(ArenaLeagueStatus::Loading).isGrey);
  EXPECT_TRUE(LookFor(ArenaLeagueStatus::Refreshing).isLoading);
  EXPECT_FALSE(LookFor(ArenaLeagueStatus::Refreshing).isGrey);
}

TEST(ArenaSelectionRulesTest, AJoinRefusalIsToldByWhatTheServerSaidInOrder) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Could not connect to the tournament, please contact us (profile - help - support)"},
      {"needs the latest version, blocked", "Please make sure you have the latest available version"},
      {"user is blocked", "Account issue... Please contact us (profile - help - support)"},
      {"missing login history", "Please make sure your device clock is set to automatic date/time"},
      {"missing a profile", "Please make sure your device clock is set to automatic date/time"},
      {"The league has not started yet.", "The league has not started yet."},
  };
  for (const auto& [error, alert] : cases) EXPECT_EQ(JoinErrorAlertText(error), alert) << error;
  EXPECT_TRUE(AsksForSignIn("missing login history"));
  EXPECT_FALSE(AsksForSignIn("missing a profile"));
}

TEST(ArenaSelectionRulesTest, RulesFillTheirSpotsOrTheCellsInOrderAndWhatHasNoCellIsLoggedAndLeftOut) {
  const auto byPosition = PlaceRules({RuleAt(0), RuleAt(2)}, 5);
  EXPECT_TRUE(byPosition[0]);
  EXPECT_FALSE(byPosition[1]) << "the spot between stays empty";
  EXPECT_EQ(byPosition[2]->position, 2);

  const auto inOrder = PlaceRules({RuleAt(BattleRule::NO_POSITION, 1), RuleAt(BattleRule::NO_POSITION, 2)}, 5);
  EXPECT_EQ(inOrder[0]->classId, 1);
  EXPECT_EQ(inOrder[1]->classId, 2);

  LogCapture log;
  const auto tooFar = PlaceRules({RuleAt(1), RuleAt(7)}, 5);
  EXPECT_EQ(tooFar.size(), 5u);
  EXPECT_TRUE(tooFar[1]);
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("spot 7")));
  EXPECT_EQ(PlaceRules({RuleAt(BattleRule::NO_POSITION), RuleAt(BattleRule::NO_POSITION)}, 1).size(), 1u);
}

TEST(ArenaSelectionRulesTest, ATierIsTitledByItsPlaces) {
  EXPECT_EQ(RewardTier{.ranks = "4-4"}.Title(), "#4");
  EXPECT_EQ(RewardTier{.ranks = "4-10"}.Title(), "#4-10");
}

// Each arena has its tavern and its place on the story map; a value that names no arena is refused, not taken as one.
TEST(ArenaSelectionRulesTest, AnArenaThatIsNoneOfTheFiveHasNoTavernAndNoPlace) {
  EXPECT_EQ(ArenaTypesExtensions::GetTavernType(ArenaTypes::Oasis), TavernType::Oasis);
  EXPECT_EQ(ArenaTypesExtensions::GetTavernLocation(ArenaTypes::IronTourney).episodeNumber,
            PVP_IRON_TOURNEY.episodeNumber);
  const auto unknown = static_cast<ArenaTypes>(9);
  EXPECT_THAT([&] { ArenaTypesExtensions::GetTavernType(unknown); },
              testing::ThrowsMessage<std::out_of_range>("Couldn't match TavernType to 9"));
  EXPECT_THAT([&] { ArenaTypesExtensions::GetTavernLocation(unknown); },
              testing::ThrowsMessage<std::out_of_range>("Couldn't match TavernLocation to 9"));
}

// A late player in the kingdom, on the game's own server.
class ArenaSelectionTest : public ScreenTest {
 protected:
  ArenaSelectionTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {
    driver.Allow("dedovo-event-initSession");
  }
  ArenaSelectionTest(int width, int height)
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), width, height) {
    driver.Allow("dedovo-event-initSession");
  }

  // A Summoning Festival that offers these heroes, starting this many days from now (before now when negative) and
  // ending four days from now.
  Ref<LiveEventData> SummoningFestival(const std::string& id, std::vector<int32_t> heroOptions, int startsInDays) {
    const auto data = MakeRef<LiveEventData>();
    data->id = id;
    data->name = "Summoning Festival";
    data->heroOptions = std::move(heroOptions);
    data->backgroundId = BattleScenery::Village;
    const DateTime now = GetContainer().Resolve<ITimeProvider>().Now();
    data->startTime = ToTimestamp(now.AddDays(startsInDays));
    data->endTime = ToTimestamp(now.AddDays(4));
    return data;
  }

  void OpenTournaments() {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("KingdomScene");
    driver.Run(2);
    MapScreensManager::NullableInstance()->ShowArena();
    driver.Wait("\"Tournaments\"");
    driver.Wait("goldenVale/button/Row/timerLabel");
    driver.Run(2);
  }
  std::vector<engine::Sighting> Find(std::string_view target) const {
    return engine::ScreenReader(driver.GetEngine()).Find(target);
  }
  std::string TextOf(std::string_view target) const {
    const auto seen = Find(target);
    return seen.empty() ? "" : seen.front().object->Get<Text>()->GetText();
  }
  server::GameServer& Server() { return dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()); }
};

TEST_F(ArenaSelectionTest, APanelJoinsItsLeagueAndTravelsToItsMapWhereTheBotsHoldHalfTheStructures) {
  OpenTournaments();
  EXPECT_TRUE(driver.Sees("\"Tap To Join, Ends In: \""));
  EXPECT_TRUE(driver.Sees("\"Win Golden Vale Chests\""));
  driver.Tap("goldenVale/button");
  driver.Wait("ArenaScene/arenaCanvas", 30);
  driver.Wait("\"Golden Vale\"");
  driver.Wait("\"Brannoc the Bold\"");
  EXPECT_TRUE(driver.Sees("\"Empty\""));
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  EXPECT_EQ(league->Status(), ArenaLeagueStatus::InProgress);
  EXPECT_THAT(Me().Data().visitedArenas, testing::Contains(ArenaTypes::GoldenVale));
}

// A league's information shows its arena's scenery, the time left in its round, and the rules of its spots or what
// battles it allows when it has none.
TEST_F(ArenaSelectionTest, ALeaguesInformationShowsTheTimeLeftAndWhatBattlesItAllows) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("ArenaScene/arenaCanvas", 30);
  driver.Wait("\"Brannoc the Bold\"");
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  ASSERT_TRUE(league);
  const Weak<PvPAreaVisuals> popup =
      driver.GetEngine().Scenes().FindFirst<PvPAreaVisuals>(engine::Search::IncludeInactive);
  ASSERT_TRUE(popup);
  popup->LoadWithWithArenaLeague(league, PvPAreaVisuals::Tabs::Info);
  popup->Show();
  driver.Wait("summary/Node/Row/timer");
  driver.Run(1);
  EXPECT_EQ(TextOf("summary/Node/Row/timer"), "6D 2H");
  // The Golden Vale has no rules for its spots here: it says what battles it allows instead.
  ASSERT_FALSE(league->HasRules());
  EXPECT_FALSE(driver.Sees("summary/rules"));
  EXPECT_TRUE(driver.Sees("\"Quick Battles Only\""));
  TakePicture(driver, "league_information");
}

// The army screen has a tab for each league whose mines the player holds, with those mines alone; the kingdom's own
// mines keep the tab of the mines.
TEST_F(ArenaSelectionTest, ALeaguesMinesHaveATabOfTheirOwnOnTheArmyScreen) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine({3, 4, MAP_ID_GOLDEN_VALE7});
  mine->SetOwner(GetContainer().Resolve<GameFlow>().UserId(), false);
  mine->SetStatus(MineStatus::Working);
  const auto shown = [&] {
    std::vector<int32_t> maps;
    for (const auto& panel : driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels()) {
      if (panel && panel->Object().IsActive()) maps.push_back(panel->Location().mapID);
    }
    return maps;
  };
  auto& army = driver.GetContainer()
                   .Resolve<engine::SceneManager>()
                   .ActiveScene()
                   ->GetContainer()
                   .Resolve<IPartyMgmtUIController>();
  army.ShowFormation(ArenaTypes::GoldenVale);
  driver.Wait("partyMgmt/window/Column/filterScroll");
  driver.Run(1);
  EXPECT_THAT(shown(), testing::ElementsAre(MAP_ID_GOLDEN_VALE7));
  TakePicture(driver, "army_league_tab");

  army.ShowFormation(CharacterWorldStatus::Mining);
  driver.Run(1);
  EXPECT_THAT(shown(), testing::Each(testing::Not(MAP_ID_GOLDEN_VALE7))) << "the kingdom's mines alone";
  // A mine's own place opens its league's tab.
  army.ShowFormation(CharacterWorldStatus::Mining, mine->Location());
  driver.Run(1);
  EXPECT_THAT(shown(), testing::ElementsAre(MAP_ID_GOLDEN_VALE7));
}

// On the league's map each mine's name plate starts with its name, stays on the screen with a long name, and stands
// clear of the league's bubble.
TEST_F(ArenaSelectionTest, TheMapsNamePlatesStartWithTheirNamesOnTheScreenClearOfTheBubble) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Garrick of the Ridge\"", 30);
  driver.Run(2);
  const Rect screen = Find("ArenaScene/arenaCanvas").front().rect;
  const Rect bubble = Find("bubble").front().rect;
  const std::vector<engine::Sighting> plates = Find("owner/plate");
  const std::vector<engine::Sighting> names = Find("owner/plate/name");
  const std::vector<engine::Sighting> ranks = Find("owner/plate/rank");
  ASSERT_EQ(plates.size(), 8u);
  ASSERT_EQ(names.size(), plates.size());
  for (const engine::Sighting& name : names) {
    const std::string text = name.object->Get<Text>()->GetText();
    const auto plate = std::ranges::find_if(plates, [&](const auto& p) { return p.rect.Contains(name.rect.Center()); });
    ASSERT_NE(plate, plates.end()) << text;
    EXPECT_FALSE(plate->rect.Overlaps(bubble)) << text;
    EXPECT_GE(plate->rect.min.x, screen.min.x) << text;
    EXPECT_LE(plate->rect.max.x, screen.max.x) << text;
    // As much room before the owner's place and name as after them.
    const auto rank = std::ranges::find_if(ranks, [&](const auto& r) { return plate->rect.Contains(r.rect.Center()); });
    const float start = rank != ranks.end() ? rank->rect.min.x : name.rect.min.x;
    EXPECT_NEAR(start - plate->rect.min.x, plate->rect.max.x - name.rect.max.x, 2.f) << text;
  }
  // Each owner with a place in the league's board shows it: the bots hold the first places.
  EXPECT_EQ(ranks.size(), 4u);
}

// A player who joins the league after the local player, and takes a structure nobody held, shows on it with the
// place the league's board gives him, as he sees it on his own map: the board read at the local player's joining
// did not hold him, and the plate showed no rank.
TEST_F(ArenaSelectionTest, AStructureTakenByOneWhoJoinedTheGroupLaterShowsHisRank) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  std::string free;
  for (const engine::Sighting& plate : Find("owner/plate/name")) {
    if (plate.object->Get<Text>()->GetText() != "Empty") continue;
    for (Weak<SceneObject> at = plate.object; at && free.empty(); at = at->Parent()) {
      if (at->Name().starts_with("structure_")) free = at->Name();
    }
    break;
  }
  ASSERT_FALSE(free.empty()) << "no structure left empty";
  const std::string location = [&] {
    std::string place = free.substr(std::string("structure_").size());
    std::ranges::replace(place, '_', ',');
    return place + ":7";
  }();

  server::Peer stranger(Server());
  stranger.SaveRecord("Hawkeye", {{"power", 4000}});
  const Json membership = stranger.Call("leagues-joinLeague", {{"name", "mines"}});
  ASSERT_EQ(membership["group"], league->GroupId()) << membership;
  ArenaMatch capture;
  capture.attackerId = stranger.id;
  capture.defenderId = ArenaPlayer::NO_USER_ID;
  capture.result = ArenaMatch::ATTACKER_WON;
  capture.startTime = 5;
  const Json taken = stranger.Call("maps-addTileMatch", {{"league", "mines"},
                                                         {"cycle", membership["cycle"]["id"]},
                                                         {"group", membership["group"]},
                                                         {"location", location},
                                                         {"match", ToJson(capture)}});
  ASSERT_TRUE(taken.contains("matchKey")) << taken;
  const Json board = stranger.Read("leagues/cycles/mines/" + membership["cycle"]["id"].get<std::string>() + "/groups/" +
                                   membership["group"].get<std::string>() + "/" + stranger.id);
  ASSERT_TRUE(board.contains("rank")) << board;

  driver.Wait("\"Hawkeye\"", 10);
  EXPECT_EQ(TextOf(free + "/owner/plate/name"), "Hawkeye");
  driver.Wait(Format("{0}/owner/plate/rank", free), 5);
  EXPECT_EQ(TextOf(free + "/owner/plate/rank"), Format("#{0}", board["rank"].get<int32_t>()));
  TakePicture(driver, "league_map_rank_of_a_later_member");
}

// The league's ribbon stands below the top bar, clear of the captions under its counters, at the phone's size and at
// the small window's, where the gold's caption stood on the ribbon's top edge.
TEST_F(ArenaSelectionTest, TheLeaguesRibbonStandsClearOfTheTopBarsCaptions) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  for (const Vector2Int screen : {Vector2Int{750, 1334}, Vector2Int{388, 691}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    driver.GetEngine().GetViewport().SetPixelSize(screen.x, screen.y);
    driver.Run(1);
    const auto ribbon = Find("\"Golden Vale\"");
    ASSERT_EQ(ribbon.size(), 1u);
    const Rect band = ribbon[0].object->Parent()->ScreenRect();
    const auto captions = Find("headerText");
    ASSERT_FALSE(captions.empty());
    for (const engine::Sighting& caption : captions) {
      EXPECT_FALSE(band.Overlaps(caption.rect)) << caption.object->Get<Text>()->GetText();
    }
    TakePicture(driver, Format("league_map_ribbon_{0}x{1}", screen.x, screen.y));
  }
}

// Without a connection every plate of the league's map says so, whatever its structure holds; the owners come back
// with the connection.
TEST_F(ArenaSelectionTest, OfflineTheMapsPlatesSayDisconnectedAndTheOwnersComeBackWithTheConnection) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  const size_t plates = Find("owner/plate/name").size();
  ASSERT_GT(plates, 0u);

  driver.SetOnline(false);
  driver.Wait("\"Disconnected...\"", 10);
  driver.Run(1);
  EXPECT_EQ(Find("\"Disconnected...\"").size(), plates);
  EXPECT_FALSE(driver.Sees("\"Brannoc the Bold\""));
  EXPECT_TRUE(Find("owner/plate/rank").empty());
  TakePicture(driver, "league_map_disconnected");

  driver.SetOnline(true);
  driver.Wait("\"Brannoc the Bold\"", 20);
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("\"Disconnected...\""));
}

// An owner's guild stands in square brackets on a plate of its own under the name, and a mine whose owner has none
// shows no plate.
TEST_F(ArenaSelectionTest, AnOwnersGuildStandsOnItsOwnPlateUnderTheName) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  EXPECT_TRUE(Find("owner/guildPlate").empty());
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine({3, 4, MAP_ID_GOLDEN_VALE7});
  const Ref<ArenaPlayer> owner = ArenaManager::Instance().GetPlayer(mine->GetOwnerId());
  ASSERT_TRUE(owner);
  owner->guild.guildId = "ironfists";
  owner->guildItemData = MakeRef<GuildItemData>();
  owner->guildItemData->guildId = "ironfists";
  owner->guildItemData->displayName = "Iron Fists";
  mine->onOnlineRelatedDataChanged();
  driver.Run(1);
  const auto plates = Find("owner/guildPlate");
  const auto tags = Find("\"[Iron Fists]\"");
  ASSERT_EQ(plates.size(), 1u);
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_TRUE(plates[0].rect.Contains(tags[0].rect.min) && plates[0].rect.Contains(tags[0].rect.max));
  EXPECT_TRUE(tags[0].object->IsWithin(*Find("structure_3_4/owner").front().object));
  TakePicture(driver, "league_map_guild_plate");
}

// A defender whose record comes without a level or a rank is shown at the lowest of each, and the mine keeps its
// record as the server sent it.
TEST_F(ArenaSelectionTest, AStructuresDefendersAreShownAtLeastAtTheLowestLevelAndRank) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  const Ref<Mine> mine = Me().GetOrCreatePlayerMine({3, 4, MAP_ID_GOLDEN_VALE7});
  const int32_t baseId = Me().AllCharacters().front()->BaseId();
  const auto bare = MakeRef<CharacterData>(baseId, 0, 0, 0);
  mine->MineData()->characters = {bare, MakeRef<CharacterData>(baseId, 12, 3, 0)};

  auto& structure = *Find("structure_3_4").front().object->Get<ArenaStructureView>();
  const std::vector<Ref<Character>> party = structure.ViewModel().CreateDisplayParty();
  ASSERT_EQ(party.size(), 2u);
  EXPECT_EQ(party[0]->Level(), 1);
  EXPECT_EQ(party[0]->Rank(), 1);
  EXPECT_EQ(party[1]->Level(), 12);
  EXPECT_EQ(party[1]->Rank(), 3);
  EXPECT_EQ(bare->level, 0);
  EXPECT_EQ(bare->rank, 0);
  EXPECT_EQ(structure.ViewModel().DefenderHeads().size(), 2u);
}

// Two taps on a structure before the first has been answered enter it once: the way in that gets there first stops
// the other.
TEST_F(ArenaSelectionTest, TwoTapsOnAStructureEnterItOnce) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  auto& structure = *Find("structure_3_4").front().object->Get<ArenaStructureView>();
  Tracked listener;
  int previews = 0;
  driver.GetEngine().GetAudio().onEffectPlayed.Add(&listener, [&](const std::string& effect) {
    if (effect == "music/pre_battle") ++previews;
  });
  structure.OnStructureClickedHandler();
  structure.OnStructureClickedHandler();
  driver.Wait("\"Battle!\"", 10);
  driver.Run(3);
  EXPECT_EQ(previews, 1) << "the battle's preview was shown again over itself";
}

// While a league's map is shown the story's episode is the arena's own, and the one before comes back with the scene.
TEST_F(ArenaSelectionTest, TheStorysEpisodeIsTheArenasWhileItsMapIsShown) {
  auto& progress = GetContainer().Resolve<IGameProgressManager>();
  OpenTournaments();
  const int32_t before = progress.GetActiveEpisodeIndex(EpisodeType::Story);
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  EXPECT_EQ(progress.GetActiveEpisodeIndex(EpisodeType::Story), PVP_GOLDEN_VALE.episodeNumber);

  GetContainer().Resolve<IGameSceneManager>().LoadKingdomScene(std::nullopt, LoadingCanvasMode::ShowAndHideAuto);
  driver.Wait("KingdomScene", 30);
  driver.Run(2);
  EXPECT_EQ(progress.GetActiveEpisodeIndex(EpisodeType::Story), before);
}

// A league's map opens the trials through a hero card's places to find orbs, and a trial lost there comes back to the
// map, whose screens show the defeat popup and its advice.
TEST_F(ArenaSelectionTest, ATrialLostOverALeaguesMapEndsInTheMapsDefeatPopup) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  MapScreensManager::NullableInstance()->ShowDefeatPopup(Me().Party(), DefeatPopupOrigin::Ravezezo, false);
  driver.Wait("ArenaScene/defeatPopup");
  driver.Wait("\"EQUIP\"");
  driver.Run(1);
  TakePicture(driver, "league_map_defeat_popup");
  // Its advice leads on from here: the campaigns give the orbs.
  driver.Tap("\"GO!\"");
  driver.Wait("CampaignsScene");
}

// A league that rewards a hero's orbs asks for the hero once joined; the last card starts chosen, and the server's
// answer is what the league keeps. The player travels later, from the panel.
TEST_F(ArenaSelectionTest, JoiningALeagueWithAHeroRewardAsksForTheHeroAndKeepsTheOneTheServerTook) {
  OpenTournaments();
  driver.Drag("arenaSelection/window/scroll", {0, -300});
  driver.Run(1);
  driver.Tap("forest/button");
  driver.Wait("\"Choose Hero\"", 30);
  EXPECT_TRUE(driver.Sees("\"Choose\""));
  const Ref<ArenaLeague> forest = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::ForestArena);
  EXPECT_EQ(forest->ChosenHeroReward(), 0);
  driver.Tap("chooseHero/window/Node/done");
  driver.Gone("\"Choose Hero\"");
  driver.Run(2);
  EXPECT_EQ(forest->ChosenHeroReward(), 60) << "the last of the options";
  EXPECT_FALSE(driver.Sees("ArenaScene/arenaCanvas"));
  EXPECT_EQ(forest->Status(), ArenaLeagueStatus::InProgress);
}

// The Oasis names the rules of its spots: a class spot tells its class, and a spot that gives a status explains the
// status beside the name of its hero; only that spot wears a status badge, and the spots leave room for the prize.
// Before the player joins, a league whose tiers give chests is pictured by its best chest, of the faction that the
// tiers name, whichever chest they give.
TEST_F(ArenaSelectionTest, ALeagueOfChestsIsPicturedByItsBestChest) {
  OpenTournaments();
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  ASSERT_FALSE(league->IsDataValid());
  ArenaReward* chest = nullptr;
  for (RewardTier& tier : league->data->cycle->rewardTiers) {
    for (ArenaReward& reward : tier.rewards) {
      if (!chest && reward.rewardType == RewardType::chest) chest = &reward;
    }
  }
  ASSERT_TRUE(chest);
  chest->itemId = static_cast<int32_t>(ObjectRarity::Rare);
  const auto prize = ArenaSelectionRules::PrizeFor(*league);
  ASSERT_TRUE(prize && prize->reward);
  EXPECT_EQ(prize->text, "Win Golden Vale Chests");
  EXPECT_EQ(prize->reward->ChestRarity(), ObjectRarity::Legendary);
  EXPECT_EQ(prize->reward->var1, chest->var1);
}

class ArenaRulesLookTest : public ArenaSelectionTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ArenaRulesLookTest() : ArenaSelectionTest(GetParam().first, GetParam().second) {}
};

TEST_P(ArenaRulesLookTest, ALeaguesSpotsShowTheirRulesAndExplainThem) {
  OpenTournaments();
  // Seen before: no arrival on the way.
  Me().Data().visitedArenas.push_back(ArenaTypes::Oasis);
  driver.Drag("arenaSelection/window/scroll", {0, -900});
  driver.Run(1);
  driver.Tap("oasis/button");
  driver.Wait("\"Choose Hero\"", 30);
  driver.Tap("chooseHero/window/Node/done");
  driver.Gone("\"Choose Hero\"");
  driver.Run(2);
  ASSERT_TRUE(driver.Sees("oasis/button/rules/rule0/Button"));
  EXPECT_TRUE(driver.Sees("oasis/button/rules/rule2/status"));
  for (const char* plain : {"rule0", "rule1", "rule3", "rule4"})
    EXPECT_FALSE(driver.Sees(std::string("oasis/button/rules/") + plain + "/status")) << plain;
  const Rect lastSpot = Find("oasis/button/rules/rule4").front().rect;
  EXPECT_LE(lastSpot.max.x, Find("oasis/button/reward/rewardText").front().rect.min.x);
  TakePicture(driver, Format("tournaments_rules_{0}x{1}", GetParam().first, GetParam().second));

  driver.Tap("oasis/button/rules/rule2/status");
  driver.Wait("abilityDialog");
  EXPECT_TRUE(driver.Sees("\"Hasted - Sahir\""));
  EXPECT_TRUE(driver.Sees("\"Acts more often and moves further.\""));
  driver.Tap("\"Ok\"");
  driver.Gone("abilityDialog");
  driver.Tap("oasis/button/rules/rule0/Button");
  driver.Wait("\"In this spot, only Force heroes can be used\"");
}

INSTANTIATE_TEST_SUITE_P(Windows, ArenaRulesLookTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

// A refusal that a new sign-in should cure signs in and tries once more, not for ever: one tap, two tries, two alerts.
TEST_F(ArenaSelectionTest, ARefusalForWantOfALoginIsTriedAgainOnceForTheTap) {
  int32_t tries = 0;
  Server().Functions().Add("leagues-joinLeague", [&](const server::FunctionCall&) -> Json {
    ++tries;
    server::Refuse(ErrorCodes::Leagues::NoCycle, "missing login history");
  });
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Please make sure your device clock is set to automatic date/time\"");
  driver.Run(5);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale)->Status(),
            ArenaLeagueStatus::JoinNeeded);
  TakeErrors();
}

// The arena's bubble shows the player's place and opens the league's popup, on its quests while they run; its board
// stands best first with what each place wins, and a row opens its player's profile.
TEST_F(ArenaSelectionTest, TheBubbleOpensTheLeaguesBoardByPlaceAndARowOpensItsPlayer) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  EXPECT_EQ(TextOf("bubble/rank"), "#5");
  driver.Tap("bubble");
  driver.Wait("\"Tournament\"");
  EXPECT_TRUE(driver.Sees("\"Capture 2 different places\"")) << "the league's quests first";
  driver.Tap("onlineTab");
  driver.Wait("\"You\"");
  driver.Run(2);
  const auto nameAt = [&](const std::string& name) {
    for (const engine::Sighting& row : Find("board/ScrollView/rows/GeneralLeaderboardRecord/Column/name")) {
      if (row.object->Get<Text>()->GetText() == name) return std::optional(row.rect);
    }
    return std::optional<Rect>();
  };
  const auto best = nameAt("Garrick of the Ridge");
  const auto me = nameAt(Me().Name());
  ASSERT_TRUE(best && me);
  EXPECT_GT(best->Center().y, me->Center().y) << "the best first, at the top";
  EXPECT_EQ(TextOf("board/mine/Node/rank"), "5");
  // The reader's rectangles stand y up; a tap counts from the top left.
  driver.TapAt(
      {best->Center().x, static_cast<float>(driver.GetEngine().GetViewport().PixelHeight()) - best->Center().y});
  driver.Wait("OnlinePlayerProfileScene/OnlinePlayerProfileVisuals/window/Row/name");
  EXPECT_EQ(TextOf("OnlinePlayerProfileScene/OnlinePlayerProfileVisuals/window/Row/name"), "Garrick of the Ridge");
}

// While a quest of the round waits to be claimed, the bubble says so in place of the place.
TEST_F(ArenaSelectionTest, TheBubbleAsksForAFinishedQuestOfTheRoundToBeClaimed) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  driver.Run(2);
  EXPECT_FALSE(driver.Sees("bubble/back/claimMark"));
  const Ref<ArenaLeague> league = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::GoldenVale);
  ASSERT_FALSE(league->personalQuests.empty());
  league->personalQuests.front()->SetStatus(QuestStatus::Completed);
  driver.Run(3);
  EXPECT_EQ(TextOf("bubble/rank"), "Claim");
  EXPECT_TRUE(driver.Sees("bubble/back/claimMark"));
  league->personalQuests.front()->SetStatus(QuestStatus::Claimed);
  driver.Run(3);
  EXPECT_EQ(TextOf("bubble/rank"), "#5");
}

// A round with more reward tiers than the popup has rows shows what fits and logs the rest, instead of reaching past
// its rows.
TEST_F(ArenaSelectionTest, RewardTiersBeyondTheViewsAreLoggedAndLeftOut) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("KingdomScene");
  driver.Run(1);
  auto membership = MakeRef<ArenaLeagueData>(ArenaTypes::GoldenVale);
  membership->group = "0-0-1";
  membership->user = "me";
  membership->cycle = MakeRef<ArenaCycle>();
  membership->cycle->id = "mines-9";
  membership->cycle->endTime = ToTimestamp(DateTime::Now().AddHours(24));
  for (int32_t place = 1; place <= 7; ++place) {
    membership->cycle->rewardTiers.push_back(
        {.ranks = std::to_string(place) + "-" + std::to_string(place), .rewards = {{RewardType::gold, 100, 0, 0}}});
  }
  const auto league = MakeRef<ArenaLeague>(membership, nullptr);
  const auto& scene = *GetContainer().Resolve<engine::SceneManager>().Find("KingdomScene");
  const Weak<ArenaRewardsView> rewards = scene.Root().GetInChildren<ArenaRewardsView>();
  ASSERT_TRUE(rewards);
  LogCapture log;
  rewards->LoadWithArenaLeague(league);
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("2 reward tiers of mines have no view")));
  int32_t shown = 0;
  for (const auto& tier : rewards->Object().GetAllInChildren<ArenaRewardsTierView>())
    shown += tier->Object().IsActiveSelf();
  EXPECT_EQ(shown, 5);
}

// Another player's profile opens from anywhere through its controller, and fills in as the record arrives; the player's
// own profile offers nothing to do about them.
TEST_F(ArenaSelectionTest, AProfileShowsAnotherPlayerAndWhatMayBeDoneAboutThem) {
  OpenTournaments();
  driver.Tap("goldenVale/button");
  driver.Wait("\"Brannoc the Bold\"", 30);
  auto& profiles = GetContainer().Resolve<ArenaManager>();
  const auto controller = driver.GetContainer()
                              .Resolve<engine::SceneManager>()
                              .ActiveScene()
                              ->GetContainer()
                              .TryResolve<IOnlinePlayerProfileUIController>();
  ASSERT_TRUE(controller);
  controller->ShowPlayerProfile("mines-bot-1");
  driver.Wait("OnlinePlayerProfileScene/OnlinePlayerProfileVisuals/window/Row/name");
  driver.Wait("\"Brannoc the Bold\"");
  EXPECT_TRUE(driver.Sees("\"MUTE\""));
  EXPECT_TRUE(driver.Sees("\"Not in a guild\""));
  EXPECT_FALSE(driver.Sees("\"TIME OUT\"")) << "only for a moderator";
  driver.Tap("\"MUTE\"");
  driver.Wait("\"UNMUTE\"");
  EXPECT_TRUE(Me().WasOnlinePlayerMuted("mines-bot-1"));
  TakePicture(driver, "online_player_profile");

  driver.Tap("closeButton");
  driver.Run(1);
  controller->ShowPlayerProfile(profiles.LocalArenaPlayer()->userId);
  driver.Wait("\"MUTE\"");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"UNMUTE\""));
  driver.Tap("\"MUTE\"");
  driver.Run(0.5);
  EXPECT_FALSE(Me().WasOnlinePlayerMuted(profiles.LocalArenaPlayer()->userId)) << "nobody mutes themselves";
}

// A live event's choice of hero: before the event the countdown is to its start; while it runs, the choice goes to
// the server under the event's cycle, and the event keeps the hero the server took.
TEST_F(ArenaSelectionTest, ALiveEventsHeroChoiceCountsToItsStartAndKeepsTheHeroTheServerTook) {
  std::optional<std::pair<std::string, int64_t>> sent;
  Server().Functions().Add("leagues-chooseHeroReward", [&](const server::FunctionCall& call) -> Json {
    sent.emplace(call.params.Text("cycle"), call.params.Integer("heroId"));
    return {{"heroId", call.params.Integer("heroId")}};
  });
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("KingdomScene");
  driver.Run(2);
  const auto kingdom = driver.GetEngine().Scenes().Find("KingdomScene");
  ASSERT_TRUE(kingdom);
  const auto dialog = kingdom->Root().GetInChildren<ChooseHeroRewardDialog>();
  ASSERT_TRUE(dialog);
  const auto data = SummoningFestival("festival-3", {100, 172}, 1);
  const auto event = MakeRef<LiveEvent>(data);

  dialog->Init(event);
  driver.Wait("\"Choose Hero\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"Summoning Festival\""));
  EXPECT_TRUE(driver.Sees("\"Starts in\""));
  dialog->Close();
  driver.Gone("\"Choose Hero\"");

  data->startTime = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now().AddDays(-1));
  dialog->Init(event);
  driver.Wait("\"Ends in\"");
  driver.Tap("chooseHero/window/Node/done");
  driver.Gone("\"Choose Hero\"");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->first, "festival-3");
  EXPECT_EQ(sent->second, 172) << "the last of the options starts chosen";
  EXPECT_EQ(event->ChosenHeroReward(), 172);
}

// More heroes than the dialog is wide: a card for each, in order, every one of them can be chosen, and the row opens
// at its left end however far it was scrolled before. A league's cards then come back with an arrow between each two,
// and the cards it does not need are hidden.
TEST_F(ArenaSelectionTest, AHeroChoiceOfMoreThanThreeHasACardForEachAndOpensAtTheRowsLeftEnd) {
  std::optional<int64_t> sent;
  Server().Functions().Add("leagues-chooseHeroReward", [&](const server::FunctionCall& call) -> Json {
    sent = call.params.Integer("heroId");
    return {{"heroId", *sent}};
  });
  OpenTournaments();
  const auto kingdom = driver.GetEngine().Scenes().Find("KingdomScene");
  ASSERT_TRUE(kingdom);
  const auto dialog = kingdom->Root().GetInChildren<ChooseHeroRewardDialog>();
  ASSERT_TRUE(dialog);
  const auto data = SummoningFestival("festival-5", {140, 141, 142, 100, 172}, -1);
  const auto event = MakeRef<LiveEvent>(data);
  const SceneObject& scroll = *dialog->Object().Find("cellsScroll");
  const Rect view = scroll.ScreenRect();
  // The cards and arrows on show, in the row's order.
  const auto shown = [&] {
    std::vector<std::string> row;
    for (const auto& child : scroll.Find("cells")->Children()) {
      if (!child->IsActive()) continue;
      const auto cell = child->Get<ChooseHeroRewardCell>();
      row.push_back(cell ? child->Find("name")->Get<Text>()->GetText() : "->");
    }
    return row;
  };
  const auto chosen = [&] {
    std::vector<std::string> on;
    for (const auto& cell : dialog->Object().GetAllInChildren<ChooseHeroRewardCell>())
      if (cell->toggle->IsOn()) on.push_back(cell->Object().Find("name")->Get<Text>()->GetText());
    return on;
  };
  const auto atLeftEnd = [&] {
    driver.Run(0.5);
    EXPECT_FLOAT_EQ(scroll.Get<engine::ScrollView>()->NormalizedPosition().x, 0);
    const Rect first = scroll.Find("cells")->Children().front()->ScreenRect();
    EXPECT_GE(first.min.x, view.min.x);
    EXPECT_LE(first.max.x, view.max.x);
  };

  dialog->Init(event);
  driver.Wait("\"Choose Hero\"");
  EXPECT_THAT(shown(), testing::ElementsAre("Russet", "Thistle", "Oakheart", "Hawthorn", "Button"));
  EXPECT_THAT(chosen(), testing::ElementsAre("Button")) << "the last starts chosen";
  atLeftEnd();
  TakePicture(driver, "choose_hero_of_five");
  for (const char* name : {"Russet", "Thistle", "Oakheart"}) {
    driver.Tap(std::string("\"") + name + "\"");
    EXPECT_THAT(chosen(), testing::ElementsAre(name));
  }
  driver.Drag("chooseHero/window/cellsScroll", {-700, 0});
  driver.Run(1);
  for (const char* name : {"Hawthorn", "Button", "Hawthorn"}) {
    Rect card;
    for (const auto& cell : dialog->Object().GetAllInChildren<ChooseHeroRewardCell>())
      if (cell->Object().Find("name")->Get<Text>()->GetText() == name) card = cell->Object().ScreenRect();
    EXPECT_TRUE(view.Contains(card.Center())) << name << " is scrolled into view";
    driver.Tap(std::string("\"") + name + "\"");
    EXPECT_THAT(chosen(), testing::ElementsAre(name));
  }
  driver.Tap("chooseHero/window/Node/done");
  driver.Gone("\"Choose Hero\"");
  EXPECT_EQ(sent, 100);

  dialog->Init(event);
  driver.Wait("\"Choose Hero\"");
  atLeftEnd();
  dialog->Close();
  driver.Gone("\"Choose Hero\"");

  const Ref<ArenaLeague> forest = GetContainer().Resolve<ArenaManager>().GetLeague(ArenaTypes::ForestArena);
  ASSERT_EQ(forest->HeroRewardOptions().size(), 3u);
  dialog->Init(forest);
  driver.Wait("\"Choose Hero\"");
  EXPECT_THAT(shown(), testing::ElementsAre(testing::_, "->", testing::_, "->", testing::_));
  EXPECT_EQ(chosen().size(), 1u);
  dialog->Close();
}

}  // namespace
}  // namespace velmora
