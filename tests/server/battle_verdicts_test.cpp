#include <nlohmann/json.hpp>

#include "core/json/archive.h"
#include "core/random/game_random.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/arena/dedovo/battle_result.h"
#include "game/backend/gateway/error_codes.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/data/heroes/character_data.h"
#include "game/session/new_game_heroes.h"
#include "server/at_once.h"
#include "server/functions/held_heroes.h"
#include "server/saved_heroes.h"
#include "server/wire_test.h"
#include "support/battle_test.h"

namespace velmora::server {
namespace {

constexpr int WIN = static_cast<int>(BattleResult::Win);
constexpr int LOSE = static_cast<int>(BattleResult::Lose);
constexpr int RAN_OUT = static_cast<int>(BattleResult::None);
const Json REFUSED = ErrorCodes::General::PermissionDenied;

// Ann and Bob on a server of the test's store, which holds the content that the test gives it and rolls its own dice.
class ServerBattleTest : public BattleTest {
 protected:
  explicit ServerBattleTest(ServerContent (*content)())
      : content(content), server(store.Open(), content(), BattleDice(Random(7))) {}

  void SetUp() override {
    BattleTest::SetUp();
    if (PlaysOnPostgres() && !TestCluster()) GTEST_SKIP() << NO_CLUSTER;
  }

  // The servers of the store: on PostgreSQL a second one beside the first.
  std::vector<GameServer*> Servers() {
    if (store.IsPostgres() && !other)
      other = std::make_unique<GameServer>(store.Open(), content(), BattleDice(Random(8)));
    std::vector<GameServer*> servers = {&server};
    if (other) servers.push_back(other.get());
    return servers;
  }

  const Ids kinds = DefineMotleyKinds();
  TestStore store{Folders::Data() / "server.db"};
  ServerContent (*const content)();
  GameServer server;
  std::unique_ptr<GameServer> other;
  Peer ann{server};
  Peer bob{server};
};

// Ann defends with one side of a battle of five against five and Bob attacks her with the other; the battle is fought
// on Bob's device by the game's rules, and the server fights its record again.
class BattleVerdictsTest : public ServerBattleTest {
 protected:
  BattleVerdictsTest() : ServerBattleTest(&Content) {}

  static ServerContent Content() {
    return LoadWith({{"arena_cycles.json", R"([{"id": "weekly", "number": 1, "endTime": 604800000,
                                              "repeatDays": 7, "tiersVersion": 1}])"},
                     {"arena_tiers.json", R"([{"tierVersion": 1, "tiers": [{"id": 1}]}])"}});
  }

  static Json Party(const Player& side) {
    Json heroes = Json::array();
    for (const Ref<Character>& hero : side.Party()) heroes.push_back(ToJson(*hero->Data()));
    return heroes;
  }

  // The battle, not fought yet, with Ann's defence set and Bob's attack begun against it.
  Ref<BattleInfo> Begin(int64_t seed) {
    // At the pace of honest play.
    clock.Advance(TimeSpan::FromMinutes(1));
    GameRandom::Seed(seed);
    Ref<BattleInfo> battle = RandomBattle(kinds, 5);
    // Each defends and attacks with the heroes of their save.
    UploadSave(ann, Character::ToCharacterData(battle->enemyPlayer->Party()));
    EXPECT_EQ(
        ann.Call("dedovo-player-setDefenseParty",
                 {{"power", 30}, {"characters", Party(*battle->enemyPlayer)}, {"appVersion", "9.5.0"}})["success"],
        true);
    UploadSave(bob, Character::ToCharacterData(battle->localPlayer->Party()));
    card = bob.Call("dedovo-battle-generatePotential")["items"].at(0);
    EXPECT_EQ(card["defenderId"], ann.id);
    attackingParty = Party(*battle->localPlayer);
    const Json started = bob.Call("dedovo-battle-start", {{"potentialBattleId", card["potentialBattleId"]},
                                                          {"power", 30},
                                                          {"attackingParty", Party(*battle->localPlayer)}});
    logId = started["battleLog"]["id"];
    diceSeed = started["seed"];
    battle->RollServerDice(diceSeed);
    return battle;
  }

  // Begun and fought to its end.
  Ref<BattleInfo> Fought(int64_t seed) {
    Ref<BattleInfo> battle = Begin(seed);
    FightQuickly(battle);
    return battle;
  }

