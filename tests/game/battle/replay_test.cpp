/*
 * Fights random battles, turns what they recorded into JSON and back, and plays the copy again,
 * expecting the same result and the same health. Around that round trip, records are damaged on
 * purpose: some must be refused by CheckBattleRecord before play, others must play on and be
 * flagged through replayIssueFound. Further tests send records through BattleLoader's files, and
 * IntroTest plays the scripted battles, whose BattleData drives a fight much as a record does. In
 * a record, actions holds the orders, actionsIndex the place reached in them, and
 * actionRandomResults the outcomes belonging to them.
 */
#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/random/random_picks.h"
#include "game/battle/ai/scripted_ai.h"
#include "game/battle/records/battle_loader.h"
#include "game/battle/records/battle_record_check.h"
#include "game/battle/scripted/scripted_battles.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "platform/files.h"
#include "support/battle_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Gt;

class ReplayTest : public BattleTest {
 protected:
  // Asks for the value at once, so it suits JSON that a test has just written. Where the text may
  // not parse, as in the test with changed numbers, FromJson is called directly and its answer
  // checked.
  static Ref<BattleData> Read(const std::string& json) { return FromJson<Ref<BattleData>>(json).Value(); }
  static Ref<BattleInfo> ReplayOf(Ref<BattleData> record) {
    return MakeRef<BattleInfo>(std::move(record), nullptr, BattleType::ReplayBattle);
  }

  // Callers count on a fight of some length: they change the second order, cut the list to 12 and
  // read the orders at 10 and 11. The replay data is dereferenced unchecked, so somebody must have
  // acted.
  std::string RecordOfABattle() {
    const Ref<BattleInfo> fought = RandomBattle(kinds, 3);
    FightQuickly(fought);
    return ToJson(*fought->GetReplayData());
  }

  // Filled in after the BattleTest part of the fixture is built and before the test body runs, so
  // RandomBattle can draw on these kinds from the first line of a test.
  const Ids kinds = DefineMotleyKinds();
};

// VELMORA_BATTLES asks for a longer run.
TEST_F(ReplayTest, RandomBattlesEndAndReplayToTheSameHealth) {
  const char* requested = std::getenv("VELMORA_BATTLES");
  const int battles = requested ? std::atoi(requested) : 60;
  for (int seed = 0; seed < battles; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before the battle is drawn, so the number in the trace is enough to draw the same
    // battle again.
    GameRandom::Seed(seed);
    const Ref<BattleInfo> fought = RandomBattle(kinds);
    FightQuickly(fought);
    // Goes through JSON rather than using the record directly, so a field lost in writing or
    // reading shows up as a replay that differs.
    const Ref<BattleData> record = Read(ToJson(*fought->GetReplayData()));
    // Comparing the error text, not just a yes or no, puts the reason for a refusal into the
    // failure message.
    ASSERT_EQ(CheckBattleRecord(*record).Error(), "");

    const Ref<BattleInfo> replay = ReplayOf(record);
    // Nobody leaves these fights early, so a Retreat here means the limit of 10000 orders was
    // reached; the next line holds the record to that length.
    const bool reachedActionCap = fought->result == BattleInfoResult::Retreat;
    if (reachedActionCap) ASSERT_EQ(record->actions.size(), 10000u);
    // The condition groups as (even seed or cap reached), so both ways of playing get covered:
    // seed 4 is replayed quickly, seed 5 in the scene, and seed 5 again quickly if its fight ran
    // to the cap, which spares the scene 10000 orders.
    seed % 2 == 0 || reachedActionCap ? FightQuickly(replay) : WatchInScene(replay);
    ASSERT_FALSE(replay->replayIssueFound);
    ASSERT_EQ(replay->result, fought->result);
    ASSERT_EQ(HealthOfAll(*replay), HealthOfAll(*fought));
  }
}

TEST_F(ReplayTest, AGeneratedBoardYieldsNoRecord) {
  const Ref<BattleInfo> fought = RandomBattle(kinds);
  // The replay is taken from this data. Dropping it before the fight leaves a battle that can
  // still be fought to its end but has nothing to hand out afterwards.
  fought->data.Reset();
  FightQuickly(fought);
  EXPECT_FALSE(fought->GetReplayData());
}

