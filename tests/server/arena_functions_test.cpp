#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/rewards/records/reward_type.h"
#include "game/session/new_game_heroes.h"
#include "server/functions/held_heroes.h"
#include "server/saved_heroes.h"
#include "server/wire_test.h"

namespace velmora::server {
namespace {

using namespace ErrorCodes::General;

constexpr int64_t DAY = 24 * 60 * 60 * 1000;

// A weekly cycle whose third round runs, and one special cycle to come with tiers of its own.
class ArenaFunctionsTest : public WireTest {
 protected:
  ArenaFunctionsTest()
      : WireTest(LoadWith({
            {"arena_cycles.json", R"([{"id": "weekly", "number": 1, "endTime": 604800000, "repeatDays": 7,
                                       "tiersVersion": 1},
                                      {"id": "special", "number": 100, "startTime": 2592000000,
                                       "endTime": 2678400000, "tiersVersion": 2}])"},
            {"arena_tiers.json", R"([{"tierVersion": 1, "tiers": [{"id": 1}, {"id": 2, "minScore": 100, "type": 1}]},
                                     {"tierVersion": 2, "tiers": [{"id": 3, "type": 9}]},
                                     {"tierVersion": 3, "tiers": [{"id": 4}]}])"},
            {"arena_bots.json", R"({"inputParties": [{"power": 50, "characters": [
                                      {"extendedCharacter": {"baseId": 10, "level": 2}}]}],
                                    "inputScores": [40], "inputNames": ["Maud Flintwick"]})"},
        })) {
    clock.Set(LocalTimeFromTimestamp(14 * DAY + 3600'000));
  }

  static Ref<CharacterData> HeroData(int32_t baseId, int32_t position = 0) {
    auto hero = MakeRef<CharacterData>(baseId, /*startingLevel=*/4, /*startingRank=*/1, /*startingAscensionLevel=*/0);
    hero->positionIndex = position;
    return hero;
  }
  static std::string Hero(int32_t baseId, int32_t position = 0) { return ToJson(*HeroData(baseId, position)); }
  // One that no hero of the game can be: others would see it and fight it.
  static std::string Beyond(int32_t level, int32_t rank, int32_t ascension) {
    CharacterData hero(1, level, rank, ascension);
    return ToJson(hero);
  }
  // As the game defends: with heroes of the save that it has uploaded.
  static Json Defend(Peer& player, const Json& characters, const std::string& version = "9.5.0") {
    std::vector<Ref<CharacterData>> heroes;
    for (const Json& hero : characters) {
      if (!hero.is_string()) break;
      if (const auto record = FromJson<CharacterData>(hero.get<std::string>())) {
        heroes.push_back(MakeRef<CharacterData>(*record));
      }
    }
    if (!heroes.empty()) UploadSave(player, heroes);
    return player.Call("dedovo-player-setDefenseParty",
                       {{"power", 30}, {"characters", characters}, {"appVersion", version}});
  }
  static Json Start(Peer& player, const Json& offerId) {
    return player.Call("dedovo-battle-start",
                       {{"potentialBattleId", offerId}, {"power", 12}, {"attackingParty", {Hero(30)}}});
  }
  static Json End(Peer& player, const Json& logId, int result) {
    return player.Call("dedovo-battle-end", {{"battleLogId", logId}, {"result", result}});
  }
  static int Score(Peer& player) { return player.Call("dedovo-player-getScore")["score"]; }
  // Everything the arena keeps, to show that a refused call changed none of it.
  Json Everything() {
    Json all;
    for (Peer* player : {&ann, &bob}) {
      for (const char* function : {"dedovo-event-initSession", "dedovo-battle-getPotential", "dedovo-battle-getLogs"}) {
        all[player->id][function] = player->Call(function);
      }
    }
    return all;
  }
};

TEST_F(ArenaFunctionsTest, ASessionListsTheCyclesWithTheTiersTheyAreRankedBy) {
  const auto session = FromJson<InitSessionDto>(ToJsonText(ann.Call("dedovo-event-initSession")));
  ASSERT_TRUE(session);
  ASSERT_EQ(session->events.size(), 2u);
  EXPECT_EQ(session->events[0].id, 3);
  EXPECT_EQ(session->events[0].startDate, 14 * DAY);
  EXPECT_EQ(session->events[0].endDate, 21 * DAY);
  EXPECT_EQ(session->events[1].id, 100);
  EXPECT_EQ(session->events[1].definition.tiersVersion, 2);
  ASSERT_EQ(session->versionedTiers.size(), 2u);
  EXPECT_EQ(session->versionedTiers[0].tiers.size(), 2u);
  EXPECT_EQ(session->versionedTiers[1].tiers[0].type, 9);
  EXPECT_EQ(session->player.score, 0);
  EXPECT_EQ(session->player.defensePartyVersion, "");

  // The next round has a number of its own; once the special cycle is over, nothing is left to offer but the weekly.
  clock.Set(LocalTimeFromTimestamp(35 * DAY));
  EXPECT_EQ(ann.Call("dedovo-event-initSession")["events"], Json::parse(R"([{"id": 6, "startDate": 3024000000,
      "endDate": 3628800000, "definition": {"tiersVersion": 1}}])"));
}