  static int ResultOf(const BattleInfo& battle) { return battle.result == BattleInfoResult::Victory ? WIN : LOSE; }

  Json End(int result, const std::optional<std::string>& record, std::optional<int64_t> seed = {}) {
    Json params = {{"battleLogId", logId}, {"result", result}};
    if (record) params["battle"] = *record;
    if (record) params["seed"] = seed.value_or(diceSeed);
    return bob.Call("dedovo-battle-end", params);
  }
  Json End(int result, const BattleData& record, std::optional<int64_t> seed = {}) {
    return End(result, record.LeanText(), seed);
  }

  // A battle that the attacker wins.
  Ref<BattleInfo> Won() {
    Ref<BattleInfo> battle;
    for (int64_t seed = 1; !battle || battle->result != BattleInfoResult::Victory; ++seed) battle = Fought(seed);
    return battle;
  }

  int Score(Peer& player) { return player.Call("dedovo-player-getScore")["score"]; }

  // The player's cloud save, holding these heroes, uploaded as the game uploads it.
  static void Login(Peer& player, int64_t power) {
    const Json scores = Json::array({{{"name", "power"}, {"score", power}}});
    ASSERT_EQ(player.Call("users-login", {{"charactersAmount", 5}, {"power", power}, {"scores", scores.dump()}}),
              Json::object());
  }

  int64_t logId = 0;
  int64_t diceSeed = 0;
  // The card that the battle was begun from, and the party that attacked.
  Json card;
  Json attackingParty;
};

TEST_F(BattleVerdictsTest, AnHonestBattleIsTakenAsItsRecordEnds) {
  bool sawWin = false;
  bool sawLoss = false;
  for (int64_t seed = 1; seed < 40 && !(sawWin && sawLoss); ++seed) {
    SCOPED_TRACE(seed);
    const Ref<BattleInfo> battle = Fought(seed);
    if (battle->result != BattleInfoResult::Victory && battle->result != BattleInfoResult::Defeat) continue;
    const int before = Score(bob);
    ASSERT_EQ(End(ResultOf(*battle), *battle->GetReplayData())["success"], true);
    (battle->result == BattleInfoResult::Victory ? sawWin : sawLoss) = true;
    if (battle->result == BattleInfoResult::Victory) EXPECT_GT(Score(bob), before);
  }
  EXPECT_TRUE(sawWin);
  EXPECT_TRUE(sawLoss);
}

// A win is taken only as the record gives it: a win with no record, and a win whose record stops before anybody has
// fallen are refused, and leave the battle to be ended truly.
TEST_F(BattleVerdictsTest, AResultThatTheRecordDoesNotGiveIsRefused) {
  const Ref<BattleInfo> battle = Won();
  const Ref<BattleData> record = battle->GetReplayData();
  BattleData cutShort(*record);
  cutShort.actions.resize(2);

  EXPECT_EQ(End(WIN, std::nullopt), REFUSED);
  EXPECT_EQ(End(WIN, cutShort), REFUSED);
  EXPECT_EQ(Score(bob), 0);
  EXPECT_EQ(End(WIN, *record)["success"], true);
  EXPECT_GT(Score(bob), 0);
  // A beaten opponent stays on the list as beaten, and cannot be fought again.
  const Json beaten = bob.Call("dedovo-battle-getPotential")["items"][0];
  EXPECT_EQ(beaten["battleResult"], WIN);
  EXPECT_EQ(bob.Call("dedovo-battle-start", {{"potentialBattleId", beaten["potentialBattleId"]},
                                             {"power", 30},
                                             {"attackingParty", Party(*battle->localPlayer)}}),
            REFUSED);
}

// A retreat, or a battle that ran out of time, is the attacker's loss, whatever its record holds: either may stop the
// battle just as the winning blow was given, or with an order given whose rolls never came, which the server used to
// fight again, logging the missing rolls, and refuse as a win that was not claimed.
TEST_F(BattleVerdictsTest, ALossIsTakenAsSaidWhereverItsRecordStops) {
  for (const int result : {LOSE, RAN_OUT}) {
    for (const bool rolled : {true, false}) {
      SCOPED_TRACE(testing::Message() << result
                                      << (rolled ? ", the winning blow given" : ", the last order not rolled"));
      BattleData record = *Won()->GetReplayData();
      if (!rolled) record.actionRandomResults.pop_back();
      const Json ended = End(result, record);
      EXPECT_TRUE(ended.is_object() && ended.value("success", false)) << ended;
      EXPECT_EQ(End(WIN, record), REFUSED) << "ended once";
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      EXPECT_EQ(Score(bob), 0);
    }
  }
}

