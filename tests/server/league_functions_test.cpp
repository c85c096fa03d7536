#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/item_ids.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

constexpr int64_t DAY = 24 * 60 * 60 * 1000;
constexpr char FREE_TILE[] = "9,12:14";
constexpr char OTHER_FREE_TILE[] = "11,6:14";
constexpr char BOT_TILE[] = "3,5:14";

// The orbs that a hero's first rank-up takes: what a league pays of the hero for each orb that its tier names.
int32_t OrbsPerRankUp(int32_t heroId) {
  return GoldSystem::DeprecatedEvoItemsPerRankup(*DataLoader::GetCharactersBaseDataByID(heroId), 0);
}

// A weekly league of towers, with a ladder of two tiers of two steps, on the map of its tiles.
std::string WeeklyLeague(const std::string& name, const std::string& tiles) {
  return R"({"league": ")" + name + R"(", "repeatDays": 7, "tiles": )" + tiles + R"(,
      "botNames": ["Fenn Oakshield", "Rhosyn Briar"],
      "cycle": {"id": ")" +
         name + R"(", "displayName": "Forest Battlegrounds", "endTime": 604800000, "groupSize": 6,
                "rewardTiers": [{"ranks": "1-1", "rewards": [{"rewardType": "diamond", "amount": 100},
                                                              {"rewardType": "evoItem", "amount": 30}]},
                                {"ranks": "2-6", "rewards": [{"rewardType": "gold", "amount": 500}]}],
                "leagueSystem": {"allowedCaptures": 2,
                                 "ranks": {"amount": [2, 2], "ranking": {"up": 1, "down": 1}},
                                 "chooseHeroReward": {"options": [30, 51]}}}})";
}

constexpr char FOREST_TILES[] = R"(["3,5:14", "5,10:14", "7,4:14", "9,12:14", "11,6:14", "13,10:14"])";
constexpr char BOTS[] = R"({"inputParties": [
    {"power": 50, "characters": [{"extendedCharacter": {"baseId": 10, "level": 2}}]},
    {"power": 90, "characters": [{"extendedCharacter": {"baseId": 52, "level": 4}}]},
    {"power": 99, "characters": [{"extendedCharacter": {"baseId": 60, "level": 5}}]}],
    "inputScores": [40, 20, 10], "inputNames": ["Hobb", "Wenna", "Aldric"]})";