TEST_F(ArenaFunctionsTest, WithoutCyclesThereIsNoArena) {
  GameServer closed(Folders::Data() / "closed.db", LoadWith({}));
  Peer player(closed);
  for (const char* function : {"dedovo-event-initSession", "dedovo-battle-generatePotential"}) {
    EXPECT_EQ(player.Call(function), ErrorCodes::DedOvo::NoEvents) << function;
  }
  EXPECT_EQ(player.Call("dedovo-player-getScore")["score"], 0);
}

TEST_F(ArenaFunctionsTest, ADefencePartyIsTheCallersAndRemembersItsVersion) {
  EXPECT_EQ(Defend(ann, {Hero(10, 1), Hero(11, 0)}, "9.4.0")["success"], true);
  EXPECT_EQ(Defend(ann, {Hero(10, 1), Hero(11, 0)}, "9.5.0")["success"], true);
  EXPECT_EQ(ann.Call("dedovo-event-initSession")["player"]["defensePartyVersion"], "9.5.0");
  EXPECT_EQ(bob.Call("dedovo-event-initSession")["player"]["defensePartyVersion"], "");
  EXPECT_EQ(bob.Read("dedovo/defenses/" + ann.id), DENIED);

  const Json before = Everything();
  const Json mistakes[] = {"[]",
                           {Hero(1), Hero(2), Hero(3), Hero(4), Hero(5), Hero(6)},
                           {Hero(1, 5)},
                           {Hero(1, -1)},
                           {"not a hero"},
                           {Json::object()},
                           {Beyond(2'000'000'000, 1, 0)},
                           {Beyond(211, 1, 0)},
                           {Beyond(4, 7, 0)},
                           {Beyond(4, 1, 7)}};
  for (const Json& characters : mistakes) EXPECT_EQ(Defend(ann, characters, "9.6.0"), MissingParam) << characters;
  EXPECT_EQ(ann.Call("dedovo-player-setDefenseParty", {{"power", -1}, {"characters", {Hero(1)}}, {"appVersion", ""}}),
            MissingParam);
  EXPECT_EQ(Everything(), before);
}

// The defenders whom others fight are of the player's cloud save, as an attack's are: no hero that the save lacks or
// that has grown past it. Without a save, as a new game's first defence, a party no stronger than a new game's.
TEST_F(ArenaFunctionsTest, ADefenceIsOfTheHeroesOfTheSave) {
  const auto defend = [&](const std::vector<Ref<CharacterData>>& heroes) {
    Json characters = Json::array();
    for (const Ref<CharacterData>& hero : heroes) characters.push_back(ToJson(*hero));
    return ann.Call("dedovo-player-setDefenseParty",
                    {{"power", 30}, {"characters", characters}, {"appVersion", "9.5.0"}});
  };
  const auto defenders = [&] { return bob.Call("dedovo-battle-generatePotential")["items"][0]["party"]["characters"]; };
  std::vector<Ref<CharacterData>> newGame;
  for (const int32_t kind : NewGameHeroIds()) {
    newGame.push_back(MakeNewGameHero(kind)->Data());
    newGame.back()->positionIndex = static_cast<int32_t>(newGame.size() - 1);
  }
  ASSERT_GE(newGame.size(), 2u);
  EXPECT_EQ(defend({})["success"], true);
  EXPECT_EQ(defend({newGame[0]})["success"], true);
  EXPECT_EQ(defend({newGame[0], newGame[1]}), PermissionDenied);
  EXPECT_EQ(defend({HeroData(10), HeroData(11, 1)}), PermissionDenied);
  auto grown = MakeRef<CharacterData>(*newGame[0]);
  grown->level = 200;
  EXPECT_EQ(defend({grown}), PermissionDenied);
  ASSERT_EQ(defenders().size(), 1u);
  EXPECT_EQ(defenders()[0]["extendedCharacter"]["level"], newGame[0]->level);

  std::vector<Ref<CharacterData>> saved = HeroesOfPower(2 * NewGamePower());
  UploadSave(ann, saved);
  EXPECT_EQ(defend(saved)["success"], true);
  EXPECT_EQ(defenders().size(), saved.size());
  EXPECT_EQ(defend({saved.back()})["success"], true);
  const auto forged = [&](auto change) {
    auto hero = MakeRef<CharacterData>(*saved.back());
    change(*hero);
    return defend({hero});
  };
  EXPECT_EQ(forged([](CharacterData& hero) { ++hero.level; }), PermissionDenied);
  EXPECT_EQ(forged([](CharacterData& hero) { ++hero.rank; }), PermissionDenied);
  EXPECT_EQ(forged([](CharacterData& hero) { ++hero.ascensionLevel; }), PermissionDenied);
  EXPECT_EQ(forged([](CharacterData& hero) { ++hero.statLevels.at(0); }), PermissionDenied);
  EXPECT_EQ(forged([](CharacterData& hero) { hero.serialId = 999; }), PermissionDenied);
  EXPECT_EQ(forged([](CharacterData& hero) { hero.baseId += 1; }), PermissionDenied);
  // A refused defence leaves the one taken before.
  ASSERT_EQ(defenders().size(), 1u);
  EXPECT_EQ(defenders()[0]["extendedCharacter"]["level"], saved.back()->level);
}

TEST_F(ArenaFunctionsTest, OpponentsArePlayersWithADefencePartyAndThenBots) {
  // A player's first look finds opponents already: here only the bot.
  EXPECT_EQ(bob.Call("dedovo-battle-getPotential")["items"].size(), 1u);
  ann.SaveRecord("Ann");
  // The power that the cards show is held to what the server holds of the defender: the heroes of their save.
  UploadSave(ann, {HeroData(10, 2), HeroData(11, 0)});
  ASSERT_EQ(
      ann.Call("dedovo-player-setDefenseParty",
               {{"power", INT32_MAX}, {"characters", {Hero(10, 2), Hero(11, 0)}}, {"appVersion", "9.5.0"}})["success"],
      true);
  Defend(bob, {Hero(20)});
  Peer carl(server);
  Defend(carl, Json::array());

  const Json cards = bob.Call("dedovo-battle-generatePotential")["items"];
  ASSERT_EQ(cards.size(), 2u);
  const auto first = FromJson<PotentialBattleDTO>(ToJsonText(cards[0]));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->defenderDisplayName, "Ann");
  // By the user ids the players' profiles open; a bot has none.
  EXPECT_EQ(first->defenderId, ann.id);
  EXPECT_EQ(first->attackerId, bob.id);
  EXPECT_EQ(cards[1]["defenderId"], "");
  // A bot goes by its own name, not by the one of a player who has none.
  EXPECT_EQ(cards[1]["defenderDisplayName"], "Maud Flintwick");
  EXPECT_TRUE(first->isAttack);
  EXPECT_EQ(first->battleResult, BattleResult::None);
  EXPECT_EQ(first->party.power, WeighedPower({HeroData(10, 2), HeroData(11, 0)}, {}));
  ASSERT_EQ(first->party.characters.size(), 2u);
  EXPECT_EQ(first->party.characters[0].extendedCharacter->baseId, 10);
  EXPECT_EQ(first->party.characters[0].extendedCharacter->positionIndex, 2);
  EXPECT_EQ(first->attackStats.winScoreDelta, 20);
  EXPECT_EQ(first->attackStats.loseScoreDelta, -20);
  EXPECT_EQ(cards[1]["defenderScore"], 40);
  EXPECT_EQ(cards[1]["party"]["characters"][0]["extendedCharacter"]["baseId"], 10);
  EXPECT_GT(cards[1]["attackStats"]["winScoreDelta"], first->attackStats.winScoreDelta);
  EXPECT_EQ(bob.Call("dedovo-battle-getPotential")["items"], cards);

  // Nobody is offered to themselves.
  const Json annsCards = ann.Call("dedovo-battle-generatePotential")["items"];
  EXPECT_EQ(annsCards[0]["defenderDisplayName"], ArenaPlayer::UNKNOWN_NAME);
  EXPECT_EQ(annsCards[0]["party"]["characters"][0]["extendedCharacter"]["baseId"], 20);
}

TEST_F(ArenaFunctionsTest, NewOpponentsAreOthersThanThoseTheyReplaceWhileThereAreOthers) {
  // Six defences for bob, five at a time, and the bot behind them.
  std::vector<std::unique_ptr<Peer>> defenders;
  for (int i = 0; i < 6; ++i) {
    defenders.push_back(std::make_unique<Peer>(server));
    Defend(*defenders.back(), {Hero(10 + i)});
  }
  const auto opponents = [this] {
    std::set<std::string> ids;
    const Json cards = bob.Call("dedovo-battle-generatePotential")["items"];
    for (const Json& card : cards) ids.insert(card["defenderId"]);
    return ids;
  };
  const std::set<std::string> first = opponents();
  const std::set<std::string> second = opponents();
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(second.size(), 5u);
  // The one left out before is offered now, four of the five before make the list up, and players still come before
  // the bot.
  std::vector<std::string> shared;
  std::ranges::set_intersection(first, second, std::back_inserter(shared));
  EXPECT_EQ(shared.size(), 4u);
  EXPECT_FALSE(second.contains(""));
}

TEST_F(ArenaFunctionsTest, ABattleIsEndedOnceByItsAttackerAndChangesBothScores) {
  Defend(ann, {Hero(10)});
  const Json cards = bob.Call("dedovo-battle-generatePotential")["items"];
  const Json offerId = cards[0]["potentialBattleId"];

  EXPECT_EQ(Start(ann, offerId), PermissionDenied);
  EXPECT_EQ(Start(bob, 9999), PermissionDenied);
  EXPECT_EQ(bob.Call("dedovo-battle-start", {{"potentialBattleId", offerId}, {"power", 12}, {"attackingParty", "[]"}}),
            MissingParam);
  const Json started = Start(bob, offerId);
  const Json logId = started["battleLog"]["id"];
  ASSERT_TRUE(logId.is_number_integer());
  // What only the server reads, whole as it is stored: the defence, the offers, the log and the round to be paid.
  const std::string log = "dedovo/logs/" + std::to_string(logId.get<int32_t>());
  const Json heroOfAnn = Json::parse(Hero(10));
  EXPECT_EQ(Kept("dedovo/defenses/" + ann.id),
            (Json{{"power", 30}, {"characters", {heroOfAnn}}, {"version", "9.5.0"}}));
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(Kept("dedovo/offers/" + bob.id),
            (Json{{"round", "weekly-2"},
                  {"items", {{{"defender", ann.id}, {"card", cards[0]}}, {{"defender", ""}, {"card", cards[1]}}}}}));
  const Json attackers = {{"power", 12}, {"characters", {Json::parse(Hero(30))}}};
  Json kept = {{"attacker", bob.id},
               {"defender", ann.id},
               {"round", "weekly-2"},
               {"offerId", offerId},
               {"result", static_cast<int32_t>(BattleResult::None)},
               {"attackingParty", attackers},
               {"card", cards[0]},
               {"seed", started["seed"]}};
  EXPECT_EQ(Kept(log), kept);
  EXPECT_EQ(Kept("dedovo/userLogs"), (Json{{ann.id, {{logId.dump(), true}}}, {bob.id, {{logId.dump(), true}}}}));
  EXPECT_EQ(Kept("dedovo/openRounds"), (Json{{"weekly-2", {{"endTime", 21 * DAY}, {"tiersVersion", 1}}}}));
  EXPECT_EQ(Kept("dedovo/nextId"), logId.get<int32_t>() + 1);
  const Json before = Everything();
  EXPECT_EQ(End(ann, logId, -1), PermissionDenied);
  EXPECT_EQ(End(bob, logId, 0), MissingParam);
  EXPECT_EQ(End(bob, logId, 2), MissingParam);
  EXPECT_EQ(End(bob, 9999, 1), PermissionDenied);
  EXPECT_EQ(Everything(), before);

  // A win comes with the battle's record, which the server fights again (battle_verdicts_test.cpp); a loss is taken
  // as it is said.
  EXPECT_EQ(End(bob, logId, 1), PermissionDenied);
  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(End(bob, logId, -1)["success"], true);
  EXPECT_EQ(Score(bob), 0);  // A score never falls below nothing.
  EXPECT_EQ(Score(ann), 20);
  kept["result"] = -1;
  kept["endTime"] = Now();
  kept["card"]["attackStats"]["loseScoreDelta"] = 0;
  kept["card"]["defendStats"]["winScoreDelta"] = 20;
  EXPECT_EQ(Kept(log), kept);
  const Json afterLoss = Everything();
  EXPECT_EQ(End(bob, logId, -1), PermissionDenied);
  EXPECT_EQ(Everything(), afterLoss);

  const Json logs = bob.Call("dedovo-battle-getLogs")["items"];
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["id"], logId);
  EXPECT_EQ(logs[0]["result"], -1);
  EXPECT_EQ(logs[0]["potentialBattle"]["isAttack"], true);
  EXPECT_EQ(logs[0]["potentialBattle"]["endTime"], Now());
  const Json defended = ann.Call("dedovo-battle-getLogs")["items"];
  ASSERT_EQ(defended.size(), 1u);
  EXPECT_EQ(defended[0]["potentialBattle"]["isAttack"], false);
  // Bob had no points to lose, so his log shows that he lost none, where the card staked some.
  EXPECT_LT(cards[0]["attackStats"]["loseScoreDelta"], 0);
  EXPECT_EQ(logs[0]["potentialBattle"]["attackStats"]["loseScoreDelta"], 0);
  EXPECT_EQ(defended[0]["potentialBattle"]["defendStats"]["winScoreDelta"], 20);
  EXPECT_EQ(defended[0]["potentialBattle"]["attackerDisplayName"],
            bob.Call("dedovo-battle-getLogs")["items"][0]["potentialBattle"]["attackerDisplayName"]);
  // Each side's log shows the other's heroes: the attacker the defence, the defender the party that attacked it,
  // where the defender saw their own defence again.
  const auto heroes = [](const Json& log) { return log["potentialBattle"]["party"]["characters"]; };
  ASSERT_EQ(heroes(logs[0]).size(), 1u);
  EXPECT_EQ(heroes(logs[0])[0]["extendedCharacter"]["baseId"], 10);
  ASSERT_EQ(heroes(defended[0]).size(), 1u);
  EXPECT_EQ(heroes(defended[0])[0]["extendedCharacter"]["baseId"], 30);
  EXPECT_EQ(defended[0]["potentialBattle"]["party"]["power"], 12);
  EXPECT_EQ(defended[0]["potentialBattle"]["party"]["id"], logs[0]["potentialBattle"]["party"]["id"]);
}