TEST_F(BattleVerdictsTest, ARecordOfOtherHeroesOrOrdersIsRefused) {
  const Ref<BattleInfo> battle = Won();
  const std::string honest = battle->GetReplayData()->LeanText();
  const std::vector<std::pair<const char*, void (*)(BattleData&)>> forgeries = {
      {"a stronger attacker", [](BattleData& r) { ++r.playerHeroes[0]->level; }},
      {"a better ability", [](BattleData& r) { ++r.playerHeroes[0]->abilities[0]->damageLevel; }},
      {"a defender left out", [](BattleData& r) { r.enemyHeroes.pop_back(); }},
      {"an order of a hero not on the board", [](BattleData& r) { r.actions[0].heroIndex = 5; }},
      {"an ability the hero lacks", [](BattleData& r) { r.actions[0].abilityId = 77777; }},
      {"an order aimed off the board", [](BattleData& r) { r.actions[0].position.row = 40; }},
      {"health that the battle did not leave", [](BattleData& r) { r.actions[3].liveHeroesHP = {77777}; }},
      {"no rolls", [](BattleData& r) { r.actionRandomResults.clear(); }},
  };
  for (const auto& [forgery, change] : forgeries) {
    SCOPED_TRACE(forgery);
    BattleData record = FromJson<BattleData>(honest).Value();
    change(record);
    EXPECT_EQ(End(WIN, record), REFUSED);
  }
  TakeErrors();
  EXPECT_EQ(Score(bob), 0);
  EXPECT_EQ(End(WIN, honest)["success"], true);
}

// The dice are the server's: a record whose rolls were changed to suit, or an end that names dice of another seed, is
// refused; the honest end is taken once, and a battle is ended only once.
TEST_F(BattleVerdictsTest, ABattleIsWonOnceWithTheServersDice) {
  const Ref<BattleInfo> battle = Won();
  const BattleData honest = *battle->GetReplayData();
  BattleData luckier = honest;
  for (PrecalcRandomResults& rolls : luckier.actionRandomResults) rolls.criticalValue = 0;

  EXPECT_EQ(End(WIN, luckier), REFUSED);
  EXPECT_EQ(End(WIN, honest, diceSeed + 1), REFUSED);
  EXPECT_EQ(End(WIN, honest.LeanText(), std::nullopt)["success"], true);
  const int won = Score(bob);
  EXPECT_GT(won, 0);
  EXPECT_EQ(End(WIN, honest), REFUSED);
  EXPECT_EQ(Score(bob), won);
}

// A battle that the game fights with dice of a seed of its choosing is refused whatever seed its end names, as is the
// end of a battle that the server never opened.
TEST_F(BattleVerdictsTest, ABattleFoughtWithTheGamesOwnDiceIsRefused) {
  Ref<BattleInfo> battle;
  for (int64_t seed = 1; !battle || battle->result != BattleInfoResult::Victory; ++seed) {
    battle = Begin(seed);
    battle->RollServerDice(diceSeed + 1);
    FightQuickly(battle);
  }
  const BattleData record = *battle->GetReplayData();
  EXPECT_EQ(End(WIN, record), REFUSED);
  EXPECT_EQ(End(WIN, record, diceSeed + 1), REFUSED);
  logId += 1;
  EXPECT_EQ(End(LOSE, std::nullopt), REFUSED);
  TakeErrors();
  EXPECT_EQ(Score(bob), 0);
}

