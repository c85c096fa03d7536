/*
 * Plays the game's own client services against the server as it is installed on a device, reached
 * through the local transport. The fixture logs a player in first; a test then calls the typed
 * services, waits with Await for a task or with Settle for work that has none, and checks what
 * came back. Where heroes or power count, the save has to be uploaded first, since the server
 * weighs the player by it. The clock is set by hand to bring on the weeks and hours that events
 * and mines depend on. The last test uses a container of its own to start the server on a damaged
 * file.
 */
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "core/collections/list_functions.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/stages/campaign_stage_data_generator.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/campaigns/wire/random_area_data_dto.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/stage_data.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_events_backend_services.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/generation/overworld_map_generator.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/spawning/enemy_spawn_probabilities.h"
#include "game/player/player.h"
#include "game/rewards/generation/personalized_rewards_data.h"
#include "game/rewards/tables/i_reward_data_container.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "platform/cloud/cloud_storage.h"
#include "platform/cloud/i_remote_config_service.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "server/functions/held_heroes.h"
#include "server/game_server.h"
#include "server/install_server.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A player who has logged in to the server as it is shipped.
class RealClientTest : public TestGame {
 protected:
  // A fixture is constructed before its SetUp runs, so the server's bindings are in the container
  // by the time TestGame sets the game up.
  RealClientTest() { InstallServer(container); }

  // The order matters: signing in gives the user id, the session needs that id before its new game
  // makes the player, and the login takes that player.
  void SetUp() override {
    TestGame::SetUp();
    Loop().Await(Client().AuthenticateAnonymously());
    Get<FakeSession>().userId = Client().UserId();
    Get<FakeSession>().StartNewGame().AddCharacterToPlayer(MakeRef<Character>(/*baseId=*/1, /*level=*/3));
    Client().Login(LocalPlayer());
    // The login is not awaited; these frames carry it to its end. If the assertion after them
    // fails, the test's body does not run.
    Settle();
    ASSERT_TRUE(Client().IsLoggedIn());
  }

  IFirebaseManager& Client() { return Get<IFirebaseManager>(); }
  Ref<Player> LocalPlayer() { return Get<FakeSession>().LocalPlayer(); }
  // Runs a fixed number of frames for work with no task to await, such as events on their way. A
  // test that checks IsDone afterwards also checks that the work did not need longer.
  void Settle() { Loop().RunFrames(20); }

  // The save as the game uploads it, whose heroes the server weighs the player's power and party by.
  void UploadTheSave() {
    PlayerSaveData save;
    save.playerData = LocalPlayer()->DataRef();
    const StorageReference file{"UserSaveFiles/" + Client().UserId() + "/" +
                                std::string(FirebaseStorageManager::FILE_NAME_REGULAR)};
    // The JSON is packed in two layers, and the reader has to undo both in the reverse order. The
    // path lies in the signed-in player's own folder.
    Loop().Await(Get<CloudStorage>().Put(file, DataLoader::Zip(DataLoader::ZipBase64(ToJson(save)))));
  }

  // Empty on success.
  std::optional<ErrorData> FailureOf(const std::string& function) {
    // The callback writes to this local by reference, so the call must be awaited before the
    // function returns. No success callback is given: an empty result stands for success.
    std::optional<ErrorData> failure;
    Loop().Await(Get<IBackendServices>().ExecuteRemoteFunctionWithData(
        function, {}, nullptr, [&](const ErrorData& error) { failure = error; }));
    return failure;
  }
};

