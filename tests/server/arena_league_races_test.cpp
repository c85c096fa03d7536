// Battles of the arena and of the leagues asked for twice at the same moment: by one player on two servers of one
// PostgreSQL database, or by two players against one defender. On SQLite one server takes both connections.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/heroes/character_data.h"
#include "server/at_once.h"
#include "server/saved_heroes.h"

namespace velmora::server {
namespace {

constexpr int64_t DAY = 24 * 60 * 60 * 1000;
constexpr int LOSE = -1;
constexpr char TILE[] = "9,12:14";

ServerContent RacedContent() {
  return LoadWith({
      {"arena_cycles.json",
       R"([{"id": "weekly", "number": 1, "endTime": 604800000, "repeatDays": 7, "tiersVersion": 1}])"},
      {"arena_tiers.json", R"([{"tierVersion": 1, "tiers": [{"id": 1}]}])"},
      {"arena_bots.json", R"({"inputParties": [{"power": 50, "characters": [
                                {"extendedCharacter": {"baseId": 10, "level": 2}}]}],
                              "inputScores": [40], "inputNames": ["Maud Flintwick"]})"},
      {"leagues.json", R"([{"league": "forest", "repeatDays": 7,
          "tiles": ["3,5:14", "5,10:14", "7,4:14", "9,12:14", "11,6:14", "13,10:14"], "botNames": ["Fenn Oakshield"],
          "cycle": {"id": "forest", "displayName": "Forest Battlegrounds", "endTime": 604800000, "groupSize": 6,
                    "rewardTiers": [{"ranks": "1-6", "rewards": [{"rewardType": "gold", "amount": 500}]}],
                    "leagueSystem": {"allowedCaptures": 2, "ranks": {"amount": [2, 2], "ranking": {"up": 1, "down": 1}},
                                     "chooseHeroReward": {"options": [30, 51]}}}}])"},
  });
}