// A power reported above what the heroes of the player's cloud save give is taken as what they give, in the record
// and on the board; one within it is taken as said. Without a save it is no more than a new game's hero.
TEST_F(BattleVerdictsTest, ThePowerReportedIsNoMoreThanTheSavedHeroesGive) {
  const auto reported = [&] { return ann.Read("users/" + ann.id + "/totalArmyPower"); };
  Login(ann, INT32_MAX);
  EXPECT_EQ(reported(), NewGamePower());

  GameRandom::Seed(3);
  const std::vector<Ref<Character>> heroes = RandomBattle(kinds, 5)->localPlayer->Party();
  UploadSave(ann, Character::ToCharacterData(heroes));
  const int32_t held = AutoBattleSystem::CalcArmyStrength(heroes);
  ASSERT_GT(held, 1);
  Login(ann, INT32_MAX);
  EXPECT_EQ(reported(), held);
  EXPECT_EQ(ann.Read("leaderboards/global/power/" + ann.id + "/score"), held);
  Login(ann, held - 1);
  EXPECT_EQ(reported(), held - 1);
}

// Where the server holds the attacker's cloud save, an attacking party of a hero that the save lacks, or that has grown
// past it, is refused; the saved heroes are taken. Without a save, a party is taken only as strong as a new game's.
TEST_F(BattleVerdictsTest, AnAttackerFightsOnlyWithTheHeroesOfTheirSave) {
  GameRandom::Seed(1);
  const Ref<BattleInfo> battle = RandomBattle(kinds, 5);
  UploadSave(ann, Character::ToCharacterData(battle->enemyPlayer->Party()));
  EXPECT_EQ(ann.Call("dedovo-player-setDefenseParty",
                     {{"power", 30}, {"characters", Party(*battle->enemyPlayer)}, {"appVersion", "9.5.0"}})["success"],
            true);
  std::vector<Ref<CharacterData>> saved = Character::ToCharacterData(battle->localPlayer->Party());
  const Json card = bob.Call("dedovo-battle-generatePotential")["items"].at(0);
  const auto start = [&](const Json& party) {
    return bob.Call("dedovo-battle-start",
                    {{"potentialBattleId", card["potentialBattleId"]}, {"power", 30}, {"attackingParty", party}});
  };
  const Json party = Party(*battle->localPlayer);
  const auto changed = [&](auto change) {
    Json forged = party;
    auto hero = FromJson<CharacterData>(forged[0].get<std::string>()).Value();
    change(hero);
    forged[0] = ToJson(hero);
    return forged;
  };
  ASSERT_GT(WeighedPower(saved, {}), NewGamePower());
  EXPECT_EQ(start(party), REFUSED);
  EXPECT_EQ(start(changed([](CharacterData& hero) { hero.baseId = 999'999; })), REFUSED);
  // A new game's hero is taken, but not two of them.
  Json newGameParty = Json::array();
  for (const int32_t kind : NewGameHeroIds()) {
    const Ref<CharacterData> hero = MakeNewGameHero(kind)->Data();
    hero->positionIndex = static_cast<int32_t>(newGameParty.size());
    newGameParty.push_back(ToJson(*hero));
  }
  EXPECT_TRUE(start(Json::array({newGameParty[0]})).contains("seed"));
  EXPECT_EQ(start(Json::array({newGameParty[0], newGameParty[1]})), REFUSED);

  UploadSave(bob, saved);
  EXPECT_EQ(start(changed([](CharacterData& hero) { ++hero.level; })), REFUSED);
  EXPECT_EQ(start(changed([](CharacterData& hero) { ++hero.statLevels.at(0); })), REFUSED);
  EXPECT_EQ(start(changed([](CharacterData& hero) { hero.serialId += 1000; })), REFUSED);
  EXPECT_TRUE(start(party).contains("seed"));
}

// Bob's win, ended on one server as he starts the beaten card's battle again on another, is taken or the battle is lost
// to the new start, never both; and a win ended on two servers at once is won once.
TEST_F(BattleVerdictsTest, AWinRacedOnTwoServersIsTakenOnce) {
  for (const bool startsAgain : {true, false, true}) {
    SCOPED_TRACE(startsAgain ? "ended and started again" : "ended twice");
    const BattleData record = *Won()->GetReplayData();
    const Json end = {{"battleLogId", logId}, {"result", WIN}, {"battle", record.LeanText()}, {"seed", diceSeed}};
    const Json again = {
        {"potentialBattleId", card["potentialBattleId"]}, {"power", 30}, {"attackingParty", attackingParty}};
    const int before = Score(bob);
    const size_t logsBefore = bob.Call("dedovo-battle-getLogs")["items"].size();
    const std::vector<Json> replies = AtOnce(
        Servers(), {{&bob, "dedovo-battle-end", end},
                    {&bob, startsAgain ? "dedovo-battle-start" : "dedovo-battle-end", startsAgain ? again : end}});
    ASSERT_EQ(Taken(replies), 1) << replies[0] << replies[1];
    const Json refused = Outcome(replies[replies[0].contains("result") ? 1 : 0]);
    EXPECT_EQ(refused, REFUSED);

    const Json logs = bob.Call("dedovo-battle-getLogs")["items"];
    const auto won = std::ranges::find(logs, Json(logId), [](const Json& log) { return log["id"]; });
    ASSERT_NE(won, logs.end());
    if (!startsAgain || replies[0].contains("result")) {
      EXPECT_EQ((*won)["result"], WIN);
      EXPECT_EQ(Score(bob), before + card["attackStats"]["winScoreDelta"].get<int>());
      EXPECT_EQ(logs.size(), logsBefore);
    } else {
      // The new start came first: the battle it left was lost, and its win came too late.
      EXPECT_EQ((*won)["result"], LOSE);
      EXPECT_EQ(Score(bob), std::max(0, before + card["attackStats"]["loseScoreDelta"].get<int>()));
      EXPECT_EQ(logs.size(), logsBefore + 1);
    }
  }
}

// Ann holds a structure of the forest's league and guards it with one side of a battle of five against five; Bob
// attacks it with the other, fights it on his device by the game's rules and reports it, and the server fights a won
// battle's record again against the guards that stood when it began.
class TileBattleVerdictsTest : public ServerBattleTest {
 protected:
  static constexpr char TILE[] = "9,12:14";

  TileBattleVerdictsTest() : ServerBattleTest(&Content) {}

  static ServerContent Content() {
    return LoadWith({{"leagues.json", R"([{"league": "forest", "repeatDays": 7, "tiles": ["3,5:14", "9,12:14"],
                                               "botNames": ["Fenn Oakshield"],
                                               "cycle": {"id": "forest", "displayName": "Forest Battlegrounds",
                                                         "endTime": 604800000, "groupSize": 6,
                                                         "leagueSystem": {"allowedCaptures": 2}}}])"},
                     {"arena_bots.json", R"({"inputParties": [{"power": 50, "characters":
                                                  [{"extendedCharacter": {"baseId": 10, "level": 2}}]}],
                                                 "inputScores": [40], "inputNames": ["Hobb"]})"}});
  }

  void SetUp() override {
    ServerBattleTest::SetUp();
    if (IsSkipped()) return;
    membership = ann.Call("leagues-joinLeague", {{"name", "forest"}});
    ASSERT_EQ(bob.Call("leagues-joinLeague", {{"name", "forest"}})["group"], membership["group"]);
    ASSERT_TRUE(Report(ann, ArenaPlayer::NO_USER_ID, ArenaMatch::ATTACKER_WON).contains("matchKey"));
  }

  Json OnTile(Peer& player, const char* function, const Json& more) {
    Json params = {
        {"league", "forest"}, {"cycle", membership["cycle"]["id"]}, {"group", membership["group"]}, {"location", TILE}};
    params.update(more);
    return player.Call(function, params);
  }

  Json Report(Peer& attacker, const std::string& defender, int result,
              const std::optional<BattleData>& record = std::nullopt) {
    ArenaMatch match;
    match.attackerId = attacker.id;
    match.defenderId = defender;
    match.result = result;
    match.startTime = 5;
    Json params = {{"match", ToJson(match)}};
    if (record) params.update({{"battle", record->LeanText()}, {"seed", diceSeed}});
    return OnTile(attacker, "maps-addTileMatch", params);
  }
  Json Report(int result, const BattleData& record) { return Report(bob, ann.id, result, record); }

  // Ann guards the structure with one side of the battle of this seed, and Bob's attack on it begins and is fought to
  // its end with the server's dice.
  Ref<BattleInfo> Fought(int64_t seed) {
    // At the pace of honest play.
    clock.Advance(TimeSpan::FromMinutes(1));
    GameRandom::Seed(seed);
    Ref<BattleInfo> battle = RandomBattle(kinds, 5);
    Json guards = Json::array();
    for (const Ref<Character>& hero : battle->enemyPlayer->Party()) {
      guards.push_back(Json::parse(ToJson(*hero->Data())));
    }
    EXPECT_TRUE(OnTile(ann, "maps-setCharactersOnTile", {{"characters", guards.dump()}}).contains("tileInfo"));
    diceSeed = OnTile(bob, "leagues-performTileAction", {{"action", "startBattle"}}).at("seed");
    battle->RollServerDice(diceSeed);
    FightQuickly(battle);
    return battle;
  }

  // A battle that Bob wins; those that he loses on the way are reported as the game reports them.
  Ref<BattleInfo> Won() {
    for (int64_t seed = 1;; ++seed) {
      Ref<BattleInfo> battle = Fought(seed);
      if (battle->result == BattleInfoResult::Victory) return battle;
      EXPECT_TRUE(Report(ArenaMatch::DEFENDER_WON, *battle->GetReplayData()).contains("matchKey"));
    }
  }

  Json Owner() {
    return ann.Read("maps/14/" + membership["group"].get<std::string>() + "/dynamicTiles/" + TILE + "/ownerId");
  }

  Json membership;
  int64_t diceSeed = 0;
};

// A retreat, or a battle that ran out of time, is the attacker's loss, whatever its record holds: either may stop the
// battle just as the winning blow was given, or with an order given whose rolls never came, which the server used to
// fight again, logging the missing rolls, and refuse as a win that was not claimed, keeping the structure locked.
TEST_F(TileBattleVerdictsTest, ALossOverAStructureIsTakenAsSaidWhereverItsRecordStops) {
  for (const bool rolled : {true, false}) {
    SCOPED_TRACE(rolled ? "the winning blow given" : "the last order not rolled");
    BattleData record = *Won()->GetReplayData();
    if (!rolled) record.actionRandomResults.pop_back();
    EXPECT_TRUE(Report(ArenaMatch::DEFENDER_WON, record).contains("matchKey"));
    EXPECT_EQ(Report(ArenaMatch::ATTACKER_WON, record), ErrorCodes::Maps::OwnerChanged) << "a battle counts once";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Owner(), ann.id);
  }
}