TEST_F(ReplayTest, ARecordThatIndexesOutsideTheTablesIsRejected) {
  const std::string json = RecordOfABattle();
  // Each entry spoils one thing, and the index printed on failure counts from 0. Some values lie
  // just past an edge, such as column 7 or row 9 on boards where heroes stand as far as 6,8;
  // others are huge, negative, unknown ids or an emptied reference. Two entries clash with the
  // rest of the record instead: too few start positions, and one cell given to both sides.
  const std::vector<void (*)(BattleData&)> damages = {
      [](BattleData& r) { r.mapWidth = 2000000000; },
      [](BattleData& r) { r.mapHeight = -1; },
      [](BattleData& r) { r.mapId = BattleData::INIT_BATTLE_MAP_ID; },
      [](BattleData& r) { r.specialHexes.emplace_back(7, 0, TileType::Mud); },
      [](BattleData& r) { r.specialHexes.emplace_back(3, 3, TileType{99}); },
      [](BattleData& r) { r.specialHexes.push_back({3, 3, TileType::Mud, 0, BattleSide{2}, {.characterId = IMP}}); },
      [](BattleData& r) { r.playerStartPositions.resize(1); },
      [](BattleData& r) { r.enemyStartPositions[0] = r.playerStartPositions[0]; },
      [](BattleData& r) { r.actions[0].position.row = 9; },
      [](BattleData& r) { r.actions[0].meleeDir.col = -1; },
      [](BattleData& r) { r.enemyHeroes[0]->baseId = 77777; },
      [](BattleData& r) { r.enemyHeroes[0]->rank = 77; },
      [](BattleData& r) { r.enemyHeroes[0]->positionIndex = 2000000000; },
      [](BattleData& r) { r.enemyHeroes[0]->abilities[0]->rangeLevel = 5; },
      [](BattleData& r) { r.enemyHeroes[0]->abilities[1]->repeatLevel = 2000000000; },
      [](BattleData& r) { r.enemyHeroes[0].Reset(); },
      [](BattleData& r) { r.battleRules = {BattleRule::CreateGeneralScenaryRule(77777)}; },
  };
  for (size_t index = 0; index < damages.size(); ++index) {
    // Parsed afresh for each damage. On a shared record the first damage would get all later ones
    // refused as well, and they would prove nothing.
    const Ref<BattleData> record = Read(json);
    damages[index](*record);
    EXPECT_FALSE(CheckBattleRecord(*record)) << index;
  }
}

TEST_F(ReplayTest, APlaybackThatGoesAstrayEndsWithTheStoredOutcome) {
  const std::string json = RecordOfABattle();
  // These damages touch the orders and their outcomes, not the board: a hero index, ability or
  // side that does not fit, a walk onto a player's starting cell, a health list that disagrees
  // with the fight, and missing random results.
  const std::vector<void (*)(BattleData&)> damages = {
      [](BattleData& r) { r.actions[1].heroIndex = 5; },
      [](BattleData& r) { r.actions[1].abilityId = 77777; },
      [](BattleData& r) { r.actions[1].isPlayerHero = !r.actions[1].isPlayerHero; },
      [](BattleData& r) { r.actions[0].position = r.playerStartPositions[0], r.actions[0].abilityId = Skill::WALK; },
      [](BattleData& r) { r.actions[1].liveHeroesHP = {77777}; },
      [](BattleData& r) { r.actionRandomResults.clear(); },
  };
  for (size_t index = 0; index < damages.size(); ++index) {
    const Ref<BattleData> record = Read(json);
    damages[index](*record);
    const Ref<BattleInfo> replay = ReplayOf(record);
    // Stores a win for the defender, so the expected ending is Defeat for each damage, whatever
    // the spoiled fight was heading for.
    replay->didDefenderWinSummaryMatch = true;
    FightQuickly(replay);
    EXPECT_TRUE(replay->replayIssueFound) << index;
    EXPECT_EQ(replay->result, BattleInfoResult::Defeat);
  }
  // Errors pile up over the whole loop and are taken once here, so it is enough that one of the
  // damages logged this message.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Missing action stats - skipping replay")));
}

TEST_F(ReplayTest, AnOrderIsGivenAgainOnlyOnTheTurnOfTheHeroItNames) {
  Stage({{{0, 2}, {Skill::ARROW}}, {{0, 4}, {Skill::ARROW}}}, {{{6, 3}}});
  struct Case {
    bool isPlayerHero;
    int32_t heroIndex;
    bool given;
  };
  // The hero asked is always ours[0]. Index 1 names a comrade, and index 0 on the other side names
  // an enemy, so the order must match in both side and index before it is given.
  for (const Case& order : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(testing::Message() << order.isPlayerHero << " " << order.heroIndex);
    info->data->actions = {BattleActionData(order.isPlayerHero, order.heroIndex, Skill::ARROW, {6, 3})};
    // A freshly loaded record stands at -1, before its first order; 0 makes the single order the
    // current one.
    info->data->actionsIndex = 0;
    const Ref<HeroAction> action =
        ScriptedAI(battle->LocalPlayer(), info->data, battle->Map()).GetNewPlayerActionsForHero(ours[0]);
    EXPECT_EQ(action != nullptr, order.given);
    if (action) EXPECT_EQ(action->hero, ours[0]);
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("whose turn it is")));
}