// The forest's league, whose third round runs, with three bots.
class LeagueFunctionsTest : public WireTest {
 protected:
  explicit LeagueFunctionsTest(const std::string& leagues = "[" + WeeklyLeague("forest", FOREST_TILES) + "]")
      : WireTest(LoadWith({{"leagues.json", leagues}, {"arena_bots.json", BOTS}})) {
    clock.Set(LocalTimeFromTimestamp(14 * DAY + 3600'000));
  }

  static Json Hero(int32_t baseId) {
    Json hero = Json::parse(ToJson(CharacterDTO()));
    hero["baseId"] = baseId;
    return hero;
  }

  Json Join(Peer& player) { return player.Call("leagues-joinLeague", {{"name", "forest"}}); }
  static Json Params(const Json& membership, const std::string& tile = "") {
    Json params = {{"league", "forest"}, {"cycle", membership["cycle"]["id"]}, {"group", membership["group"]}};
    if (!tile.empty()) params["location"] = tile;
    return params;
  }
  static Json With(Json params, const Json& more) {
    params.update(more);
    return params;
  }
  static std::string Match(const std::string& attacker, const std::string& defender, int result) {
    ArenaMatch match;
    match.attackerId = attacker;
    match.defenderId = defender;
    match.result = result;
    match.startTime = 5;
    return ToJson(match);
  }
  Json Capture(Peer& player, const Json& membership, const std::string& tile, const std::string& defender,
               int result = ArenaMatch::ATTACKER_WON) {
    return player.Call("maps-addTileMatch",
                       With(Params(membership, tile), {{"match", Match(player.id, defender, result)}}));
  }
  Json Guard(Peer& player, const Json& membership, const std::string& tile, const Json& heroes) {
    return player.Call("maps-setCharactersOnTile", With(Params(membership, tile), {{"characters", heroes.dump()}}));
  }
  Json TileAt(Peer& reader, const Json& membership, const std::string& tile) {
    return reader.Read("maps/14/" + membership["group"].get<std::string>() + "/dynamicTiles/" + tile);
  }
  Json Board(Peer& reader, const Json& membership) {
    return reader.Read("leagues/cycles/forest/" + membership["cycle"]["id"].get<std::string>() + "/groups/" +
                       membership["group"].get<std::string>());
  }
  void Pass(int64_t ms) { clock.Set(LocalTimeFromTimestamp(Now() + ms)); }
};

TEST_F(LeagueFunctionsTest, ALonePlayerJoinsAGroupWhoseBotsHoldAndGuardHalfTheSeatsAndTheOthersShareIt) {
  EXPECT_EQ(ann.Read("leagues/data/forest/currCycle/id"), "forest-2");
  const Json membership = Join(ann);
  const auto data = FromJson<ArenaLeagueData>(membership.dump());
  ASSERT_TRUE(data) << membership;
  EXPECT_EQ(data->user, ann.id);
  EXPECT_EQ(data->cycle->id, "forest-2");
  EXPECT_EQ(data->cycle->startTime, 14 * DAY);
  EXPECT_EQ(data->cycle->groupSize, 6);
  EXPECT_EQ(data->groupInfo.tier, CharacterStarRanks::Bronze);
  EXPECT_EQ(Join(ann), membership) << "a second join is the same membership";

  // Three bots would take half of six seats, but may hold only half of the six structures: three.
  const Json board = Board(ann, membership);
  EXPECT_EQ(board.size(), 4u);
  EXPECT_EQ(board["forest-bot-1"]["rank"], 1);
  EXPECT_EQ(board[ann.id], (Json{{"score", 0}, {"rank", 4}}));
  const Json botTile = TileAt(ann, membership, BOT_TILE);
  EXPECT_EQ(botTile["ownerId"], "forest-bot-1");
  EXPECT_EQ(botTile["characters"][0]["baseId"], 10);
  // The stored forms whole, which the game reads through its records' fields.
  const int64_t joined = Now();
  Json stored = botTile;
  stored.erase("characters");
  EXPECT_EQ(stored, (Json{{"ownerId", "forest-bot-1"},
                          {"contentLevel", 1},
                          {"lastOnlineUpdate", joined},
                          {"lastCollected", joined},
                          {"guardStartedTime", joined}}));
  EXPECT_EQ(ann.Read("maps/14/" + membership["group"].get<std::string>() + "/extendedTiles/" + BOT_TILE),
            (Json{{"characters", botTile["characters"]}}));
  EXPECT_EQ(ann.Read("leagues/cycles/forest/forest-2/base/players/" + ann.id),
            (Json{{"group", membership["group"]},
                  {"groupInfo", {{"tier", 0}, {"rank", 0}}},
                  {"heroId", 0},
                  {"joinTime", joined}}));
  // And what only the server reads: the group's seats and the round to be paid.
  EXPECT_EQ(Kept("leagueKeep/forest/cycles/forest-2/groups/" + membership["group"].get<std::string>()),
            (Json{{"members", {{"forest-bot-1", true}, {"forest-bot-2", true}, {"forest-bot-3", true}, {ann.id, true}}},
                  {"bots", 3}}));
  EXPECT_EQ(Kept("leagueKeep/forest/open"), (Json{{"forest-2", data->cycle->endTime}}));
  EXPECT_EQ(ann.Read("users/forest-bot-1/power"), 50);
  EXPECT_EQ(ann.Read("users/forest-bot-3/name"), "Fenn Oakshield") << "the names come round again";
  EXPECT_EQ(TileAt(ann, membership, FREE_TILE), nullptr);

  const Json bobs = Join(bob);
  EXPECT_EQ(bobs["group"], membership["group"]);
  EXPECT_EQ(Board(bob, membership).size(), 5u);
  EXPECT_EQ(bob.Call("leagues-validateLeague", {{"name", "forest"}, {"cycle", "forest-2"}, {"group", bobs["group"]}}),
            DONE);

  // A seventh member opens a new group, with bots of its own.
  Peer carl(server), dora(server);
  Join(carl);
  EXPECT_NE(Join(dora)["group"], membership["group"]);
}

// The game tells the boards that it follows by their group's name alone: two leagues whose groups were named alike
// had each of their boards take the other's ranks, and the league's screen, which loads its board again whenever the
// player's rank changes, loaded them for ever.
class TwoLeaguesTest : public LeagueFunctionsTest {
 protected:
  TwoLeaguesTest()
      : LeagueFunctionsTest("[" + WeeklyLeague("forest", FOREST_TILES) + "," +
                            WeeklyLeague("mines", R"(["3,5:7", "5,10:7", "7,4:7", "9,12:7", "11,6:7", "13,10:7"])") +
                            "]") {}
};

TEST_F(TwoLeaguesTest, NameTheirGroupsApartForTheSameStepOfTheLadder) {
  const Json forest = Join(ann);
  const Json mines = ann.Call("leagues-joinLeague", {{"name", "mines"}});
  ASSERT_TRUE(mines.contains("group")) << mines;
  EXPECT_NE(forest["group"], mines["group"]);
  EXPECT_EQ(forest["groupName"], "Group 1");
  EXPECT_EQ(mines["groupName"], "Group 1");
  EXPECT_EQ(ann.Read("leagues/cycles/mines/mines-2/groups/" + mines["group"].get<std::string>() + "/" + ann.id),
            (Json{{"score", 0}, {"rank", 4}}));
}

TEST_F(LeagueFunctionsTest, AMembershipOfAnotherRoundOrGroupIsRefusedWithWhatTheGameActsOn) {
  EXPECT_EQ(ann.Call("leagues-joinLeague", {{"name", "nowhere"}}), ErrorCodes::General::MissingParam);
  const Json membership = Join(ann);
  const auto validate = [&](const Json& cycle, const Json& group) {
    return ann.Call("leagues-validateLeague", {{"name", "forest"}, {"cycle", cycle}, {"group", group}});
  };
  EXPECT_EQ(validate("forest-1", membership["group"]), ErrorCodes::Leagues::WrongCycle);
  EXPECT_EQ(validate("forest-2", "0-0-9"), ErrorCodes::Leagues::WrongGroup);
  EXPECT_EQ(
      bob.Call("leagues-validateLeague", {{"name", "forest"}, {"cycle", "forest-2"}, {"group", membership["group"]}}),
      ErrorCodes::Leagues::WrongGroup);

  // The game clears its membership on these words.
  const Json reply = ann.Ask(CloudOps::CALL_FUNCTION,
                             {{"name", "main-leagues-validateLeague"},
                              {"data", {{"name", "forest"}, {"cycle", "forest-1"}, {"group", membership["group"]}}}});
  EXPECT_EQ(reply, "function-failed");
}

TEST_F(LeagueFunctionsTest, AStructureIsTakenGuardedAndTakenBackOnlyByABattleTheServerSawStart) {
  const Json anns = Join(ann);
  const Json bobs = Join(bob);

  // Nobody holds it: taken at once, whatever result the game claims.
  ASSERT_TRUE(Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID, ArenaMatch::DEFENDER_WON).contains("matchKey"));
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["ownerId"], ann.id);
  const Json guards = Json::array({Hero(30), Hero(51)});
  const Json guarded = Guard(ann, anns, FREE_TILE, guards);
  EXPECT_EQ(guarded["tileInfo"]["characters"].size(), 2u);
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["characters"][1]["baseId"], 51);
  EXPECT_EQ(Guard(bob, bobs, FREE_TILE, guards), ErrorCodes::Leagues::WrongOwner);
  EXPECT_EQ(Guard(ann, anns, FREE_TILE, Json::array({Hero(1), Hero(2), Hero(3), Hero(4), Hero(5), Hero(6)})),
            ErrorCodes::General::MissingParam);

  // Bob sees it taken: a report without a battle that the server saw start, or against somebody else, changes nothing.
  EXPECT_EQ(Capture(bob, bobs, FREE_TILE, ann.id), ErrorCodes::Maps::OwnerChanged);
  EXPECT_EQ(bob.Call("maps-validateTileBeforeMatch", With(Params(bobs, FREE_TILE), {{"defenderId", "forest-bot-1"}})),
            ErrorCodes::Maps::OwnerChanged);
  EXPECT_TRUE(bob.Call("maps-validateTileBeforeMatch", With(Params(bobs, FREE_TILE), {{"defenderId", ann.id}}))
                  .contains("energyCost"));
  const Json started =
      bob.Call("leagues-performTileAction", With(Params(bobs, FREE_TILE), {{"action", "startBattle"}}));
  ASSERT_TRUE(started.contains("seed"));
  const Json locked = TileAt(ann, anns, FREE_TILE);
  // The battle as the server keeps it to its end, against the guards as they stood.
  EXPECT_EQ(Kept("leagueKeep/forest/cycles/forest-2/attacks/" + bobs["group"].get<std::string>() + "/" + FREE_TILE),
            (Json{{"attacker", bob.id},
                  {"defender", ann.id},
                  {"endTime", locked["items"][0]["endTime"]},
                  {"guards", guarded["extendedInfo"]["characters"]},
                  {"seed", started["seed"]}}));
  EXPECT_EQ(locked["items"], (Json::array({{{"itemId", ConsumableItemSystem::ITEM_ID_BUILDING_SHEILD},
                                            {"amount", 1},
                                            {"endTime", locked["items"][0]["endTime"]},
                                            {"activatedUser", bob.id}}})));
  EXPECT_GE(locked["items"][0]["endTime"].get<int64_t>(), Now() + 2 * 60'000);
  EXPECT_EQ(ann.Call("maps-validateTileBeforeMatch", With(Params(anns, FREE_TILE), {{"defenderId", ann.id}})),
            ErrorCodes::Maps::ShieldedTile);
  EXPECT_EQ(Capture(ann, anns, FREE_TILE, ann.id), ErrorCodes::Maps::OwnerChanged);

  // A win comes with the battle's record, which the server fights again against the guards (battle_verdicts_test.cpp);
  // a loss is taken as it is said.
  EXPECT_EQ(Capture(bob, bobs, FREE_TILE, ann.id), ErrorCodes::General::PermissionDenied);
  const Json lost = Capture(bob, bobs, FREE_TILE, ann.id, ArenaMatch::DEFENDER_WON);
  ASSERT_TRUE(lost.contains("matchKey"));
  const Json kept = TileAt(ann, anns, FREE_TILE);
  EXPECT_EQ(kept["ownerId"], ann.id);
  EXPECT_EQ(kept["characters"].size(), 2u);
  EXPECT_FALSE(kept.contains("items"));
  EXPECT_EQ(ann.Read("matches/" + lost["matchKey"].get<std::string>() + "/attackerId"), bob.id);
  const Json inbox = ann.Read("messages/" + ann.id);
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox.begin().value()["type"], 1);
  EXPECT_EQ(inbox.begin().value()["overworldLocation"]["mapID"], 14);
  EXPECT_EQ(Capture(bob, bobs, FREE_TILE, ann.id), ErrorCodes::Maps::OwnerChanged) << "a battle counts once";
}