TEST_F(RealClientTest, TheRecordAndThePartyComeBackAsTheyWereSaved) {
  LocalPlayer()->SetName("Annabel");
  UploadTheSave();
  // Made after the new name is set, so the copy that is sent and later compared carries it.
  const auto saved = MakeRef<ArenaExtendedPlayer>(LocalPlayer());
  EXPECT_FALSE(Loop().Await(Client().SaveCurrentPlayer(saved))) << "the server took the record";
  Settle();
  // Two empty lists would also be equal, so the comparison of the characters below needs at least
  // one hero.
  ASSERT_FALSE(saved->characters.empty());

  const Ref<ArenaExtendedPlayer> read = Loop().Await(Client().GetCurrentPlayer());
  EXPECT_EQ(read->name, "Annabel");
  EXPECT_EQ(read->power, saved->power);
  EXPECT_GT(read->totalArmyPower, 0);
  // Compares what the heroes hold by way of their JSON, since those read back are other objects
  // than those saved.
  EXPECT_EQ(ToJson(read->characters), ToJson(saved->characters));
  EXPECT_TRUE(Loop().Await(Client().GetPlayerById(read->userId))->IsLoaded());

  std::vector<std::optional<bool>> found;
  // "Anna" is the beginning of the saved "Annabel". A name counts as taken only when it is the
  // same in full.
  for (const char* name : {"Annabel", "Anna"}) found.push_back(Loop().Await(Client().DoesNameExist(name)));
  EXPECT_THAT(found, ElementsAre(true, false));
}

// Before its first save reaches the server, the player is weighed as a new game.
TEST_F(RealClientTest, TheLoginEntersThePlayerOnThePowerBoard) {
  const ArenaScoreData own = Loop().Await(Client().GetStaticLeaderboard("power", 100)).personal;
  // With no save to weigh, the server takes the player's own figure but no more than a new game's
  // power. Were the client to count 500 and a new game 300, the board would show 300.
  EXPECT_EQ(own.score, std::min<int64_t>(LocalPlayer()->OnlineScores().at(0).score, server::NewGamePower()));
  EXPECT_EQ(own.rank, 1);
}

TEST_F(RealClientTest, AMessageArrivesUntilItIsCollected) {
  // Adds a function for this test that leaves an uncollected message for whoever calls it. Push
  // gives each message a new key, which the test later tells them apart by.
  Get<server::GameServer>().Functions().Add("post", [](const server::FunctionCall& call) {
    return call.tree.Push(server::TreePath("messages") / call.userId, {{"didCollect", false}});
  });
  std::vector<std::string> keys;
  Client().OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) { keys.push_back(message->key); });
  Client().StartListeningToUpdates();
  // Collects each message before the next is posted. In the second round the count must be 2: a
  // third key would mean that the collected message had been delivered again.
  for (size_t posted = 1; posted <= 2; ++posted) {
    FailureOf("post");
    ASSERT_EQ(keys.size(), posted);
    Client().SetMessageAsCollcted(keys.back());
  }
  EXPECT_NE(keys[0], keys[1]);
}

TEST_F(RealClientTest, TheShippedContentIsServedAndTheRestIsRefused) {
  EXPECT_EQ(Get<FakeSession>().saveDelaySeconds, 60);
  IRemoteConfigService& config = Get<IRemoteConfigService>();
  EXPECT_TRUE(config.GetBool("seasons_enabled"));
  EXPECT_TRUE(config.GetBool("enable_daily_calendar"));
  EXPECT_EQ(config.GetString("report_performance_settings"), "off");

  // Only success counts here. The name in the failure output tells which of the functions was
  // refused.
  for (const char* list : {"offers-offerInstance-get", "events-getEventsData", "summon-featured-getEvents"}) {
    EXPECT_FALSE(FailureOf(list)) << list;
  }
  EXPECT_TRUE(Loop().Await(Get<ISeasonBackendServices>().GetSeasonsBackendDtos()));
  const auto sales = Loop().Await(Client().GetLiveSales());
  // Stops the test here if there is no list, as the next line reads its first entry.
  ASSERT_TRUE(sales);
  EXPECT_TRUE(sales->at(0)->AvailableSale());

  // A typed call hands the refusal to its failure callback, for the screen to show.
  const BackendResult<bool> guildsRefusal = Loop().Await(Client().LeaveGuild());
  ASSERT_FALSE(guildsRefusal.IsOk());
  // The code is what the game can act on and the message is what the player reads; both have to
  // survive the way through the typed call.
  EXPECT_EQ(guildsRefusal.Error().code, ErrorCodes::Guilds::NotAMember);
  EXPECT_EQ(guildsRefusal.Error().message, "You are in no guild.");
}