TEST_F(ArenaFunctionsTest, ALossAndABattleThatRanOutOfTimeCostTheAttacker) {
  Seed("dedovo/scores/weekly-2/" + bob.id, 100);
  Seed("dedovo/scores/weekly-2/" + ann.id, 100);
  Defend(ann, {Hero(10)});
  const Json offerId = bob.Call("dedovo-battle-generatePotential")["items"][0]["potentialBattleId"];
  End(bob, Start(bob, offerId)["battleLog"]["id"], -1);
  EXPECT_EQ(Score(bob), 80);
  EXPECT_EQ(Score(ann), 120);
  End(bob, Start(bob, offerId)["battleLog"]["id"], -2);
  EXPECT_LT(Score(bob), 80);
  EXPECT_GT(Score(ann), 120);
  EXPECT_EQ(bob.Call("dedovo-battle-getLogs")["items"][0]["result"], -1);
  EXPECT_EQ(ann.Call("dedovo-battle-getLogs")["items"].size(), 2u);
}

// 300 rounds of a new list, a start and a claimed win in 5.4 s raised a score from 0 to 1,587, and 300 battles
// started and left raised their defender alike: each comes at the pace of battles fought.
TEST_F(ArenaFunctionsTest, BattlesComeAtThePaceOfBattlesFoughtHoweverFastTheyAreAsked) {
  Defend(ann, {Hero(10)});
  int ended = 0;
  for (int round = 0; round < 300; ++round) {
    const Json cards = bob.Call("dedovo-battle-generatePotential");
    if (!cards.is_object() || cards["items"].empty()) continue;
    const Json started = Start(bob, cards["items"][0]["potentialBattleId"]);
    if (!started.is_object()) continue;
    ended += End(bob, started["battleLog"]["id"], -1).is_object() ? 1 : 0;
  }
  EXPECT_EQ(ended, 10);
  EXPECT_EQ(bob.Call("dedovo-battle-generatePotential"), PermissionDenied);
  // Ten seconds on, one more.
  clock.Advance(TimeSpan::FromSeconds(10));
  EXPECT_TRUE(bob.Call("dedovo-battle-generatePotential").is_object());
}