// Ann defends in the arena and holds a guarded structure of the forest's league; Bob and Cara attack her. Their
// requests come over the network: on PostgreSQL to two servers of the database in turn, connection by connection.
class ArenaLeagueRacesTest : public WireTest {
 protected:
  ArenaLeagueRacesTest() : WireTest(RacedContent()) { clock.Set(LocalTimeFromTimestamp(14 * DAY + 3600'000)); }

  void SetUp() override {
    WireTest::SetUp();
    if (!IsSkipped() && store.IsPostgres()) other = std::make_unique<GameServer>(store.Open(), RacedContent());
  }

  static std::string Hero(int32_t baseId) {
    auto hero = MakeRef<CharacterData>(baseId, /*startingLevel=*/4, /*startingRank=*/1, /*startingAscensionLevel=*/0);
    return ToJson(*hero);
  }

  // Each player's call of the function, with its data, at the same moment.
  std::vector<Json> AtOnce(const std::vector<const Peer*>& players, const std::string& name,
                           const std::vector<Json>& data) {
    std::vector<GameServer*> servers = {&server};
    if (other) servers.push_back(other.get());
    std::vector<CallAtOnce> calls;
    for (size_t i = 0; i < players.size(); ++i) calls.push_back({players[i], name, data[i]});
    return server::AtOnce(servers, calls);
  }

  // ---- The arena ----

  void Defend(Peer& player) {
    UploadSave(player, {MakeRef<CharacterData>(*FromJson<CharacterData>(Hero(10)))});
    ASSERT_EQ(player.Call("dedovo-player-setDefenseParty",
                          {{"power", 30}, {"characters", {Hero(10)}}, {"appVersion", "9.5.0"}})["success"],
              true);
  }
  // The attacker's card against the defender, on a list of their own.
  static Json CardAgainst(Peer& attacker, const Peer& defender) {
    const Json cards = attacker.Call("dedovo-battle-generatePotential")["items"];
    for (const Json& card : cards) {
      if (card["defenderId"] == defender.id) return card;
    }
    ADD_FAILURE() << "no card against " << defender.id << " in " << cards;
    return nullptr;
  }
  static Json Start(const Json& card) {
    return {{"potentialBattleId", card["potentialBattleId"]}, {"power", 12}, {"attackingParty", {Hero(30)}}};
  }
  static Json Lost(const Json& logId) { return {{"battleLogId", logId}, {"result", LOSE}}; }
  static int Score(Peer& player) { return player.Call("dedovo-player-getScore")["score"]; }
  static Json Logs(Peer& player) { return player.Call("dedovo-battle-getLogs")["items"]; }

  // ---- The league ----

  static Json Join(Peer& player) { return player.Call("leagues-joinLeague", {{"name", "forest"}}); }
  static Json Params(const Json& membership, const Json& more = Json::object()) {
    Json params = {
        {"league", "forest"}, {"cycle", membership["cycle"]["id"]}, {"group", membership["group"]}, {"location", TILE}};
    params.update(more);
    return params;
  }
  static Json Report(const Peer& attacker, const Peer& defender, const Json& membership, int result) {
    ArenaMatch match;
    match.attackerId = attacker.id;
    match.defenderId = defender.id;
    match.result = result;
    return Params(membership, {{"match", ToJson(match)}});
  }
  // Ann takes the free structure and sets a guard on it.
  Json Held() {
    const Json anns = Join(ann);
    ArenaMatch free;
    free.attackerId = ann.id;
    free.defenderId = ArenaPlayer::NO_USER_ID;
    free.result = ArenaMatch::ATTACKER_WON;
    EXPECT_TRUE(ann.Call("maps-addTileMatch", Params(anns, {{"match", ToJson(free)}})).contains("matchKey"));
    Json guard = Json::parse(ToJson(CharacterDTO()));
    guard["baseId"] = 30;
    EXPECT_TRUE(ann.Call("maps-setCharactersOnTile", Params(anns, {{"characters", Json::array({guard}).dump()}}))
                    .contains("tileInfo"));
    return anns;
  }
  Json TileOf(const Json& membership) {
    return ann.Read("maps/14/" + membership["group"].get<std::string>() + "/dynamicTiles/" + TILE);
  }

  Peer cara{server};
  // The second server of the database, on PostgreSQL.
  std::unique_ptr<GameServer> other;
};

// Bob starts the same card's battle on two servers at once and ends both battles at once, then one of them twice:
// each battle is settled once, as a battle left for another is, and Ann's score moves by the card's stake for each
// of them, never twice for one.
TEST_F(ArenaLeagueRacesTest, OneCardStartedAndEndedOnTwoServersAtOnceSettlesEachBattleOnce) {
  Defend(ann);
  const Json card = CardAgainst(bob, ann);
  const int stake = card["defendStats"]["winScoreDelta"];
  const std::vector<Json> started = AtOnce({&bob, &bob}, "dedovo-battle-start", {Start(card), Start(card)});
  ASSERT_EQ(Taken(started), 2) << started[0] << started[1];
  const Json logIds = {Outcome(started[0])["battleLog"]["id"], Outcome(started[1])["battleLog"]["id"]};
  ASSERT_NE(logIds[0], logIds[1]);
  // The later start lost the earlier battle; its end is refused, and the other's taken.
  const std::vector<Json> ended = AtOnce({&bob, &bob}, "dedovo-battle-end", {Lost(logIds[0]), Lost(logIds[1])});
  EXPECT_EQ(Taken(ended), 1) << ended[0] << ended[1];
  const std::vector<Json> again = AtOnce({&bob, &bob}, "dedovo-battle-end", {Lost(logIds[0]), Lost(logIds[1])});
  EXPECT_EQ(Taken(again), 0) << again[0] << again[1];

  EXPECT_EQ(Score(ann), 2 * stake);
  EXPECT_EQ(Score(bob), 0);
  const Json logs = Logs(bob);
  ASSERT_EQ(logs.size(), 2u);
  for (const Json& log : logs) EXPECT_EQ(log["result"], LOSE) << log;
  EXPECT_EQ(Logs(ann).size(), 2u);
}

// One battle ended on two servers at the same moment is ended once: the other end is told that it is over, and the
// scores move once.
TEST_F(ArenaLeagueRacesTest, OneBattleEndedOnTwoServersAtOnceIsEndedOnce) {
  Defend(ann);
  for (int round = 0; round < 3; ++round) {
    clock.Advance(TimeSpan::FromMinutes(1));
    const int before = Score(ann);
    const Json card = CardAgainst(bob, ann);
    const Json logId = bob.Call("dedovo-battle-start", Start(card))["battleLog"]["id"];
    ASSERT_TRUE(logId.is_number_integer());
    const std::vector<Json> ended = AtOnce({&bob, &bob}, "dedovo-battle-end", {Lost(logId), Lost(logId)});
    ASSERT_EQ(Taken(ended), 1) << ended[0] << ended[1];
    for (const Json& reply : ended) {
      if (!reply.contains("result")) EXPECT_EQ(Outcome(reply), ErrorCodes::General::PermissionDenied) << reply;
    }
    EXPECT_EQ(Score(ann), before + card["defendStats"]["winScoreDelta"].get<int>());
  }
}

// Bob and Cara attack Ann on two servers at the same moment and both lose: both battles stand in her log and both
// stakes are on her score, none lost to the other.
TEST_F(ArenaLeagueRacesTest, ADefenderAttackedByTwoPlayersAtOnceOnTwoServersGainsFromBoth) {
  Defend(ann);
  const Json bobsCard = CardAgainst(bob, ann);
  const Json carasCard = CardAgainst(cara, ann);

  const std::vector<Json> started = AtOnce({&bob, &cara}, "dedovo-battle-start", {Start(bobsCard), Start(carasCard)});
  ASSERT_EQ(Taken(started), 2) << started[0] << started[1];
  const std::vector<Json> ended =
      AtOnce({&bob, &cara}, "dedovo-battle-end",
             {Lost(Outcome(started[0])["battleLog"]["id"]), Lost(Outcome(started[1])["battleLog"]["id"])});
  ASSERT_EQ(Taken(ended), 2) << ended[0] << ended[1];

  EXPECT_EQ(Score(ann),
            bobsCard["defendStats"]["winScoreDelta"].get<int>() + carasCard["defendStats"]["winScoreDelta"].get<int>());
  const Json logs = Logs(ann);
  ASSERT_EQ(logs.size(), 2u);
  for (const Json& log : logs) {
    EXPECT_EQ(log["result"], LOSE) << log;
    EXPECT_EQ(log["potentialBattle"]["isAttack"], false) << log;
  }
}

// Bob's battle over Ann's guarded structure, reported on two servers at once, counts once: one match, one message in
// her inbox, and the structure stays hers without its lock.
TEST_F(ArenaLeagueRacesTest, AStructuresBattleReportedOnTwoServersAtOnceCountsOnce) {
  const Json anns = Held();
  const Json bobs = Join(bob);
  for (int round = 0; round < 3; ++round) {
    clock.Advance(TimeSpan::FromMinutes(1));
    ASSERT_TRUE(bob.Call("leagues-performTileAction", Params(bobs, {{"action", "startBattle"}})).contains("seed"));
    const Json report = Report(bob, ann, bobs, ArenaMatch::DEFENDER_WON);
    const std::vector<Json> reported = AtOnce({&bob, &bob}, "maps-addTileMatch", {report, report});
    ASSERT_EQ(Taken(reported), 1) << reported[0] << reported[1];
    for (const Json& reply : reported) {
      if (!reply.contains("result")) EXPECT_EQ(Outcome(reply), ErrorCodes::Maps::OwnerChanged) << reply;
    }
    const Json tile = TileOf(anns);
    EXPECT_EQ(tile["ownerId"], ann.id);
    EXPECT_FALSE(tile.contains("items")) << tile;
  }
  const Json matches = ann.Read("matches");
  EXPECT_EQ(matches.size(), 4u) << "her capture and one match of each battle";
  EXPECT_EQ(ann.Read("messages/" + ann.id).size(), 3u);
}

// Bob and Cara start a battle over Ann's structure on two servers at the same moment: one of them locks it, and the
// other is told that it is fought over.
TEST_F(ArenaLeagueRacesTest, AStructureAttackedByTwoPlayersAtOnceOnTwoServersIsLockedForOne) {
  const Json anns = Held();
  const Json bobs = Join(bob);
  const Json caras = Join(cara);
  ASSERT_EQ(bobs["group"], caras["group"]);

  const std::vector<Json> started =
      AtOnce({&bob, &cara}, "leagues-performTileAction",
             {Params(bobs, {{"action", "startBattle"}}), Params(caras, {{"action", "startBattle"}})});
  ASSERT_EQ(Taken(started), 1) << started[0] << started[1];
  const bool bobHasIt = started[0].contains("result");
  EXPECT_EQ(Outcome(started[bobHasIt ? 1 : 0]), ErrorCodes::Maps::ShieldedTile);
  const Peer& attacker = bobHasIt ? bob : cara;
  const Json tile = TileOf(anns);
  ASSERT_EQ(tile["items"].size(), 1u) << tile;
  EXPECT_EQ(tile["items"][0]["activatedUser"], attacker.id);

  // Only the one who holds the lock reports the battle.
  const std::vector<Json> reported =
      AtOnce({&bob, &cara}, "maps-addTileMatch",
             {Report(bob, ann, bobs, ArenaMatch::DEFENDER_WON), Report(cara, ann, caras, ArenaMatch::DEFENDER_WON)});
  EXPECT_EQ(Taken(reported), 1) << reported[0] << reported[1];
  EXPECT_TRUE(reported[bobHasIt ? 0 : 1].contains("result"));
  EXPECT_EQ(TileOf(anns)["ownerId"], ann.id);
}

// The round ends while Ann and Bob ask the two servers at the same moment, and each server turns the round over
// before their request: each is paid once, and Ann, who led with points, climbs one step of the ladder, not two.
TEST_F(ArenaLeagueRacesTest, ARoundThatEndsIsPaidOnceThoughTwoServersTurnItOverAtOnce) {
  const Json anns = Held();
  Join(bob);
  clock.Advance(TimeSpan::FromDays(1));
  ASSERT_GT(ann.Call("leagues-performTileAction", Params(anns, {{"action", "collect"}})).value("amount", 0), 0);

  clock.Set(LocalTimeFromTimestamp(21 * DAY + 1));
  const Json join = {{"name", "forest"}};
  const std::vector<Json> joined = AtOnce({&ann, &bob}, "leagues-joinLeague", {join, join});
  ASSERT_EQ(Taken(joined), 2) << joined[0] << joined[1];
  EXPECT_EQ(Outcome(joined[0])["cycle"]["id"], "forest-3");
  EXPECT_EQ(Outcome(joined[0])["groupInfo"], (Json{{"tier", 0}, {"rank", 1}})) << "one step up";
  EXPECT_EQ(Outcome(joined[1])["groupInfo"], (Json{{"tier", 0}, {"rank", 0}}));

  const std::string key = "forest-forest-2";
  const Json paid = ann.Read("messages/" + ann.id + "/" + key);
  EXPECT_EQ(paid["groupInfo"]["oldRank"]["rank"], 0) << paid;
  EXPECT_EQ(paid["groupInfo"]["newRank"]["rank"], 1) << paid;
  EXPECT_EQ(bob.Read("messages/" + bob.id).size(), 1u);
  EXPECT_EQ(Join(ann)["groupInfo"], Outcome(joined[0])["groupInfo"]);
}

}  // namespace
}  // namespace velmora::server