TEST_F(RealClientTest, ASlowOrLostServerEndsACallWithAnError) {
  LocalTransport& transport = Get<LocalTransport>();
  // A delay of 5 is still waited out and one of 40 is not, so the client's limit lies between the
  // two.
  transport.SetDelay(5);
  EXPECT_FALSE(FailureOf("users-getServerTime"));
  transport.SetDelay(40);
  EXPECT_THAT(FailureOf("users-getServerTime").value().message, HasSubstr("in time"));
  transport.SetOnline(false);
  // Lets the client notice that the connection is gone. The call then fails with the message for a
  // lost connection and not the one for a late answer.
  Settle();
  EXPECT_EQ(FailureOf("users-getServerTime").value().message, "Connection issue, please try again later");
}

TEST_F(RealClientTest, AnArenaBattleAgainstTheShippedBotsIsFoughtOnceAndKeptInTheLogs) {
  IDedOvoStatsService& stats = Get<IDedOvoStatsService>();
  Loop().Await(stats.UpdateStatsFromBackend());
  Settle();
  EXPECT_TRUE(stats.IsCycleInProgress());
  EXPECT_EQ(stats.Tiers().size(), 10u);
  EXPECT_EQ(stats.Score(), 0);
  // The test has set no defence party itself, so the player has one without asking.
  EXPECT_TRUE(LocalPlayer()->Data().dedOvoProgressData->isDefensePartySet);

  IDedOvoBackendServices& arena = Get<IDedOvoBackendServices>();
  // The server takes the player's party from the save, so the upload comes before any opponents
  // are drawn.
  UploadTheSave();
  const auto cards = Loop().Await(arena.GeneratePotentialBattles());
  ASSERT_TRUE(cards.IsOk());
  ASSERT_FALSE(cards.Value().empty());
  const BattleCardModel card = cards.Value().front();
  EXPECT_FALSE(card.isDefensePartyEmpty);
  // Asking for the battles again returns the cards already drawn. If it drew new ones, the id used
  // below might no longer stand for the card that the player chose.
  EXPECT_EQ(Loop().Await(arena.GetPotentialBattles()).Value(), cards.Value());

  const auto started = Loop().Await(arena.StartBattle(card.potentialBattleId, LocalPlayer()->AllCharacters()));
  ASSERT_TRUE(started.IsOk());
  const int64_t logId = started.Value().battleLogId;
  // A win comes with the battle's record, which the server fights again; a loss is taken as it is said.
  EXPECT_EQ(Loop().Await(arena.EndBattle(logId, BattleResult::Win, nullptr, 0)).Error().code,
            ErrorCodes::General::PermissionDenied);
  // The refused win must not have closed the battle, or this loss would be turned away too. It is
  // this call that closes it, which is why the same one again is refused.
  EXPECT_TRUE(Loop().Await(arena.EndBattle(logId, BattleResult::Lose, nullptr, 0)).Value());
  EXPECT_EQ(Loop().Await(arena.EndBattle(logId, BattleResult::Lose, nullptr, 0)).Error().code,
            ErrorCodes::General::PermissionDenied);
  // Clears the logged errors that the refused calls may have left.
  TakeErrors();
  EXPECT_EQ(Loop().Await(arena.GetPlayerScore()).Value(), 0);

  const auto logs = Loop().Await(arena.GetBattleLogs());
  ASSERT_TRUE(logs.IsOk());
  // Three attempts to end the battle leave one log, and it holds the loss that was accepted.
  ASSERT_EQ(logs.Value().size(), 1u);
  EXPECT_EQ(logs.Value()[0].id, logId);
  EXPECT_EQ(logs.Value()[0].originBattle.battleResult, BattleResult::Lose);
  EXPECT_TRUE(logs.Value()[0].originBattle.isAttack);
}