TEST_F(ArenaFunctionsTest, OffersOfAnEndedRoundCannotBeFought) {
  const Json offerId = bob.Call("dedovo-battle-generatePotential")["items"][0]["potentialBattleId"];
  clock.Set(LocalTimeFromTimestamp(22 * DAY));
  const Json fresh = bob.Call("dedovo-battle-getPotential")["items"];
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_NE(fresh[0]["potentialBattleId"], offerId);
  EXPECT_EQ(Start(bob, offerId), PermissionDenied);
}

// Once a round is over, the first call of the arena's pays each player who fought in it what their tier shows for the
// cycle's end, as a message in their inbox, once.
TEST_F(ArenaFunctionsTest, ARoundsEndPaysEachPlayerTheRewardsOfTheirTierOnce) {
  GameServer paying(Folders::Data() / "paying.db",
                    LoadWith({
                        {"arena_cycles.json", R"([{"id": "weekly", "number": 1, "endTime": 604800000, "repeatDays": 7,
                                 "tiersVersion": 1}])"},
                        {"arena_tiers.json", R"([{"tierVersion": 1, "tiers": [
          {"id": 1, "playerRewards": [{"reward": {"rewardType": "gold", "amount": 100}, "range": {"min": 80, "max": 120}}]},
          {"id": 2, "minScore": 20, "type": 1, "playerRewards": [
            {"reward": {"rewardType": "ChanceReward", "amount": 1, "itemId": 958, "var1": 2}, "range": {"min": 1, "max": 1}},
            {"reward": {"rewardType": "diamond", "amount": 5}, "range": {"min": 5, "max": 5}}]}]}])"},
                        {"arena_bots.json", R"({"inputParties": [], "inputScores": [], "inputNames": []})"},
                    }));
  Peer attacker(paying), defender(paying), idle(paying);
  Defend(defender, {Hero(10)});
  const Json offerId = attacker.Call("dedovo-battle-generatePotential")["items"][0]["potentialBattleId"];
  End(attacker, Start(attacker, offerId)["battleLog"]["id"], -1);
  ASSERT_EQ(Score(defender), 20);

  const std::string key = "dedovo-weekly-2";
  EXPECT_EQ(defender.Read("messages/" + defender.id + "/" + key), nullptr) << "not before the round's end";
  clock.Set(LocalTimeFromTimestamp(21 * DAY + 1000));
  idle.Call("dedovo-event-initSession");
  const Json won = defender.Read("messages/" + defender.id + "/" + key);
  EXPECT_EQ(won["type"], static_cast<int>(ArenaMessageType::DedovoCycleEnded));
  EXPECT_EQ(won["didCollect"], false);
  ASSERT_EQ(won["rewards"].size(), 2u);
  EXPECT_EQ(won["rewards"][0]["rewardType"], static_cast<int>(RewardType::ChanceReward));
  EXPECT_EQ(won["rewards"][0]["itemId"], 958);
  EXPECT_EQ(won["rewards"][0]["var1"], 2);
  EXPECT_EQ(won["rewards"][1]["amount"], 5);
  const Json lost = attacker.Read("messages/" + attacker.id + "/" + key);
  ASSERT_EQ(lost["rewards"].size(), 1u);
  EXPECT_EQ(lost["rewards"][0]["amount"], 100);
  EXPECT_EQ(idle.Read("messages/" + idle.id), nullptr) << "who fought in no battle has nothing";

  // Paid once: later calls, later still, write it no more.
  clock.Set(LocalTimeFromTimestamp(40 * DAY));
  defender.Call("dedovo-event-initSession");
  defender.Call("dedovo-battle-getLogs");
  EXPECT_EQ(defender.Read("messages/" + defender.id + "/" + key), won);
  EXPECT_EQ(defender.Read("messages/" + defender.id).size(), 1u);
}