TEST_F(ReplayTest, ARecordCutShortEndsInRetreat) {
  const Ref<BattleData> record = Read(RecordOfABattle());
  // Cuts the orders but leaves the random results whole. Running out of orders counts as a
  // retreat, not as a playback gone astray, so replayIssueFound stays false.
  record->actions.resize(2);
  const Ref<BattleInfo> replay = ReplayOf(record);
  WatchInScene(replay);
  EXPECT_EQ(replay->result, BattleInfoResult::Retreat);
  EXPECT_FALSE(replay->replayIssueFound);
}

TEST_F(ReplayTest, NoChangedNumberCrashesOrHangsAPlayback) {
  const Ref<BattleData> lean = Read(RecordOfABattle());
  lean->actions.resize(12);
  lean->actionRandomResults.resize(12);
  // Rebuilding each order from five fields sheds the rest of what was recorded with it, such as
  // liveHeroesHP, so a random pick lands more often on a number that steers the play.
  for (BattleActionData& order : lean->actions)
    order = {order.isPlayerHero, order.heroIndex, order.abilityId, order.position, order.meleeDir};
  const std::string json = ToJson(*lean);
  const std::vector<std::string> numbers = {"-2147483648", "-1", "0", "1", "3", "100", "1000", "2147483647"};
  int played = 0;
  for (int attempt = 0; attempt < 300; ++attempt) {
    // Finds the value after the next colon behind a random place. Staying 100 characters clear of
    // the end leaves room for a colon to follow.
    const size_t start = json.find(':', GameRandom::NextIntInRange(0, Count(json) - 100)) + 1;
    // Swaps a whole number: with 100 drawn, ':4,' becomes ':100,'. Where the value is a text, list
    // or object, end equals start and the number is pushed in before it; such text does not parse
    // and the attempt is skipped below.
    const size_t end = json.find_first_not_of("-0123456789", start);
    const auto record = FromJson<Ref<BattleData>>(json.substr(0, start) + RandomElement(numbers) + json.substr(end));
    if (!record || !CheckBattleRecord(**record)) continue;
    // Shows 40 characters around the change. The std::min keeps the unsigned subtraction from
    // wrapping: with start at 12 the excerpt begins at 0.
    ASSERT_NO_THROW(FightQuickly(ReplayOf(*record))) << json.substr(start - std::min<size_t>(start, 30), 40);
    ++played;
  }
  // Refused records are skipped, so without this floor the test could pass having played next to
  // nothing.
  EXPECT_GT(played, 50);
  TakeErrors();
}

TEST_F(ReplayTest, ABattleFileIsReadReadyToPlayFromItsFirstAction) {
  const std::string json = RecordOfABattle();
  const Ref<BattleData> record = Read(json);
  // The place reached in playback is not part of the saved text: the file must read back equal to
  // the JSON made before this change, and stand at -1 again.
  record->actionsIndex = 3;
  ASSERT_TRUE(BattleLoader::SaveBattle(*record, "last.json"));
  const LoadedBattle loaded = *BattleLoader::LoadBattle("last.json");
  EXPECT_EQ(ToJson(*loaded.data), json);
  EXPECT_EQ(loaded.data->actionsIndex, -1);
  EXPECT_FALSE(loaded.tile);
  // Full heroes are stored with some orders and not with others; order 10 has them and order 11
  // does not. Using at() makes a record that is too short fail here instead of reading past its
  // end.
  EXPECT_FALSE(loaded.data->actions.at(10).attackerHeroesFull.empty());
  EXPECT_TRUE(loaded.data->actions.at(11).attackerHeroesFull.empty());
  EXPECT_FALSE(BattleLoader::LoadBattle("missing.json"));
}