TEST_F(RealClientTest, TheGameJoinsAShippedLeagueTakesAFreeStructureGuardsItAndCollectsWhatItMade) {
  const BackendResult<Ref<ArenaLeagueData>> joined = Loop().Await(Client().JoinLeague(ArenaTypes::GoldenVale));
  ASSERT_TRUE(joined.IsOk()) << joined.Error().message;
  const Ref<ArenaLeagueData> membership = joined.Value();
  ASSERT_TRUE(membership);
  EXPECT_EQ(membership->user, Client().UserId());
  ASSERT_TRUE(membership->cycle);
  EXPECT_EQ(membership->cycle->displayName, "Golden Vale");
  // The calls that follow take a league and not the membership, so it is put together here from
  // the server's answer and the local player.
  const auto league = MakeRef<ArenaLeague>(membership, LocalPlayer());
  EXPECT_TRUE(Loop().Await(Client().ValidateLeague(*league)).IsOk());

  // The bots hold the first half of the structures; the next is free.
  const OverworldLocation free("10,6:7");
  ArenaExtendedPlayer me(Client().UserId());
  // A free structure has no defender, so the match is made against a player with the id that
  // stands for no user.
  ArenaExtendedPlayer nobody(ArenaPlayer::NO_USER_ID);
  // The task is started but not awaited: after the frames it must be done, so a call that hangs
  // fails the assertion and does not hold up the test.
  const Task<bool> taken = Client().AddMinesMatch(*league, MakeRef<ArenaMatch>(me, nobody, true), free, std::nullopt);
  Settle();
  ASSERT_TRUE(taken.IsDone());
  EXPECT_TRUE(taken.Get());
  // The structure has to be the player's before heroes can be left to guard it.
  const Task<OnlineTile> saved =
      Client().SaveCharactersToOnlineTile(league, free, {CharacterDTO(*LocalPlayer()->AllCharacters().front())});
  Settle();
  ASSERT_TRUE(saved.IsDone());
  // The tile as the server stored it names the player, so the guard is kept under the right owner.
  EXPECT_THAT(saved.Get().tileJson, HasSubstr(Client().UserId()));

  // Gives the structure two hours to make something; the amount collected is checked only to be
  // above zero.
  clock.Set(clock.Now() + TimeSpan::FromHours(2));
  const Task<BackendResult<int32_t>> collecting = Client().NotifyCollectedMine(*league, free);
  Settle();
  ASSERT_TRUE(collecting.IsDone());
  const BackendResult<int32_t> collected = collecting.Get();
  ASSERT_TRUE(collected.IsOk()) << collected.Error().message;
  EXPECT_GT(collected.Value(), 0);
}