TEST_F(ArenaFunctionsTest, ABattleLeftUnfinishedIsLostWhenItsAttackerStartsAnother) {
  Seed("dedovo/scores/weekly-2/" + bob.id, 100);
  Defend(ann, {Hero(10)});
  const Json cards = bob.Call("dedovo-battle-generatePotential")["items"];
  const Json left = Start(bob, cards[0]["potentialBattleId"])["battleLog"]["id"];
  EXPECT_EQ(Score(bob), 100);
  const Json next = Start(bob, cards[1]["potentialBattleId"])["battleLog"]["id"];
  EXPECT_EQ(Score(bob), 100 + cards[0]["attackStats"]["loseScoreDelta"].get<int>());
  EXPECT_EQ(Score(ann), cards[0]["defendStats"]["winScoreDelta"]);
  EXPECT_EQ(End(bob, left, -1), PermissionDenied);
  EXPECT_EQ(End(bob, next, -1)["success"], true);
  EXPECT_EQ(bob.Call("dedovo-battle-getLogs")["items"][1]["result"], -1);
}

TEST(ArenaContentTest, AMistakeNamesItsFile) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"arena_cycles.json", R"([{"id": "a", "endTime": 5, "tiersVersion": 7}])"},
      {"arena_cycles.json", R"([{"id": "a b", "endTime": 5}])"},
      {"arena_bots.json", R"({"inputParties": [{"characters": [{}]}], "inputScores": []})"},
      {"arena_bots.json", R"({"inputParties": [{"characters": []}], "inputScores": [1], "inputNames": ["Osric"]})"},
      {"arena_bots.json", R"({"inputParties": [{"characters": [{}]}], "inputScores": [1]})"},
      {"arena_bots.json", R"({"inputParties": [{"characters": [{}]}], "inputScores": [1], "inputNames": [""]})"},
      {"arena_tiers.json", R"([{"tierVersion": 1, "tiers": [{"id": 1, "colour": 2}]}])"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { LoadWith({mistake}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.first)));
  }
}

}  // namespace
}  // namespace velmora::server