// The game captures a held structure that no hero guards without a battle, as an empty one; so does the server,
// which refused it before and so made every such capture fail with the energy given back.
TEST_F(LeagueFunctionsTest, AHeldStructureThatNoHeroGuardsIsTakenAtOnceFromItsOwner) {
  const Json anns = Join(ann);
  const Json bobs = Join(bob);
  ASSERT_TRUE(Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID).contains("matchKey"));

  EXPECT_EQ(Capture(bob, bobs, FREE_TILE, "forest-bot-1"), ErrorCodes::Maps::OwnerChanged) << "not its owner";
  EXPECT_EQ(Capture(ann, anns, FREE_TILE, ann.id), ErrorCodes::Maps::OwnerChanged) << "already hers";
  const Json taken = Capture(bob, bobs, FREE_TILE, ann.id, ArenaMatch::DEFENDER_WON);
  ASSERT_TRUE(taken.contains("matchKey"));
  EXPECT_EQ(TileAt(ann, anns, FREE_TILE)["ownerId"], bob.id);
  EXPECT_EQ(ann.Read("matches/" + taken["matchKey"].get<std::string>() + "/result"), ArenaMatch::ATTACKER_WON);
  EXPECT_EQ(ann.Read("messages/" + ann.id).size(), 1u) << "the owner is told";

  // Once guarded, only a battle takes it.
  ASSERT_TRUE(Guard(bob, bobs, FREE_TILE, Json::array({Hero(30)})).contains("tileInfo"));
  EXPECT_EQ(Capture(ann, anns, FREE_TILE, bob.id), ErrorCodes::Maps::OwnerChanged);
  EXPECT_EQ(TileAt(ann, anns, FREE_TILE)["ownerId"], bob.id);
}