// The Clash of Banners pays each member of a guild at the top of its board the orbs of their own strongest hero who
// can still grow and whom the summoning festival, listed before it, did not choose: the hero that the event's tiers
// showed them while it ran, though a stronger one came since.
TEST_F(RealClientTest, AGuildAtTheTopOfTheBannersIsPaidTheOrbsThatItsTiersShowedEachMember) {
  // A Thursday, when the banners have flown since Monday.
  clock.Set(DateTime(2027, 1, 14, 13));
  GuildItemData guild;
  guild.displayName = "Wolves";
  guild.banner.color = "FF0000FF";
  // The event ranks guilds, so the player needs one. Being newly founded, it has this player as
  // its only member.
  ASSERT_TRUE(Loop().Await(Client().CreateGuild(guild)).IsOk());
  // The events listed at the login chose among the first hero alone; those choices are forgotten.
  LocalPlayer()->Data().personalizedRewardsData = MakeRef<PersonalizedRewardsData>();
  // Both are at level 20, well above the first hero's 3, so the festival and the banners have one
  // each to choose.
  const std::vector<Ref<Character>> strong = {MakeRef<Character>(/*baseId=*/4, /*level=*/20),
                                              MakeRef<Character>(/*baseId=*/2, /*level=*/20)};
  for (const Ref<Character>& hero : strong) LocalPlayer()->AddCharacterToPlayer(hero);

  auto& events = Get<ILiveEventsBackendServices>();
  const auto listed = Loop().Await(events.GetEventsData());
  ASSERT_TRUE(listed.IsOk()) << listed.Error().message;
  // Finds an event by the beginning of its id, as the rest of the id differs from one event to
  // another. Nothing found gives an empty reference, which is asserted against below.
  const auto listedAs = [&](std::string_view id) {
    return Find(listed.Value(), [&](const Ref<LiveEventData>& event) { return event->id.starts_with(id); });
  };
  // Gives the hero id of the first orbs in a list, or 0 when there are none. No hero here has the
  // id 0, so a missing reward cannot pass for a choice.
  const auto orbsIn = [](const std::vector<ArenaReward>& rewards) {
    const ArenaReward* orbs =
        FindPointer(rewards, [](const ArenaReward& reward) { return reward.rewardType == RewardType::evoItem; });
    return orbs ? orbs->itemId : 0;
  };
  const Ref<LiveEventData> festival = listedAs("summoning-");
  const Ref<LiveEventData> banners = listedAs("banners-");
  ASSERT_TRUE(festival && banners);
  const int32_t festivals = orbsIn(festival->personalRewards);
  ASSERT_THAT(festivals, testing::AnyOf(4, 2));
  // Either hero may be the festival's, and the banners must have the other. If the festival took
  // 4, this is 4 + 2 - 4 = 2; if it took 2, it is 4.
  const int32_t expected = 4 + 2 - festivals;
  ASSERT_EQ(banners->rewardTiers.size(), 3u);
  EXPECT_EQ(orbsIn(banners->rewardTiers[0].rewards), expected);
  EXPECT_EQ(orbsIn(banners->rewardTiers[1].rewards), expected);

  LiveEventActivityData won;
  won.eventId = banners->id;
  // The points count for a group of the event, so the report has to carry the group id that came
  // with the listing.
  won.groupId = banners->groupId;
  won.scoreToAdd = 12;
  ASSERT_TRUE(Loop().Await(events.ReportEventActivity(won)).IsOk());
  // At level 40 this is now the strongest hero. If the choice were made anew when the prize is
  // paid, it would fall on 3 and the last checks would fail.
  LocalPlayer()->AddCharacterToPlayer(MakeRef<Character>(/*baseId=*/3, /*level=*/40));

  std::vector<Ref<ArenaMessage>> received;
  // Subscribes before the listening starts, so that no message can arrive unheard.
  Client().OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) { received.push_back(message); });
  Client().StartListeningToUpdates();
  // The Monday after, when the week of the banners is over.
  clock.Set(DateTime(2027, 1, 18, 13));
  // The answer to this call does not matter. It is a request that reaches the server after the
  // event's end, and the payment is looked for once it has gone through.
  FailureOf("sales-getSalesData");
  Settle();
  // Other messages may have come as well, so the payment is picked out by the event it belongs to.
  const auto paid = Find(received, [&](const Ref<ArenaMessage>& message) { return message->cycle == banners->id; });
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->score.rank, 1);
  ASSERT_EQ(paid->rewards.size(), 2u);
  EXPECT_EQ(paid->rewards[1]->rewardType, RewardType::evoItem);
  // The orbs are for the hero that the tiers showed before the event ended, not for the stronger
  // one added since.
  EXPECT_EQ(paid->rewards[1]->itemId, expected);
  EXPECT_EQ(paid->rewards[1]->amount, 10);
}