// A win is taken only as the record gives it: one without a record, or whose record stops before anybody has fallen,
// is refused and leaves the battle to be reported truly.
TEST_F(TileBattleVerdictsTest, AWinOverAStructureIsTakenOnlyAsItsRecordEnds) {
  const BattleData record = *Won()->GetReplayData();
  BattleData cutShort = record;
  cutShort.actions.resize(2);
  EXPECT_EQ(Report(bob, ann.id, ArenaMatch::ATTACKER_WON), REFUSED);
  EXPECT_EQ(Report(ArenaMatch::ATTACKER_WON, cutShort), REFUSED);
  EXPECT_EQ(Owner(), ann.id);
  EXPECT_TRUE(Report(ArenaMatch::ATTACKER_WON, record).contains("matchKey"));
  EXPECT_EQ(Owner(), bob.id);
}

}  // namespace
// Bob's win over the structure, reported on two servers at once, counts once: the structure is his, with one match.
TEST_F(TileBattleVerdictsTest, AWinOverAStructureReportedOnTwoServersAtOnceCountsOnce) {
  const BattleData record = *Won()->GetReplayData();
  ArenaMatch match;
  match.attackerId = bob.id;
  match.defenderId = ann.id;
  match.result = ArenaMatch::ATTACKER_WON;
  const Json report = {{"league", "forest"},
                       {"cycle", membership["cycle"]["id"]},
                       {"group", membership["group"]},
                       {"location", TILE},
                       {"match", ToJson(match)},
                       {"battle", record.LeanText()},
                       {"seed", diceSeed}};
  const size_t matches = ann.Read("matches").size();
  const std::vector<Json> replies =
      AtOnce(Servers(), {{&bob, "maps-addTileMatch", report}, {&bob, "maps-addTileMatch", report}});
  ASSERT_EQ(Taken(replies), 1) << replies[0] << replies[1];
  EXPECT_EQ(Outcome(replies[replies[0].contains("result") ? 1 : 0]), ErrorCodes::Maps::OwnerChanged);
  EXPECT_EQ(Owner(), bob.id);
  EXPECT_EQ(ann.Read("matches").size(), matches + 1);
}

}  // namespace velmora::server