TEST_F(LeagueFunctionsTest, ABattleReportedAfterItsLockRanOutIsTheAttackersLossAndALostOneLeavesTheOwner) {
  const Json anns = Join(ann);
  ASSERT_TRUE(ann.Call("leagues-performTileAction", With(Params(anns, BOT_TILE), {{"action", "startBattle"}}))
                  .contains("seed"));
  Pass(10 * 60'000);
  ASSERT_TRUE(Capture(ann, anns, BOT_TILE, "forest-bot-1").contains("matchKey"));
  EXPECT_EQ(TileAt(ann, anns, BOT_TILE)["ownerId"], "forest-bot-1");

  ASSERT_TRUE(ann.Call("leagues-performTileAction", With(Params(anns, BOT_TILE), {{"action", "startBattle"}}))
                  .contains("seed"));
  ASSERT_TRUE(Capture(ann, anns, BOT_TILE, "forest-bot-1", ArenaMatch::DEFENDER_WON).contains("matchKey"));
  const Json kept = TileAt(ann, anns, BOT_TILE);
  EXPECT_EQ(kept["ownerId"], "forest-bot-1");
  EXPECT_FALSE(kept.contains("items")) << "the lock goes with the battle";
}

TEST_F(LeagueFunctionsTest, AProtectionBoughtByTheOwnerKeepsAttackersAwayUntilItRunsOutAndCountsEachOneBought) {
  const Json anns = Join(ann);
  const Json bobs = Join(bob);
  const auto protect = [&](Peer& player, const Json& membership, int itemId, int value) {
    return player.Call(
        "leagues-performTileAction",
        With(Params(membership, FREE_TILE), {{"action", "useItem"}, {"itemId", itemId}, {"value", value}}));
  };
  EXPECT_EQ(protect(ann, anns, 401, 10), ErrorCodes::Leagues::WrongOwner) << "nobody holds it yet";
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  EXPECT_EQ(protect(bob, bobs, 401, 10), ErrorCodes::Leagues::WrongOwner);
  EXPECT_EQ(protect(ann, anns, 400, 10), ErrorCodes::General::MissingParam) << "the lock is the server's own";
  EXPECT_EQ(protect(ann, anns, 401, 1000), ErrorCodes::General::MissingParam) << "worth more than the game sells";

  const Json reply = protect(ann, anns, 401, 10);
  ASSERT_TRUE(reply.contains("tileInfo")) << reply;
  const Json item = TileAt(bob, bobs, FREE_TILE)["items"][0];
  EXPECT_EQ(item["itemId"], 401);
  EXPECT_EQ(item["amount"], 1);
  EXPECT_EQ(item["endTime"], Now() + 30 * 60'000);
  const Json startBattle = With(Params(bobs, FREE_TILE), {{"action", "startBattle"}});
  EXPECT_EQ(bob.Call("maps-validateTileBeforeMatch", With(Params(bobs, FREE_TILE), {{"defenderId", ann.id}})),
            ErrorCodes::Maps::ShieldedTile);
  EXPECT_EQ(bob.Call("leagues-performTileAction", startBattle), ErrorCodes::Maps::ShieldedTile);

  // A second one starts the half hour again and is the second counted.
  Pass(20 * 60'000);
  protect(ann, anns, 401, 10);
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["items"][0]["amount"], 2);
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["items"][0]["endTime"], Now() + 30 * 60'000);
  Pass(31 * 60'000);
  EXPECT_TRUE(bob.Call("leagues-performTileAction", startBattle).contains("seed")) << "run out";
}

// 100 protections bought in a tenth of a second were all taken, and twelve levels at once raised a tower from one to
// ten: a structure's actions come at the pace of play, twenty at once and then one every three seconds.
TEST_F(LeagueFunctionsTest, AStructuresActionsComeAtThePaceOfPlay) {
  const Json anns = Join(ann);
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  Pass(60'000);
  const Json protect = With(Params(anns, FREE_TILE), {{"action", "useItem"}, {"itemId", 401}, {"value", 1}});
  for (int i = 0; i < 100; ++i) ann.Call("leagues-performTileAction", protect);
  EXPECT_EQ(TileAt(ann, anns, FREE_TILE)["items"][0]["amount"], 20);
  const Json levelUp = With(Params(anns, FREE_TILE), {{"action", "levelUp"}});
  EXPECT_EQ(ann.Call("leagues-performTileAction", levelUp), ErrorCodes::General::PermissionDenied);
  Pass(3'000);
  EXPECT_EQ(ann.Call("leagues-performTileAction", levelUp), DONE);
  EXPECT_EQ(TileAt(ann, anns, FREE_TILE)["contentLevel"], 2);
}

// The game has taken the price of the level; the server raises it, and the tile's change brings it to the game.
TEST_F(LeagueFunctionsTest, TheOwnerLevelsAStructureUpToTheLastLevelOfItsKind) {
  const Json anns = Join(ann);
  const Json bobs = Join(bob);
  const auto levelUp = [&](Peer& player, const Json& membership) {
    return player.Call("leagues-performTileAction", With(Params(membership, FREE_TILE), {{"action", "levelUp"}}));
  };
  EXPECT_EQ(levelUp(ann, anns), ErrorCodes::Leagues::WrongOwner) << "nobody holds it yet";
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  EXPECT_EQ(levelUp(bob, bobs), ErrorCodes::Leagues::WrongOwner);

  EXPECT_EQ(levelUp(ann, anns), DONE);
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["contentLevel"], 2);
  EXPECT_EQ(TileAt(bob, bobs, FREE_TILE)["ownerId"], ann.id);
  for (int level = 3; level <= 10; ++level) ASSERT_EQ(levelUp(ann, anns), DONE) << level;
  EXPECT_EQ(levelUp(ann, anns), ErrorCodes::General::PermissionDenied) << "a tower has ten levels";
  EXPECT_EQ(TileAt(ann, anns, FREE_TILE)["contentLevel"], 10);
}

TEST_F(LeagueFunctionsTest, CollectingCountsWhatTheGuardedStructureMadeOnTheServersClockAndClimbsTheBoard) {
  const Json anns = Join(ann);
  const Json collect = With(Params(anns, FREE_TILE), {{"action", "collect"}});
  EXPECT_EQ(ann.Call("leagues-performTileAction", collect), ErrorCodes::Leagues::WrongOwner);
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  Pass(3600'000);
  EXPECT_EQ(ann.Call("leagues-performTileAction", collect)["amount"], 0) << "unguarded, it makes nothing";
  Guard(ann, anns, FREE_TILE, Json::array({Hero(30)}));
  Pass(6 * 3600'000);
  const int amount = ann.Call("leagues-performTileAction", collect)["amount"];
  EXPECT_GT(amount, 40);
  EXPECT_EQ(ann.Call("leagues-performTileAction", collect)["amount"], 0) << "emptied";
  const Json board = Board(ann, anns);
  EXPECT_EQ(board[ann.id]["score"], amount);
  EXPECT_EQ(board[ann.id]["rank"], 1);
  EXPECT_EQ(board["forest-bot-1"]["rank"], 2);
}

TEST_F(LeagueFunctionsTest, AWarlordHoldsNoMoreStructuresThanTheLeagueAllows) {
  const Json anns = Join(ann);
  ASSERT_TRUE(Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID).contains("matchKey"));
  ASSERT_TRUE(Capture(ann, anns, OTHER_FREE_TILE, ArenaPlayer::NO_USER_ID).contains("matchKey"));
  EXPECT_EQ(Capture(ann, anns, "13,10:14", ArenaPlayer::NO_USER_ID), ErrorCodes::Maps::MaxCaptures);
  EXPECT_EQ(TileAt(ann, anns, "13,10:14"), nullptr);
  EXPECT_EQ(Capture(ann, anns, "1,1:14", ArenaPlayer::NO_USER_ID), ErrorCodes::General::MissingParam)
      << "no structure of the league";
  ASSERT_EQ(ann.Call("maps-abandonTile", Params(anns, OTHER_FREE_TILE)), DONE);
  EXPECT_TRUE(Capture(ann, anns, "13,10:14", ArenaPlayer::NO_USER_ID).contains("matchKey"));
}

TEST_F(LeagueFunctionsTest, AHeroRewardIsChosenOnceAmongThoseOffered) {
  const Json anns = Join(ann);
  const auto choose = [&](int hero) {
    return ann.Call("leagues-chooseHeroReward", With(Params(anns), {{"heroId", hero}}));
  };
  EXPECT_EQ(choose(99), ErrorCodes::General::MissingParam);
  EXPECT_EQ(choose(51), (Json{{"heroId", 51}}));
  EXPECT_EQ(choose(30), ErrorCodes::General::PermissionDenied);
  EXPECT_EQ(Join(ann)["heroId"], 51);
}

TEST_F(LeagueFunctionsTest, TheEndOfARoundPaysEachMemberOnceByPlaceAndMovesTheirStanding) {
  const Json anns = Join(ann);
  const Json bobs = Join(bob);
  ann.Call("leagues-chooseHeroReward", With(Params(anns), {{"heroId", 30}}));
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  Guard(ann, anns, FREE_TILE, Json::array({Hero(30)}));
  Pass(DAY);
  ann.Call("leagues-performTileAction", With(Params(anns, FREE_TILE), {{"action", "collect"}}));

  clock.Set(LocalTimeFromTimestamp(21 * DAY + 1));
  EXPECT_EQ(ann.Read("leagues/data/forest/currCycle/id"), "forest-3");
  const std::string key = "forest-forest-2";
  const Json paid = ann.Read("messages/" + ann.id + "/" + key);
  ASSERT_TRUE(paid.is_object());
  EXPECT_EQ(paid["type"], 2);
  EXPECT_EQ(paid["league"], "forest");
  EXPECT_EQ(paid["cycle"], "forest-2");
  EXPECT_EQ(paid["score"]["rank"], 1);
  EXPECT_EQ(paid["rewards"].size(), 2u);
  EXPECT_EQ(paid["rewards"][1]["itemId"], 30) << "the orbs of the chosen hero";
  EXPECT_EQ(paid["rewards"][1]["amount"], 30 * OrbsPerRankUp(30)) << "as many as the game showed";
  EXPECT_EQ(paid["groupInfo"]["newRank"]["rank"], 1);
  const Json bobsPay = bob.Read("messages/" + bob.id + "/" + key);
  ASSERT_EQ(bobsPay["rewards"].size(), 1u);
  EXPECT_EQ(bobsPay["rewards"][0]["amount"], 500);
  EXPECT_EQ(bobsPay["groupInfo"]["newRank"]["rank"], 0) << "last, at the bottom already";

  // Once: claimed, it is not written again however long the server runs.
  ASSERT_EQ(ann.Call("messages-markMessageAsRead", {{"messageId", key}}), DONE);
  Pass(DAY);
  EXPECT_EQ(ann.Read("messages/" + ann.id + "/" + key + "/didCollect"), true);
  EXPECT_EQ(ann.Read("messages/" + ann.id).size(), 1u);

  // The old membership is over, and the next round seats ann one step up.
  EXPECT_EQ(ann.Call("leagues-validateLeague", {{"name", "forest"}, {"cycle", "forest-2"}, {"group", anns["group"]}}),
            ErrorCodes::Leagues::WrongCycle);
  const Json next = Join(ann);
  EXPECT_EQ(next["groupInfo"]["rank"], 1);
  EXPECT_EQ(next["group"], "forest-0-1-1");
}

// A player who chose no hero is paid the orbs of the first one offered, as the game showed the place to win, where
// they were paid none; and as many as it showed, so many for each that the hero's first rank-up takes.
TEST_F(LeagueFunctionsTest, APlaceIsPaidTheOrbsOfTheFirstHeroOfferedWhenNoneWasChosen) {
  const Json anns = Join(ann);
  Capture(ann, anns, FREE_TILE, ArenaPlayer::NO_USER_ID);
  Guard(ann, anns, FREE_TILE, Json::array({Hero(30)}));
  Pass(DAY);
  ann.Call("leagues-performTileAction", With(Params(anns, FREE_TILE), {{"action", "collect"}}));

  clock.Set(LocalTimeFromTimestamp(21 * DAY + 1));
  const Json paid = ann.Read("messages/" + ann.id + "/forest-forest-2");
  ASSERT_EQ(paid["score"]["rank"], 1);
  ASSERT_EQ(paid["rewards"].size(), 2u);
  EXPECT_EQ(paid["rewards"][1]["rewardType"], static_cast<int>(RewardType::evoItem));
  EXPECT_EQ(paid["rewards"][1]["itemId"], 30);
  EXPECT_EQ(paid["rewards"][1]["amount"], 30 * OrbsPerRankUp(30));
}

TEST_F(LeagueFunctionsTest, AMatchBetweenPlayersIsTheCallersAgainstSomebodyElseAndTellsTheDefender) {
  const auto add = [&](const std::string& attacker, const std::string& defender, int result = 1) {
    return ann.Call("matches-addUsersMatch", {{"match", Match(attacker, defender, result)}});
  };
  EXPECT_EQ(add(bob.id, ann.id), ErrorCodes::General::PermissionDenied);
  EXPECT_EQ(add(ann.id, ann.id), ErrorCodes::General::MissingParam);
  EXPECT_EQ(add(ann.id, "nobody"), ErrorCodes::General::MissingParam);
  EXPECT_EQ(add(ann.id, bob.id, 7), ErrorCodes::General::MissingParam);
  bob.SaveRecord("Bob");
  const Json added = add(ann.id, bob.id);
  ASSERT_TRUE(added.contains("matchKey"));
  const Json match = bob.Read("matches/" + added["matchKey"].get<std::string>());
  EXPECT_EQ(match["defenderId"], bob.id);
  EXPECT_NE(match["startTime"], 5) << "the server's own time";
  EXPECT_EQ(bob.Read("messages/" + bob.id).size(), 1u);
  EXPECT_EQ(ann.Read("leagueKeep"), DENIED);

  // 500 matches against one player left 500 messages in their inbox: against one defender, three come at once and
  // then one every ten minutes.
  int matches = 1;
  for (int i = 0; i < 500; ++i) matches += add(ann.id, bob.id).contains("matchKey") ? 1 : 0;
  EXPECT_EQ(matches, 3);
  EXPECT_EQ(bob.Read("messages/" + bob.id).size(), 3u);
  clock.Advance(TimeSpan::FromMinutes(10));
  EXPECT_TRUE(add(ann.id, bob.id).contains("matchKey"));
}

// Accounts are cheap: 400 of them that each asked once to join one guild left 400 messages in its leader's inbox,
// which the leader's game heard in full on every change, 15 MB in all, while another player's reads waited 146 ms at
// the 99th percentile. An inbox keeps the newest hundred of what other players leave there, and all that the server
// pays.
TEST_F(LeagueFunctionsTest, AnInboxKeepsTheNewestHundredOfWhatOtherPlayersLeaveAndEverythingThatIsPaid) {
  bob.SaveRecord("Bob");
  const Json paid = {
      {"type", 8}, {"time", 1}, {"didCollect", false}, {"rewards", {{{"rewardType", 1}, {"amount", 5}}}}};
  Seed("messages/" + bob.id + "/dedovo-1", paid);
  std::vector<std::string> keys;
  for (int i = 0; i < 110; ++i) {
    const Json added = ann.Call("matches-addUsersMatch", {{"match", Match(ann.id, bob.id, 1)}});
    ASSERT_TRUE(added.contains("matchKey")) << added;
    keys.push_back("match-" + added["matchKey"].get<std::string>());
    clock.Advance(TimeSpan::FromMinutes(10));
  }
  const Json inbox = bob.Read("messages/" + bob.id);
  EXPECT_EQ(inbox.size(), 101u);
  EXPECT_EQ(inbox["dedovo-1"], paid);
  EXPECT_FALSE(inbox.contains(keys[9]));
  EXPECT_TRUE(inbox.contains(keys[10]));
  EXPECT_TRUE(inbox.contains(keys.back()));
  // The matches themselves stay where their messages pointed.
  EXPECT_TRUE(bob.Read("matches/" + keys.front().substr(6)).is_object());
}

}  // namespace
}  // namespace velmora::server