TEST_F(RealClientTest, AShippedGuildCampaignOpensAsAnAreaWhoseTilesAreStagesToPlay) {
  // A Monday evening. The week that the listing calls current depends on this date.
  clock.Set(DateTime(2027, 1, 11, 21));
  GuildItemData guild;
  guild.displayName = "Wolves";
  guild.banner.color = "FF0000FF";
  const BackendResult<bool> founded = Loop().Await(Client().CreateGuild(guild));
  ASSERT_TRUE(founded.IsOk()) << founded.Error().message;

  auto& campaigns = Get<IGuildCampaignsFirebaseManager>();
  const auto listing = Loop().Await(campaigns.GetPresentableCampaigns());
  ASSERT_TRUE(listing.IsOk()) << listing.Error().message;
  const std::vector<GuildCampaignPresentableDto>& listed = listing.Value();
  // Last week's round, which the guild never began, this week's, and one still to come.
  const int64_t now = ToTimestamp(clock.Now());
  // The rounds come in the order of time, so the checks by index read as past, present and future.
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_LT(listed[0].endTime, now);
  EXPECT_FALSE(listed[0].startedForGuild);
  EXPECT_EQ(listed[1].shortTitle, "The Haunted Woods");
  EXPECT_LE(listed[1].startTime, now);
  EXPECT_GT(listed[1].endTime, now);
  EXPECT_GT(listed[2].startTime, now);

  PlayerDetachedRandomAreasManager& areas = LocalPlayer()->DetachedRandomAreasManager();
  const auto area = Loop().Await(areas.GetOrLoadRandomArea({DetachedRandomAreaType::GuildCampaign, listed[1].id}));
  // Loading gives the area's data; the live area is then looked up by its base map id. Loading
  // comes first, as it is what puts the area among those that can be found.
  const Ref<RandomArea> live = areas.FindArea(area->areaData->baseMapId);
  ASSERT_TRUE(live);
  const Ref<Campaign> campaign = live->GetCampaign();
  ASSERT_TRUE(campaign && campaign->IsGuildCampaign());
  // The campaign's map names its starting hex, and at first that is one the player may enter.
  const Ref<CampaignMapHexData> start = campaign->GetHex(campaign->HexMap()->start);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->state, CampaignHexState::Available);
  EXPECT_EQ(start->StageReward()->amount, 400);

  // The map is generated for the level of the chosen hex, and the same generator then serves the
  // stage, so the two agree.
  OverworldMapGenerator generator(live, start->level);
  const Ref<OverworldMap> map = generator.GenerateMap();
  ASSERT_TRUE(map);
  const Ref<StageData> stage =
      CampaignStageDataGenerator(generator, *map, *LocalPlayer(), Get<IRewardDataContainer>()).Generate(start);
  ASSERT_TRUE(stage);
  EXPECT_FALSE(stage->stageStates.empty());
  // The foes are drawn from every one of the level's enemies, whatever map levels each is listed for.
  const auto drawnFrom = [](const SingleEnemyProbability& odds) {
    return std::tuple(odds.characterId, odds.spawnWeight, odds.maxInParty);
  };
  // The order is checked as well as the content. The weights are 5, 3, 3 and 2, which makes 13, so
  // character 310 has the largest share with 5 of them.
  EXPECT_THAT(Select(stage->spawnProbabilities->enemyProbabilities, drawnFrom),
              ElementsAre(std::tuple(310, 5, 0), std::tuple(311, 3, 2), std::tuple(50, 3, 2), std::tuple(312, 2, 1)));

  // The level's odds by strength come with its definition, as the server keeps them.
  const auto reading = Loop().Await(campaigns.GetCampaignDefinition(listed[1].id));
  ASSERT_TRUE(reading.IsOk()) << reading.Error().message;
  const std::optional<RandomAreaDataDTO> definition = reading.Value();
  ASSERT_TRUE(definition->Campaign());
  const auto& bands = definition->Campaign()->campaignEnemySpawnProbabilities;
  // A single band covers the level, from level 9 to level 17 of rank 1, and its odds are the same
  // four that the generated stage used.
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(std::tuple(bands[0].startRange.rank, bands[0].startRange.level), std::tuple(1, 9));
  EXPECT_EQ(std::tuple(bands[0].endRange.rank, bands[0].endRange.level), std::tuple(1, 17));
  EXPECT_THAT(Select(bands[0].campaignSpawnProbabilities, drawnFrom),
              ElementsAre(std::tuple(310, 5, 0), std::tuple(311, 3, 2), std::tuple(50, 3, 2), std::tuple(312, 2, 1)));
}

using InstallServerTest = TestGame;

TEST_F(InstallServerTest, ADamagedFileIsKeptAndTheGameIsOffline) {
  const std::string rubbish(4096, 'x');
  // Has to be written before the server is installed. Four thousand bytes of "x" lack the header
  // that a SQLite file begins with, so it cannot be opened as a database.
  Files::WriteAtomically(Folders::Data() / "server.db", rubbish).OrThrow();
  // A container of its own, so that a binding can come only from the installation under test.
  Container device;
  InstallServer(device);
  // A failed start leaves the endpoint unbound and logs one error; it does not throw, so the game
  // can go on without a server.
  EXPECT_FALSE(device.HasBinding<ICloudEndpoint>());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not start")));
  // The file is the same byte for byte: a start that fails must not put a new database over what
  // may be a player's only copy.
  EXPECT_EQ(*Files::Read(Folders::Data() / "server.db"), rubbish);
}

}  // namespace
}  // namespace velmora