// A fought battle is stored as its replay, over an older file of that name; one in which nobody acted has no replay and
// writes nothing, and a name never leads out of the battles' folder.
TEST_F(ReplayTest, AFoughtBattleIsStoredAsItsReplay) {
  ASSERT_TRUE(Files::WriteAtomically(BattleLoader::BattlesPath() / "fought.json", "old"));
  const Ref<BattleInfo> fought = RandomBattle(kinds, 3);
  FightQuickly(fought);
  ASSERT_TRUE(BattleLoader::SaveBattle(*fought, "fought.json"));
  const LoadedBattle loaded = *BattleLoader::LoadBattle("fought.json");
  EXPECT_EQ(ToJson(*loaded.data), ToJson(*fought->GetReplayData()));

  const Ref<BattleInfo> unfought = RandomBattle(kinds, 3);
  EXPECT_FALSE(BattleLoader::SaveBattle(*unfought, "unfought.json"));
  EXPECT_FALSE(Files::Read(BattleLoader::BattlesPath() / "unfought.json"));
  for (const char* name : {"", "..", "../escaped.json", "sub/inner.json", "/abs.json"}) {
    EXPECT_FALSE(BattleLoader::SaveBattle(*loaded.data, name)) << name;
  }
  // A refusal alone would not show that nothing was written, so the place where the climbing name
  // points is looked at too.
  EXPECT_FALSE(Files::Read(BattleLoader::BattlesPath().parent_path() / "escaped.json"));
}

class IntroTest : public BattleTest {
 protected:
  // The scripts name their characters by id, so these kinds must exist before Intro asks for the
  // battle data. Each gets the listed abilities and 100 health, except 900, which gets 2000.
  IntroTest() {
    const std::map<int32_t, Ids> cast = {{166, {11, 60}}, {111, {11, 32}}, {131, {11}}, {109, {20}},
                                         {105, {11, 40}}, {24, {11, 31}},  {65, {12}},  {900, {16, 110}}};
    for (const auto& [id, abilities] : cast) Kind(abilities, {}, id).health = id == 900 ? 2000 : 100;
  }

  Ref<BattleInfo> Intro(std::string_view name) {
    return MakeRef<BattleInfo>(ScriptedBattleObject::Find(name)->GetBattleData(), nullptr, BattleType::Tutorial);
  }
};

TEST_F(IntroTest, TheChampionsWinTheFirstBattle) {
  info = Intro("IntroScriptedBattle");
  WatchInScene(info);
  EXPECT_EQ(info->result, BattleInfoResult::Victory);
  EXPECT_EQ(info->data->actionsIndex, 4);
  EXPECT_EQ(info->data->precalcIndex, 4);
  // HealthPercentage is a fraction of 1, so the third hero of the starting army ends with about
  // four fifths of its health.
  EXPECT_NEAR(info->localPlayerStartingArmy[2]->HealthPercentage(), 0.8, 0.01);
}

TEST_F(IntroTest, TheChampionsFallToTheWallOfFireInTheLast) {
  info = Intro("IntroFinalScriptedBattle");
  Battle engine;
  // Stepped by hand rather than with FightQuickly, so that no special event may turn up before the
  // action that ends the battle.
  engine.PrepareForQuickBattle(info);
  while (!engine.RunQuickBattleAction()) ASSERT_FALSE(engine.GetSpecialEventToRun());
  EXPECT_EQ(engine.GetSpecialEventToRun()->type, SpecialEventType::FireWallEffect);
  // Asking for the event also takes it away, so the second call finds none and the wall of fire
  // cannot be run twice.
  EXPECT_FALSE(engine.GetSpecialEventToRun());
  EXPECT_FALSE(info->replayIssueFound);
  EXPECT_EQ(info->data->precalcIndex, 9);
  // Health is listed with the local side first. The one survivor is the seventh of eight.
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(0, 0, 0, 0, 0, 0, Gt(0), 0));
}

TEST_F(IntroTest, ATutorialOffersOnlyTheNextOrderOfItsScript) {
  Battle engine;
  engine.StartBattle(Intro("IntroScriptedBattle"));
  const Ref<Character> hero = engine.UpdateCooldownToNextCharacter();
  EXPECT_EQ(hero->BaseId(), 131);
  const HeroRange range = engine.GetHeroRange(*hero);
  // An ordinary turn would offer many hexes; here the range is cut down to the single hex that the
  // script's next order aims at.
  ASSERT_EQ(range.Entries().size(), 1u);
  EXPECT_EQ(range.Entries()[0].hex->Col(), 2);
  EXPECT_EQ(range.Entries()[0].hex->Row(), 2);
}

}  // namespace
}  // namespace velmora
