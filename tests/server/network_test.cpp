/*
 * Runs whole games against a real server program over the network and checks what each player gets
 * to see of the others. Game wraps one client with its own runtime and container: a test starts
 * work on it with Do and waits for the outcome with Until, which runs the frames of the games in
 * one shared list, so both sides of an exchange make progress on one thread. CampaignWatch builds
 * on Game to follow a guild campaign's map. Some tests stop or kill the server and start it again
 * on the same folder and port to see what was kept; others run the program to its end and check
 * its exit code and text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/di/container.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/backend/storage/i_firebase_storage_manager.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/heroes/character_data.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/heroes/character.h"
#include "game/install_game.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/energy/energy_usage_log.h"
#include "game/player/player.h"
#include "game/save/file/save_files.h"
#include "game/save/places/detached_random_area.h"
#include "game/social/chat/chat_channel.h"
#include "game/social/chat/chat_message.h"
#include "platform/cloud/install_cloud.h"
#include "platform/cloud/transport/i_cloud_transport.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "server/network/server_folder_lock.h"
#include "server/server_process.h"
#include "support/fakes/fake_services.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// A whole game with a data folder and frames of its own, that plays on a server over the network. The frames of every
// game run while one waits.
struct Game {
  // Pointers that are not owned: the constructor adds the game's runtime and the destructor erases
  // it, so a game ended with reset() takes no part in later waits.
  static inline std::vector<Runtime*> running;

  // Lists the runtime first, because the wait at the end runs only the runtimes in the list. The
  // person is the account to sign in with: the same text on the same server folder gives the same
  // user id again, which the guild test relies on after its restart.
  Game(const std::string& server, const char* person) {
    running.push_back(&runtime);
    const auto entered = runtime.Enter();
    // Settings::Set takes no game as an argument, so the runtime entered above is what ties these
    // values to this game. They are written before the container starts, so the services find the
    // server's address and the account in place.
    Settings::Set(SERVER_SETTING, server);
    Settings::Set("cloudStorageUrl", "files://bucket");
    Settings::Set("account.social", person);
    InstallGame(container, TestGame::ContentDir());
    InstallFakeServices(container);
    FakeSession::Install(container);
    container.Start();
    // The first connection is still being made: what the game sends meanwhile waits for it.
    container.Resolve<GameFacebookAuthProvider>().SignIn(nullptr);
    // Sign-in is answered over the network, so the constructor holds the test here until there is
    // a user id. Tests can then read UserId() right after making a Game.
    Until([&] { return !Client().UserId().empty(); });
  }

  // Undoes the constructor in an order that matters: out of the list, so that no other game's wait
  // runs this one any more; then the loop is emptied, so that nothing still queued runs against
  // services that Dispose has ended.
  ~Game() {
    std::erase(running, &runtime);
    const auto entered = runtime.Enter();
    runtime.Loop().Clear();
    container.Dispose();
  }

  IFirebaseManager& Client() { return container.Resolve<IFirebaseManager>(); }
  ICloudTransport& Transport() { return container.Resolve<ICloudTransport>(); }

  // Enters this game's runtime for the whole wait, though the condition may look at any game.
  // ASSERT_TRUE leaves only this function: when the condition does not come true the test is
  // marked as failed, but the caller goes on with its next statement. The second argument names
  // the wait in that failure.
  void Until(const std::function<bool()>& condition, const char* what = "the condition") {
    const auto entered = runtime.Enter();
    ASSERT_TRUE(RunUntilInRealTime(running, condition)) << what << " did not come true";
  }

  // Calls the action before returning, so it may capture the caller's locals by reference.
  // Callbacks that it leaves behind run later, during some Until, and whatever they capture has to
  // live that long.
  void Do(const std::function<void(IFirebaseManager&)>& action) {
    const auto entered = runtime.Enter();
    action(Client());
  }

  // Signs in a new game's player, as the arena does when it starts.
  Player& Login() {
    // Set by the lambda below, which Do has run by the time of the return. Calling Login again
    // keeps what is there: a game is started only without a local player, and a character is added
    // only to an empty party, so the party returned has at least one member.
    Player* player = nullptr;
    Do([&](IFirebaseManager& client) {
      FakeSession& session = container.Resolve<FakeSession>();
      if (!session.LocalPlayer()) session.StartNewGame();
      if (session.LocalPlayer()->Party().empty()) session.LocalPlayer()->AddCharacterToPlayer(MakeRef<Character>(1, 3));
      client.Login(session.LocalPlayer());
      player = session.LocalPlayer().Get();
    });
    return *player;
  }

  // Calls the arena's backend and waits for the answer.
  template <class T>
  T Arena(const std::function<Task<T>(IDedOvoBackendServices&)>& call) {
    // The task is kept here and not in the lambda, because its answer comes some frames after Do
    // has returned. Callers write T out, since it cannot be deduced from a lambda passed as a
    // std::function.
    Task<T> task;
    Do([&](IFirebaseManager&) { task = call(container.Resolve<IDedOvoBackendServices>()); });
    Until([&] { return task.IsDone(); }, "the arena's answer");
    const auto entered = runtime.Enter();
    return task.Get();
  }

  std::optional<std::string> DownloadSave() {
    std::optional<std::string> text;
    // An answer may hold no save at all, so an empty text does not tell whether the answer has
    // come; this flag does.
    bool done = false;
    Do([&](IFirebaseManager& client) {
      client.StorageManager().GetSaveDataFromCloud([&](const auto& downloaded) {
        text = downloaded;
        done = true;
      });
    });
    Until([&] { return done; }, "the download");
    return text;
  }

  // Declared before the container and so destroyed after it, as members go in reverse order: the
  // services still have their runtime while the container goes.
  Runtime runtime;
  Container container;
};

TEST(NetworkTest, TwoGamesShareTheServerProgramAndKeepWhatItCommittedThroughAKill) {
  const std::filesystem::path folder = Folders::Data() / "server";
  // Held by pointer so that a second process can take its place while both games stay alive. Port
  // 0 lets the system choose a free port, and Address() and Port() tell which one it was.
  auto server = std::make_unique<ServerProcess>(folder, 0);
  Game ann(server->Address(), "ann-secret-proof");
  Game bob(server->Address(), "bob-secret-proof");
  EXPECT_NE(ann.Client().UserId(), bob.Client().UserId());
  const std::string annId = ann.Client().UserId();

  // Becomes true only on success, so a refused upload fails the wait below just as a missing
  // answer does.
  bool uploaded = false;
  ann.Do([&](IFirebaseManager& client) {
    client.StorageManager().UploadSaveFile(DataLoader::Zip("ann's save"), FileMetadata{{"actions", "1"}}, true,
                                           [&](bool success) { uploaded = success; });
  });
  ann.Until([&] { return uploaded; }, "the upload");

  std::string heardName;
  bob.Do([&](IFirebaseManager& client) {
    // The handler picks ann out by her id, since the event is not tied to one player. It stays for
    // the rest of the test and hears the second rename too, after the restart, with no new call to
    // ListenToPlayerChanges.
    client.OnArenaPlayerUpdated.Add([&](const Ref<ArenaPlayer>& player) {
      if (player->Id() == annId) heardName = player->name;
    });
    client.ListenToPlayerChanges(annId);
  });
  bob.Until([&] { return bob.Client().IsDBReady(); });
  // Saves a new record with just the id and the name filled in. It is used before and after the
  // restart: the second time the local player is already there, so no new game is started, but the
  // login is sent again.
  const auto rename = [&](const char* name) {
    ann.Do([&](IFirebaseManager& client) {
      FakeSession& session = ann.container.Resolve<FakeSession>();
      if (!session.LocalPlayer()) session.StartNewGame();
      client.Login(session.LocalPlayer());
      const auto record = MakeRef<ArenaExtendedPlayer>(annId);
      record->name = name;
      client.SaveCurrentPlayer(record);
    });
  };
  // Stored before the rename, whose save is the one read back below: rename itself puts no token
  // on the record, yet the saved record is expected to have it.
  ann.Do([](IFirebaseManager&) { Preferences::SetString(SignInPreferences::DEVICE_TOKEN_KEY, "ann's push token"); });
  rename("Annabel");
  bob.Until([&] { return heardName == "Annabel"; }, "bob hearing ann's new name");

  // What is ann's alone stays hers over the network too.
  const auto readRecord = [&](Game& reader) {
    // Empty until Do has started the read. The wait also asks for a record that is not null, so a
    // read that finds nobody fails here instead of at the pointer's use in the checks.
    std::optional<Task<Ref<ArenaPlayer>>> reading;
    reader.Do([&](IFirebaseManager& client) { reading = client.GetPlayerById(annId); });
    reader.Until([&] { return reading && reading->IsDone() && reading->Get(); }, "the record");
    return reading->Get();
  };
  EXPECT_EQ(readRecord(ann)->pushToken, "ann's push token");
  // Bob's read succeeds with the token left blank; the name checked next shows that the rest of
  // the record did reach him.
  EXPECT_EQ(readRecord(bob)->pushToken, "");
  EXPECT_EQ(readRecord(bob)->name, "Annabel");
  // Two levels: the outer optional tells whether an answer has come, the inner one whether it held
  // a save. A refusal sets the outer and leaves the inner empty, which is what the check expects.
  std::optional<std::optional<std::string>> stolen;
  bob.Do([&](IFirebaseManager& client) {
    client.StorageManager().GetSaveDataFromCloud(annId, [&](const auto& downloaded) { stolen = downloaded; });
  });
  bob.Until([&] { return stolen.has_value(); }, "bob's attempt on ann's save");
  EXPECT_EQ(*stolen, std::nullopt);

  // Killed: nothing that was answered may be lost, and the games come back by themselves.
  const uint16_t port = server->Port();
  // Stop gives 128 plus the signal's number for a process ended by a signal, as shells do: SIGKILL
  // is 9, so 137. A process cannot catch SIGKILL, so the server gets no chance to write anything
  // on its way out, and what is found later was stored before.
  EXPECT_EQ(server->Stop(SIGKILL), 128 + SIGKILL);
  // Without this wait, the one for a reconnection could pass at once on the old connection, before
  // ann's side had noticed that it was dead.
  ann.Until([&] { return !ann.Transport().IsConnected(); }, "ann noticing the loss");
  // The new process is started before the old object is destroyed, because the right side is
  // evaluated first. That works only because Stop has already ended the old one, which frees the
  // folder and the port. The port is the same as before since the games keep the address they were
  // made with.
  server = std::make_unique<ServerProcess>(folder, port);
  // The game hears of the connection a moment after its transport has it back, and transfers files only then.
  for (Game* game : {&ann, &bob}) {
    game->Until(
        [&] {
          return game->Transport().IsConnected() &&
                 game->container.Resolve<IInternetConnectionManager>().IsConnectedToInternet();
        },
        "a reconnection");
  }

  // Bob has uploaded nothing, so an empty answer is the right one for him.
  EXPECT_EQ(bob.DownloadSave(), std::nullopt) << "bob reads only his own save";
  EXPECT_EQ(ann.DownloadSave(), "ann's save");
  EXPECT_EQ(ann.Client().UserId(), annId);
  rename("Annabel Lee");
  bob.Until([&] { return heardName == "Annabel Lee"; }, "bob's listener coming back");

  EXPECT_EQ(server->Stop(SIGTERM), 0);
  EXPECT_THAT(server->Printed(), HasSubstr("Stopping"));
}

// One game sets its defence; the other finds it among its opponents and attacks it twice, and both scores move by
// what the cards offered each side, as each side's log shows them.
TEST(NetworkTest, TwoGamesMeetInTheArenaOneDefendingAndTheOtherAttacking) {
  ServerProcess server(Folders::Data() / "arena-server", 0);
  Game ann(server.Address(), "ann-arena-proof");
  Game bob(server.Address(), "bob-arena-proof");
  // Copies of the lists, which share their characters with the players. They serve later as the
  // defence to set and as the party to attack with.
  const std::vector<Ref<Character>> defenders = ann.Login().Party();
  const std::vector<Ref<Character>> attackers = bob.Login().Party();
  ASSERT_FALSE(defenders.empty());
  // Has to come before bob asks for his battles, since his first card is expected to show this
  // party.
  EXPECT_TRUE(ann.Arena<BackendResult<bool>>([&](auto& arena) { return arena.SetDefenseParty(defenders); }).Value());

  // Asks the server on each call, so a score read after a battle is not one remembered from before
  // it.
  const auto score = [](Game& game) {
    return game.Arena<BackendResult<int32_t>>([](auto& arena) { return arena.GetPlayerScore(); }).Value();
  };
  // Bob's new list, whose first card is Ann's defence: players come before the bots.
  const auto annsCard = [&] {
    // Generates a new list on each call, so the second attack starts from a card of its own and
    // not from the one already used.
    const auto cards = bob.Arena<BackendResult<std::vector<BattleCardModel>>>(
        [](auto& arena) { return arena.GeneratePotentialBattles(); });
    EXPECT_TRUE(cards.IsOk());
    return cards.Value().at(0);
  };
  // A win without the battle's record, which the server would fight again, is refused and changes nothing.
  const auto attack = [&](const BattleCardModel& card, BattleResult result) {
    // StartBattle names the battle by the id of its log, and EndBattle needs that id. The lambda
    // returns nothing, as ASSERT_TRUE demands, and a failed assertion leaves only the lambda, not
    // the test.
    const auto started = bob.Arena<BackendResult<IDedOvoBackendServices::StartBattleResult>>(
        [&](auto& arena) { return arena.StartBattle(card.potentialBattleId, attackers); });
    ASSERT_TRUE(started.IsOk());
    const auto ended = bob.Arena<BackendResult<bool>>(
        [&](auto& arena) { return arena.EndBattle(started.Value().battleLogId, result, nullptr, 0); });
    // Returns before Value() is read, as a refused result holds an error instead. The battle stays
    // open after the refusal, and the second attack depends on that.
    if (result == BattleResult::Win) {
      ASSERT_FALSE(ended.IsOk());
      EXPECT_EQ(ended.Error().code, ErrorCodes::General::PermissionDenied);
      return;
    }
    ASSERT_TRUE(ended.IsOk());
    EXPECT_TRUE(ended.Value());
  };

  const BattleCardModel first = annsCard();
  // The card is matched with ann in three ways: the size of the party, the base id of its first
  // character and the player's id.
  ASSERT_EQ(first.party.size(), defenders.size());
  EXPECT_EQ(first.party.front()->Data()->baseId, defenders.front()->Data()->baseId);
  EXPECT_EQ(first.playerId, ann.Client().UserId());
  int32_t annScore = score(ann);
  int32_t bobScore = score(bob);
  attack(first, BattleResult::Win);
  EXPECT_EQ(score(bob), bobScore);
  EXPECT_EQ(score(ann), annScore);

  // The battle left unfinished is lost once its attacker starts another.
  const BattleCardModel second = annsCard();
  attack(second, BattleResult::Lose);
  EXPECT_EQ(score(bob), 0);
  const auto annsLogs =
      ann.Arena<BackendResult<std::vector<BattleLogModel>>>([](auto& arena) { return arena.GetBattleLogs(); });
  // Two logs for two attacks: the first battle counts as lost once bob starts the second, and the
  // second is reported as lost.
  ASSERT_EQ(annsLogs.Value().size(), 2u);
  int32_t annWon = 0;
  for (const BattleLogModel& log : annsLogs.Value()) {
    // Ann's logs tell each battle from her side, so what bob lost is a win here.
    EXPECT_EQ(log.originBattle.battleResult, BattleResult::Win);
    EXPECT_GT(log.originBattle.attackStats.winScoreDelta, 0);
    // The amounts are taken from the logs and not fixed in the test. With deltas of 12 and 9, for
    // example, ann's score has to be 21 above annScore.
    annWon += log.originBattle.attackStats.winScoreDelta;
  }
  EXPECT_EQ(score(ann), annScore + annWon);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(NetworkTest, ASecondServerOnTheSameFolderRefusesToStartAndSaysWhy) {
  const std::filesystem::path folder = Folders::Data() / "server";
  ServerProcess first(folder, 0);
  // RunToEnd waits for the program to exit and gives its exit code and its text. Port 0 rules out
  // a clash of ports, so only the folder can stop this one.
  const auto [code, printed] = ServerProcess::RunToEnd({"--data-dir", folder.string(), "--port", "0"});
  EXPECT_EQ(code, 1);
  EXPECT_THAT(printed, HasSubstr("another server"));
  EXPECT_THAT(printed, HasSubstr(folder.string()));
  // Nor does one that would serve its SQLite file on several workers, which is a command line it cannot serve.
  const auto [many, said] = ServerProcess::RunToEnd({"--data-dir", folder.string(), "--workers", "2"});
  // The first server still holds the folder, which would give 1 as above. Getting 2 shows that the
  // options are judged before the folder is claimed.
  EXPECT_EQ(many, 2);
  EXPECT_THAT(said, HasSubstr("a SQLite file is served by one"));
  // The first one goes on serving.
  EXPECT_EQ(first.Stop(SIGTERM), 0);
}

TEST(NetworkTest, AServerThatCannotListenSaysWhereAndWhatToDo) {
  ServerProcess first(Folders::Data() / "server", 0);
  const std::string port = std::to_string(first.Port());
  // A folder of its own, so that the folder's lock is not what stops this server; the port is the
  // one the first server is listening on.
  const auto [taken, printed] =
      ServerProcess::RunToEnd({"--data-dir", (Folders::Data() / "second").string(), "--port", port});
  EXPECT_EQ(taken, 1);
  EXPECT_THAT(printed, HasSubstr("cannot listen on 127.0.0.1 port " + port + " (bind: Address already in use)"));
  EXPECT_THAT(printed, HasSubstr("give another --port"));
  // An address that is no address is refused before anything is opened, where the socket said "Invalid argument".
  for (const std::string& option : {"--listen", "--balancer"}) {
    // One path for both options: the check at the end of each turn makes sure that the folder is
    // still absent for the next. As neither run may create it, its absence shows that the option
    // was refused before any data was touched. A host name such as localhost is not an IP address,
    // so both options turn it down.
    const auto third = Folders::Data() / "third";
    const auto [refused, said] = ServerProcess::RunToEnd({"--data-dir", third.string(), option, "localhost"});
    EXPECT_NE(refused, 0) << option;
    EXPECT_THAT(said, HasSubstr("an IP address is written as 127.0.0.1")) << option;
    EXPECT_FALSE(std::filesystem::exists(third)) << option;
  }
  EXPECT_EQ(first.Stop(SIGTERM), 0);
}

// A command line that the server does not understand ends with 2, as the shell's tools do, and says why; its help, 0.
TEST(NetworkTest, ACommandLineNotUnderstoodEndsWithTwoAndItsHelpWithZero) {
  const auto [unknown, said] = ServerProcess::RunToEnd({"--no-such-option"});
  EXPECT_EQ(unknown, 2);
  EXPECT_THAT(said, HasSubstr("--no-such-option"));
  // A port that is not one says what a port is, where one too large was told as a text not converted.
  for (const std::string port : {"seventy", "99999", "-1"}) {
    const auto [notAPort, saidOfIt] = ServerProcess::RunToEnd({"--port", port});
    EXPECT_EQ(notAPort, 2) << port;
    EXPECT_THAT(saidOfIt, HasSubstr("--port: a port is a number from 0 to 65535, as 7460, not " + port)) << port;
  }
  // So does one that names no world to serve, which ended with 1 as a failure to serve would.
  for (const std::vector<std::string>& noWorld : {std::vector<std::string>{"--port", "0"}, {"restore", "backup.db"}}) {
    const auto [code, saidOfNone] = ServerProcess::RunToEnd(noWorld);
    EXPECT_EQ(code, 2) << noWorld[0];
    EXPECT_THAT(saidOfNone, HasSubstr("--data-dir is required")) << noWorld[0];
    EXPECT_THAT(saidOfNone, HasSubstr("--help")) << noWorld[0];
  }
  // Only the exit code is checked here, the first of the pair; the help's text is left open.
  EXPECT_EQ(ServerProcess::RunToEnd({"--help"}).first, 0);
}

// The address printed is the one to give the games, on IPv6 too, where it printed ws://::1:PORT, which no game takes.
TEST(NetworkTest, AServerOnIpv6PrintsTheAddressThatAGameSignsInAt) {
  ServerProcess server(Folders::Data() / "server", 0, {"--listen", "::1"});
  const std::string printed = server.Printed();
  const size_t at = printed.find("ws://");
  ASSERT_NE(at, std::string::npos) << printed;
  const std::string address = printed.substr(at, printed.find('\n', at) - at);
  EXPECT_EQ(address, "ws://[::1]:" + std::to_string(server.Port()));
  // Signs in at the very text cut from the output, not at server.Address(), so the printed form
  // itself is put to use.
  Game ann(address, "ann-secret-proof");
  EXPECT_FALSE(ann.Client().UserId().empty());
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// The players of one league share its map: what one takes, the other sees taken, and takes back by a battle.
TEST(NetworkTest, TwoGamesJoinOneLeagueAndFightOverAStructureOfItsMap) {
  ServerProcess server(Folders::Data() / "server", 0);
  Game ann(server.Address(), "ann-secret-proof");
  Game bob(server.Address(), "bob-secret-proof");
  const OverworldLocation structure("10,6:7");
  const auto join = [&](Game& game) {
    Ref<ArenaLeague> league;
    game.Do([&](IFirebaseManager& client) {
      FakeSession& session = game.container.Resolve<FakeSession>();
      session.StartNewGame();
      client.Login(session.LocalPlayer());
      // A coroutine that takes what it needs as parameters and captures nothing: parameters live
      // in its frame, while captures would go with the lambda object at the end of this statement,
      // before the join is answered. The league is filled in by reference, and join keeps that
      // local alive by waiting for it.
      [](Task<BackendResult<Ref<ArenaLeagueData>>> joining, Ref<Player> player, Ref<ArenaLeague>& into) -> Task<> {
        const BackendResult<Ref<ArenaLeagueData>> joined = co_await joining;
        // Reports the server's own message. The league then stays null, so the wait for the join
        // fails as well.
        if (!joined.IsOk()) ADD_FAILURE() << joined.Error().message;
        if (joined.IsOk()) into = MakeRef<ArenaLeague>(joined.Value(), player);
      }(client.JoinLeague(ArenaTypes::GoldenVale), session.LocalPlayer(), league);
    });
    game.Until([&] { return league != nullptr; }, "the join");
    return league;
  };
  const Ref<ArenaLeague> annsLeague = join(ann);
  const Ref<ArenaLeague> bobsLeague = join(bob);
  // The same group and the same cycle mean one shared map. Without that nothing below could be
  // seen by the other player, so the test ends here if they differ.
  ASSERT_EQ(annsLeague->data->group, bobsLeague->data->group);
  ASSERT_EQ(annsLeague->data->cycle->id, bobsLeague->data->cycle->id);

  // Each follows the map's structures as the game does.
  std::map<Game*, std::string> ownerSeen;
  for (auto [game, league] : {std::pair{&ann, annsLeague}, std::pair{&bob, bobsLeague}}) {
    game->Until([&] { return game->Client().IsDBReady(); });
    // The game and the league are captured by value because the handler added inside outlives this
    // turn of the loop. It is added before the map's tiles are asked for, so that the first ones
    // are heard too.
    game->Do([&, game, league](IFirebaseManager& client) {
      client.OnOnlineTileChanged.Add(
          [&, game, structure](const OverworldLocation& at, const std::string& tile, const std::string&) {
            // A tile arrives as JSON text. An empty one is skipped, as it cannot be parsed, and
            // one without an ownerId is noted as owned by nobody, an empty string.
            if (at == structure && !tile.empty()) ownerSeen[game] = Json::parse(tile).value("ownerId", "");
          });
      EXPECT_TRUE(client.GetMapOnlineTileData(league, structure.mapID));
    });
  }
  const auto capture = [&](Game& game, const Ref<ArenaLeague>& league, const std::string& defender) {
    std::optional<Task<bool>> answer;
    game.Do([&](IFirebaseManager& client) {
      ArenaExtendedPlayer attacker(client.UserId());
      ArenaExtendedPlayer owner(defender);
      // One log for both calls: from 10 of the tournament's energy, 1 is spent.
      const EnergyUsageLog energy =
          EnergyUsageLog::CreateFromCurrentAndChange(EnergyType::Tournament, 10, -1, "Starting battle");
      // A structure with an owner is fought for, so the battle is announced before its match is
      // sent. A free one, marked by NO_USER_ID, is taken with the match alone.
      if (defender != ArenaPlayer::NO_USER_ID) client.StartTileBattle(*league, structure, energy);
      answer = client.AddMinesMatch(*league, MakeRef<ArenaMatch>(attacker, owner, true), structure, energy);
    });
    game.Until([&] { return answer && answer->IsDone(); }, "the match's answer");
    return answer->Get();
  };
  const std::string annId = ann.Client().UserId();
  const std::string bobId = bob.Client().UserId();

  ASSERT_TRUE(capture(ann, annsLeague, ArenaPlayer::NO_USER_ID));
  bob.Until([&] { return ownerSeen[&bob] == annId; }, "bob seeing ann's capture");

  std::optional<Task<BackendResult<int32_t>>> validation;
  // Bob names ann as the owner he means to fight, which is why he first waits to see her capture
  // on his own map.
  bob.Do([&](IFirebaseManager& client) { validation = client.ValidateMineBeforeMatch(*bobsLeague, structure, annId); });
  bob.Until([&] { return validation && validation->IsDone(); }, "the validation");
  // What follows << is evaluated only when the check fails, so Error() is not asked of a result
  // that is fine.
  EXPECT_TRUE(validation->Get().IsOk()) << validation->Get().Error().message;
  ASSERT_TRUE(capture(bob, bobsLeague, annId));
  ann.Until([&] { return ownerSeen[&ann] == bobId; }, "ann seeing bob take it back");
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// Two players on one server program: one founds a guild, the other finds it by name, asks to join and is invited
// from the inbox; both see each other among its members; a line from either reaches the other within a second and is
// still there after the server and both games start again; a member who leaves hears the guild's chat no more.
// A member's view of the guild's campaign, kept up to date by what the others do, as its map is on screen.
struct CampaignWatch : Tracked {
  // Only keeps its arguments. Open() has to succeed before the other methods are used, since they
  // work on the area that it finds.
  CampaignWatch(Game& game, const std::string& guildId) : game(game), guildId(guildId) {}

  // Lists the guild's campaigns and opens the first open one, which runs whenever the test does, and follows it.
  void Open() {
    std::optional<Task<BackendResult<std::vector<GuildCampaignPresentableDto>>>> listing;
    game.Do([&](IFirebaseManager&) { listing = Campaigns().GetPresentableCampaigns(); });
    game.Until([&] { return listing && listing->IsDone(); }, "the guild's campaigns");
    const auto listed = listing->Get();
    ASSERT_TRUE(listed.IsOk()) << listed.Error().message;
    // Last week's, while it is still listed, is closed.
    campaignId = std::ranges::find(listed.Value(), false, &GuildCampaignPresentableDto::closed)->id;
    Ref<DetachedRandomArea> loaded;
    game.Do([&](IFirebaseManager&) {
      // The id is a parameter by value, so the coroutine has its own copy across co_await; the
      // loaded area is written to a local that Open keeps until the wait below is over.
      [](Player& player, std::string id, Ref<DetachedRandomArea>& into) -> Task<> {
        into = co_await player.DetachedRandomAreasManager().GetOrLoadRandomArea(
            {DetachedRandomAreaType::GuildCampaign, id});
      }(*game.container.Resolve<FakeSession>().LocalPlayer(), campaignId, loaded);
    });
    game.Until([&] { return loaded != nullptr; }, "the campaign's map");
    // The rest of Open works on the game directly and not through Do, so it enters the runtime
    // itself.
    const auto entered = game.runtime.Enter();
    Player& player = *game.container.Resolve<FakeSession>().LocalPlayer();
    // What was loaded is the detached area; its base map's id finds the RandomArea that the
    // player's manager keeps, and this is the one that claims and reads of hexes use. It has to be
    // set before the registration, which passes it on and whose handler reads it.
    area = player.DetachedRandomAreasManager().FindArea(loaded->areaData->baseMapId);
    Strategy().RegisterToUpdateEvents(
        *area, *area->GetCampaign(), guildId, *this, [this, &player](const CampaignEventDto& event) {
          heard.push_back(event);
          // Writes the event's tile into the campaign, where Hex and Sees read it. This is how
          // another member's change gets onto this member's map.
          player.GetRandomAreaManager(area->Id()).UpdateTileDataFromDynamicDto(*area->GetCampaign(), event.data.tile);
        });
  }

  Ref<CampaignMapHexData> Hex(OffsetCoord location) const { return area->GetCampaign()->GetHex(location); }
  Ref<CampaignMapHexData> FirstAvailable() const {
    // Takes the first in the map's own order, and gives null when no hex is available, so callers
    // have to check.
    for (const auto& hex : area->GetCampaign()->HexMap()->hexes) {
      if (hex->state == CampaignHexState::Available) return hex;
    }
    return nullptr;
  }
  bool Claim(OffsetCoord location) {
    // Empty until the strategy answers. A result other than Allowed becomes false and is a proper
    // answer, not a failure, as when bob claims a tile that ann holds.
    std::optional<bool> allowed;
    game.Do([&](IFirebaseManager&) {
      Strategy().AttemptEnterTile(*area, location, [&](auto result, const TileOperationResultDto*) {
        allowed = result == ICampaignLogicStrategy::AttemptEnterTileResult::Allowed;
      });
    });
    game.Until([&] { return allowed.has_value(); }, "the claim");
    return *allowed;
  }
  bool Complete(OffsetCoord location) {
    // Meant for a tile that this member has claimed: the test calls it only after a claim that was
    // allowed.
    std::optional<bool> allowed;
    game.Do([&](IFirebaseManager&) {
      Strategy().AttemptCompleteTile(*area, location,
                                     [&](bool done, const TileOperationResultDto*) { allowed = done; });
    });
    game.Until([&] { return allowed.has_value(); }, "the win");
    return *allowed;
  }
  // Waits for another member's change to show on this member's map, within a second.
  void Sees(OffsetCoord location, CampaignHexState state, const std::string& by) {
    // Until may wait longer than a second, so the time is taken apart from it and a late change
    // fails with a check of its own. State and user must both match; an empty user stands for a
    // tile that nobody holds.
    const auto start = std::chrono::steady_clock::now();
    game.Until([&] { return Hex(location)->state == state && Hex(location)->userId == by; }, "the change showing");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }

  IGuildCampaignsFirebaseManager& Campaigns() { return game.container.Resolve<IGuildCampaignsFirebaseManager>(); }
  ICampaignLogicStrategy& Strategy() { return game.container.Resolve<GuildCampaignLogicStrategy>(); }

  // A reference, so the watch must go before its game does.
  Game& game;
  std::string guildId;
  std::string campaignId;
  Ref<RandomArea> area;
  std::vector<CampaignEventDto> heard;
};

TEST(NetworkTest, TwoGamesMeetInAGuildAndTalkInItsChat) {
  const std::filesystem::path folder = Folders::Data() / "server";
  auto server = std::make_unique<ServerProcess>(folder, 0);
  auto ann = std::make_unique<Game>(server->Address(), "ann-secret-proof");
  auto bob = std::make_unique<Game>(server->Address(), "bob-secret-proof");
  const std::string annId = ann->Client().UserId();
  const std::string bobId = bob->Client().UserId();
  // Gives an empty string on success and the server's message otherwise, so that comparing with ""
  // prints the reason when a step fails.
  const auto call = [](Game& game, const char* what, auto start) {
    std::optional<Task<BackendResult<bool>>> outcome;
    game.Do([&](IFirebaseManager& client) { outcome = start(client); });
    game.Until([&] { return outcome && outcome->IsDone(); }, what);
    return outcome->Get().IsOk() ? std::string() : outcome->Get().Error().message;
  };
  const auto logIn = [](Game& game) {
    // Starts a new game without looking for an old one: it runs once for each Game object, whose
    // session has no player yet.
    game.Do([&](IFirebaseManager& client) {
      FakeSession& session = game.container.Resolve<FakeSession>();
      session.StartNewGame();
      client.Login(session.LocalPlayer());
    });
    game.Until([&] { return game.Client().IsDBReady(); });
  };
  logIn(*ann);
  logIn(*bob);

  GuildItemData founded;
  founded.displayName = "Wolves of the Vale";
  founded.description = "We hold the pass.";
  // Joining takes an invitation here, so the request and the invitation below are steps that bob
  // cannot skip.
  founded.joinType = GuildJoinType::InviteOnly;
  founded.banner = {.shape = 1, .color = "3366CCFF", .symbol = 2};
  ASSERT_EQ(call(*ann, "the founding", [&](IFirebaseManager& client) { return client.CreateGuild(founded); }), "");
  std::vector<Ref<GuildItemData>> found;
  bob->Do([&](IFirebaseManager& client) {
    // Looks for a part of the name in lower case, which has to find "Wolves of the Vale". The
    // search is sent once, so an empty answer leaves the list empty and fails the wait after it.
    [](Task<BackendResult<IGuildsBackend::GuildList>> searching, std::vector<Ref<GuildItemData>>& into) -> Task<> {
      const BackendResult<IGuildsBackend::GuildList> guilds = co_await searching;
      if (!guilds.IsOk()) ADD_FAILURE() << guilds.Error().message;
      into = guilds.Value();
    }(client.SearchGuilds("wolves"), found);
  });
  bob->Until([&] { return !found.empty(); }, "bob finding the guild");
  const std::string guildId = found[0]->guildId;
  EXPECT_EQ(found[0]->displayName, "Wolves of the Vale");

  // Bob asks; the request reaches ann's inbox, she invites him, and he joins with the invitation from his.
  std::vector<Ref<ArenaMessage>> annsInbox, bobsInbox;
  ann->Do([&](IFirebaseManager& client) {
    // Added before listening starts, so that no message can come in unheard.
    client.OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) { annsInbox.push_back(message); });
    client.StartListeningToUpdates();
  });
  bob->Do([&](IFirebaseManager& client) {
    client.OnArenaMessageReceived.Add([&](const Ref<ArenaMessage>& message) { bobsInbox.push_back(message); });
    client.StartListeningToUpdates();
  });
  EXPECT_EQ(call(*bob, "the request", [&](IFirebaseManager& client) { return client.RequestInviteToGuild(guildId); }),
            "");
  ann->Until([&] { return !annsInbox.empty(); }, "ann hearing of the request");
  EXPECT_EQ(annsInbox.back()->type, ArenaMessageType::GuildJoinRequest);
  EXPECT_EQ(annsInbox.back()->requestedBy, bobId);
  EXPECT_EQ(call(*ann, "the invitation",
                 [&](IFirebaseManager& client) { return client.InviteToGuild(annsInbox.back()->requestedBy); }),
            "");
  bob->Until([&] { return !bobsInbox.empty(); }, "bob's invitation");
  const Ref<ArenaMessage> invitation = bobsInbox.back();
  EXPECT_EQ(invitation->type, ArenaMessageType::GuildInvite);
  EXPECT_EQ(invitation->displayName, "Wolves of the Vale");
  // JoinGuild takes the message's key besides the guild's id, so knowing the guild from the search
  // is not enough: bob needs the invitation itself.
  EXPECT_EQ(call(*bob, "the join",
                 [&](IFirebaseManager& client) { return client.JoinGuild(invitation->guildId, invitation->key); }),
            "");
  for (Game* game : {ann.get(), bob.get()}) {
    Ref<GuildExtendedData> members;
    game->Do([&](IFirebaseManager& client) {
      [](IFirebaseManager& reader, std::string id, Ref<GuildExtendedData>& into) -> Task<> {
        into = co_await reader.GetGuildExtendedData(id);
      }(client, guildId, members);
    });
    game->Until([&] { return members != nullptr; }, "the members");
    std::vector<std::string> ids;
    for (const auto& member : members->members) ids.push_back(member.userId);
    // Both games read the list for themselves, and its order is not part of what is checked.
    EXPECT_THAT(ids, testing::UnorderedElementsAre(annId, bobId));
  }

  // The guild's campaign: each member sees the tiles that the other claims and wins as they happen.
  auto annsCampaign = std::make_unique<CampaignWatch>(*ann, guildId);
  auto bobsCampaign = std::make_unique<CampaignWatch>(*bob, guildId);
  // Both maps are open before the first claim, so each member is registered by the time the other
  // acts.
  annsCampaign->Open();
  bobsCampaign->Open();
  const OffsetCoord start = annsCampaign->area->GetCampaign()->HexMap()->start;
  EXPECT_EQ(bobsCampaign->area->GetCampaign()->HexMap()->start, start);
  ASSERT_TRUE(annsCampaign->Claim(start));
  bobsCampaign->Sees(start, CampaignHexState::InProgress, annId);
  // A tile in progress belongs to the one who claimed it, so the answer to bob has to be no.
  EXPECT_FALSE(bobsCampaign->Claim(start));
  ASSERT_TRUE(annsCampaign->Complete(start));
  bobsCampaign->Sees(start, CampaignHexState::Done, annId);
  // Taken from bob's own map, which has to show a way on once ann has won the start. The Ref keeps
  // this hex alive after bob's watch is gone, and its location still names the tile after the
  // restart.
  const Ref<CampaignMapHexData> next = bobsCampaign->FirstAvailable();
  ASSERT_TRUE(next) << "the way on from the start";
  // Bob never completes this tile. He still holds it after the restart, so that leaving the guild
  // has something to free.
  ASSERT_TRUE(bobsCampaign->Claim(next->location));
  annsCampaign->Sees(next->location, CampaignHexState::InProgress, bobId);

  // The guild's chat: a line from either reaches the other within a second.
  const ChatChannel channel(ChatChannel::Types::Guild, ChatChannel::GUILDS_CHANNEL, guildId);
  std::map<Game*, std::vector<std::string>> heard;
  const auto listen = [&](Game& game) {
    game.Do([&](IFirebaseManager& client) {
      // Lines of other groups are left out by the check. The handler is added before the channel
      // is listened to, because after the restart the kept lines come in through it as well.
      client.OnChatMessageReceived.Add([&heard, &game, guildId](const std::string& group, Ref<ChatMessage> message) {
        if (group == guildId) heard[&game].push_back(message->text);
      });
      client.ListenToChatChannel(channel, true);
    });
  };
  listen(*ann);
  listen(*bob);
  const auto say = [&](Game& speaker, Game& listener, const std::string& text) {
    // The clock starts before the line is sent, so the second covers the whole way. Each text has
    // to be new to the listener, or the wait would pass at once on the earlier line.
    const auto sent = std::chrono::steady_clock::now();
    speaker.Do([&](IFirebaseManager& client) { client.SendChatMessage(text, channel); });
    listener.Until([&] { return std::ranges::count(heard[&listener], text) > 0; }, "the line arriving");
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1)) << text;
  };
  say(*ann, *bob, "Welcome, Bob!");
  say(*bob, *ann, "Glad to be here.");

  // Everything starts again: the server, and both games with their players' accounts.
  const uint16_t port = server->Port();
  // The watches refer to the games, so they go first.
  annsCampaign.reset();
  bobsCampaign.reset();
  ann.reset();
  bob.reset();
  EXPECT_EQ(server->Stop(SIGTERM), 0);
  server = std::make_unique<ServerProcess>(folder, port);
  // The same accounts as before, so the server has to know them as the same players; bob's id is
  // compared to show it.
  ann = std::make_unique<Game>(server->Address(), "ann-secret-proof");
  bob = std::make_unique<Game>(server->Address(), "bob-secret-proof");
  EXPECT_EQ(bob->Client().UserId(), bobId);
  // The keys are addresses of games that are gone, and a new Game could be given the same address
  // and start with the old one's lines.
  heard.clear();
  for (Game* game : {ann.get(), bob.get()}) {
    logIn(*game);
    listen(*game);
    // Exactly two: a line lost or delivered twice would fail the test here or at the next check,
    // which also wants them in the order they were said.
    game->Until([&] { return heard[game].size() == 2; }, "the lines kept");
    EXPECT_THAT(heard[game], testing::ElementsAre("Welcome, Bob!", "Glad to be here."));
  }

  // Bob leaves: the guild's lines reach him no more, and the tile he held is free again for the others.
  annsCampaign = std::make_unique<CampaignWatch>(*ann, guildId);
  annsCampaign->Open();
  // This map was loaded after the restart, so bob's claim comes from what the server kept and not
  // from an event heard live.
  EXPECT_EQ(annsCampaign->Hex(next->location)->userId, bobId);
  EXPECT_EQ(call(*bob, "the leave", [&](IFirebaseManager& client) { return client.LeaveGuild(); }), "");
  annsCampaign->Sees(next->location, CampaignHexState::Available, "");
  std::optional<Task<BackendResult<CampaignDynamicDto>>> campaignRead;
  // Bob asks with the id from ann's watch, a campaign that does exist, so the refusal is about him
  // and not about the id.
  bob->Do([&](IFirebaseManager&) {
    campaignRead =
        bob->container.Resolve<IGuildCampaignsFirebaseManager>().GetDynamicCampaignData(annsCampaign->campaignId);
  });
  bob->Until([&] { return campaignRead && campaignRead->IsDone(); }, "bob's campaign refusal");
  ASSERT_FALSE(campaignRead->Get().IsOk()) << "bob still reads the campaign";
  EXPECT_EQ(campaignRead->Get().Error().message, "You are in no guild.");
  // Ann waits for her own line, as the one listener left: bob is the one who must not get it.
  say(*ann, *ann, "Farewell.");
  bob->Until([] { return true; });
  // An absence gives no event to wait for, so a line on its way to bob gets a fixed 300 ms to
  // arrive. No frames run during the sleep, which is why another call on bob's game follows it.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  bob->Until([] { return true; });
  EXPECT_THAT(heard[bob.get()], testing::Not(testing::Contains("Farewell.")));
  std::optional<Task<BackendResult<std::string>>> refused;
  // The channel still names the guild that bob has left, so this checks the sending side as the
  // lines above check the hearing side.
  bob->Do([&](IFirebaseManager& client) { refused = client.SendChatMessage("Let me back in", channel); });
  bob->Until([&] { return refused && refused->IsDone(); }, "bob's refusal");
  EXPECT_FALSE(refused->Get().IsOk()) << "bob's line went to the guild he left";
  annsCampaign.reset();
  EXPECT_EQ(server->Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace velmora
