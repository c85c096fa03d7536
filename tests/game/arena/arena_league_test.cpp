/*
 * Checks how an Oasis league is offered, joined, scored, rewarded, voided and forfeited, and how
 * the mines held during it follow the server. The tests script the server's data, replies and
 * refusals, act on the league or the arena, and call Settle so that pending work is done before
 * they assert. The fixture's cycle is the common input: Start publishes it and Membership copies
 * it, so a test that changes it has to do so first. Start leaves the player with a cycle to join,
 * while StartAsMember begins with the membership already in the player's data.
 */
#include "game/arena/arena_league.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_league_progress.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_arena.h"
#include "game/battle/flow/mine_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/data/consts/arena_consts.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/game_static_data_container.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/economy/gold_system.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/social/chat/chat_channel.h"
#include "support/fakes/fake_player_notices.h"
#include "support/fakes/no_maps.h"
#include "support/online_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum ArenaLeagueStatus;

// The constructor registers a mine here, and the guard and the tile changes below use the same
// location, so they all meet in the one mine that Camp() returns.
constexpr OverworldLocation CAMP{2, 3, 25};

constexpr int32_t CAMP_BATTLE_MAP = 14;

class ArenaLeagueTest : public OnlineTest {
 protected:
  ArenaLeagueTest() {
    for (const int32_t questId : {51, 52, 53, 54, 55, 56}) {
      const auto quest = StaticData().sideQuestsData->sideQuests.emplace_back(MakeRef<SideQuestData>());
      quest->questID = questId;
      quest->type = SideQuestType::PvPArea;
      quest->variable1Levels = {1, 5, 10};
      quest->victoryCondition.conditionType = VictoryConditionType::InternalQuestProgress;
    }
    StaticData().minesStaticData->datas.push_back(
        MakeRef<MineStaticData>(MineStaticData{CAMP, 1, OverworldObject::OasisCamp}));
    StaticData().battleMapsData->maps.emplace_back(MakeRef<BattleData>())->mapId = CAMP_BATTLE_MAP;
    Replace<IMapService, NoMaps>();
    // The JSON default of cycle is parsed before this body runs, so these lines add to it. The
    // cycle began an hour ago and has a day left, which makes it running unless a test moves the
    // times.
    cycle["startTime"] = InHours(-1);
    cycle["endTime"] = InHours(24);
  }

  Json Membership(const std::string& group = "g1") const {
    return {{"arenaType", 3}, {"group", group}, {"user", "me"}, {"cycle", cycle}};
  }
  // The cycle is on the server before the session goes online, so the first status is already
  // worked out from it when Settle returns. The reference belongs to the current session; tests
  // that reload ask Arena() for the league again.
  ArenaLeague& Start() {
    Server().Put("leagues/data/oasis/currCycle", cycle);
    GoOnline();
    ArenaLeague& league = *Arena().GetLeague(ArenaTypes::Oasis);
    Settle();
    return league;
  }
  // The membership goes through JSON as saved data would, and is in place before going online, so
  // the league comes up as InProgress instead of JoinNeeded.
  ArenaLeague& StartAsMember() {
    Me().Data().currLeagues.push_back(*FromJson<Ref<ArenaLeagueData>>(Membership().dump()));
    return Start();
  }
  Ref<Mine> Camp() { return Me().GetOrCreatePlayerMine(CAMP); }
  // Gives the camp both things that losing a membership must undo: an owner, "me", and a character
  // whose status is Mining at that location.
  Ref<Character> GuardCamp() {
    const Ref<Character> guard = Recruit(2);
    Camp()->SetOwner("me", false);
    Me().UpdateCharacterInfo(guard, 0, CharacterWorldStatus::Mining, CAMP);
    return guard;
  }
  void Refresh(ArenaLeague& league) {
    league.RefreshLeagueStatus();
    Settle();
  }

  // With groupSize 10, up 3 and down 2, places 1 to 3 rise and places 9 and 10 fall. The amounts
  // [2, 2] make two tiers of two steps each. Only the reward tier for rank 1 holds a reward; ranks
  // 2 to 5 have a tier without one.
  Json cycle = Json::parse(R"({"id": "c1", "groupSize": 10,
    "rewardTiers": [{"ranks": "1-1", "rewards": [{"rewardType": "evoItem", "amount": 2}]}, {"ranks": "2-5"}],
    "leagueSystem": {"ranks": {"amount": [2, 2], "ranking": {"up": 3, "down": 2}},
                     "chooseHeroReward": {"options": [2, 3]}}})");
};

TEST_F(ArenaLeagueTest, ACycleIsOfferedOnceItHasStarted) {
  cycle["startTime"] = InHours(1);
  ArenaLeague& league = Start();
  EXPECT_EQ(league.Status(), StartsSoon);
  EXPECT_EQ(league.SecondsToStartOfCycle(), 3600);
  EXPECT_FALSE(league.GetChatChannel());

  clock.Advance(TimeSpan::FromHours(1));
  Refresh(league);
  EXPECT_EQ(league.Status(), JoinNeeded);
  // Being offline wins over what is already known: the cycle has started and was offered a moment
  // ago, yet the status goes back to Loading.
  Session().isOnline = false;
  Refresh(league);
  EXPECT_EQ(league.Status(), Loading);
}

TEST_F(ArenaLeagueTest, JoiningWaitsForTheCutsceneAndClearsAwayEarlierCycles) {
  ArenaLeague& league = Start();
  // A leftover current league of the same type, which the join has to replace and not add to: at
  // the end currLeagues holds league.data alone.
  Me().Data().currLeagues.push_back(MakeRef<ArenaLeagueData>(ArenaTypes::Oasis));
  // One past league ended 144 hours ago and is kept, the other 169 hours ago and is dropped, so
  // the age limit lies between the two.
  for (const auto& [group, hoursAgo] : {std::pair{"recent", 144}, {"old", 169}}) {
    const auto past =
        Me().Data().historicLeagues.emplace_back(*FromJson<Ref<ArenaLeagueData>>(Membership(group).dump()));
    past->cycle->endTime = InHours(-hoursAgo);
  }
  auto& counters = Get<IPlayerActionsCountManager>();
  // Counter keys end in a time after the dot. The first has passed and its count is cleared to 0;
  // the second is still to come, and "x" is no time at all, so both of those keep their 4.
  const std::vector<std::string> keys = {Format("c0.{0}", InHours(-1)), Format("c9.{0}", InHours(1)), "c0.x"};
  for (const std::string& key : keys) counters.SetSingleCounterActionCount(51, SideQuestType::PvPArea, 4, key);

  // The refused attempt comes first to show that it hands the server's reason to the failure
  // callback and leaves the league open for the second attempt.
  Server().Refuse("leagues-joinLeague", "full");
  std::string refusal;
  Arena().JoinLeague(ArenaTypes::Oasis, {}, [&](const std::string& reason) { refusal = reason; });
  Settle();
  EXPECT_EQ(refusal, "full");
  EXPECT_EQ(league.Status(), JoinNeeded);

  Server().Reply("leagues-joinLeague", Membership());
  bool didJoin = false;
  Arena().JoinLeague(ArenaTypes::Oasis, [&] { didJoin = true; }, {});
  Settle();
  EXPECT_THAT(Screens().CallsOf("PlayCutscene"), ElementsAre(HasSubstr("QuestOasis")));
  // The server has accepted by now, but the success callback is held back until the cutscene's
  // result is set below.
  EXPECT_FALSE(didJoin);
  Screens().cutscene.SetResult();
  Settle();

  EXPECT_TRUE(didJoin);
  EXPECT_EQ(league.Status(), InProgress);
  EXPECT_THAT(Me().Data().currLeagues, ElementsAre(league.data));
  EXPECT_EQ(league.GetChatChannel()->ListenPath(), "chats/cycles/oasis/c1/g1");
  // Joining also records the new league among the historic ones, hence "g1" next to the past
  // league that was kept.
  EXPECT_THAT(Select(Me().Data().historicLeagues, [](const auto& past) { return past->group; }),
              ElementsAre("recent", "g1"));
  EXPECT_THAT(Select(keys, [&](const auto& key) { return counters.GetActionCount(51, SideQuestType::PvPArea, key); }),
              ElementsAre(0, 4, 4));
}

TEST_F(ArenaLeagueTest, OnlyAVoidMembershipCostsTheMinesAndRecallsTheirGuards) {
  ArenaLeague& league = StartAsMember();
  const Ref<Character> guard = GuardCamp();

  // A cycle that is merely absent from the server does not void the membership, even over two
  // refreshes.
  Server().Put("leagues/data/oasis/currCycle", nullptr);
  clock.Advance(TimeSpan::FromMinutes(16));
  Refresh(league);
  Refresh(league);
  EXPECT_EQ(league.Status(), InProgress);

  // A failed validation says nothing about the membership itself, so the status becomes Unknown
  // and the guard stays at the mine.
  Server().Refuse("leagues-validateLeague", "timed out");
  Refresh(league);
  EXPECT_EQ(league.Status(), Unknown);
  EXPECT_EQ(guard->Status(), CharacterWorldStatus::Mining);

  Server().Put("leagues/data/oasis/currCycle", cycle);
  // This refusal does void the membership: the league can be joined again, the guard is recalled,
  // the camp goes back to "no_user_id", the id of a mine without an owner, and the personal quests
  // are gone.
  Server().Refuse("leagues-validateLeague", "The cycle has changed");
  Refresh(league);
  EXPECT_EQ(league.Status(), JoinNeeded);
  EXPECT_NE(guard->Status(), CharacterWorldStatus::Mining);
  EXPECT_EQ(Camp()->GetOwnerId(), "no_user_id");
  EXPECT_THAT(league.personalQuests, IsEmpty());
}

TEST_F(ArenaLeagueTest, AMembershipThatWasSavedWhileClearedFindsItsCycleAgain) {
  StartAsMember().ClearData(/*shouldRefresh=*/false);
  Session().Reload();
  Settle();
  const Ref<ArenaLeague> league = Arena().GetLeague(ArenaTypes::Oasis);
  EXPECT_EQ(league->Status(), JoinNeeded);
  // The saved entry is taken up again by the reloaded league; a second entry beside it would fail
  // here.
  EXPECT_THAT(Me().Data().currLeagues, ElementsAre(league->data));
  EXPECT_EQ(Arena().localArenaPlayer->player, Session().LocalPlayer());
}

TEST_F(ArenaLeagueTest, TheLeaderboardTakesItsOwnGroupsScoresAndNamesTheirTiers) {
  Server().Put("leagues/cycles/oasis/c1/groups/g1",
               {{"ada", {{"score", 90}, {"rank", 1}}}, {"me", {{"score", 40}, {"rank", 2}}}});
  ArenaLeague& league = StartAsMember();
  // A score for another group must not enter this leaderboard: bob would make the total 3 instead
  // of 2.
  Get<IFirebaseManager>().OnPlayerScoreUpdated("other", {"bob", 1, 1});
  int updates = 0;
  league.LocalPlayerRecord()->onScoreUpdated.Add([&] { ++updates; });
  // Repeats the score and rank the server already gave, so it must not raise onScoreUpdated; the
  // single update expected below belongs to the change to 95.
  league.LeaderboardUpdated("g1", {"me", 40, 2});
  Server().Put("leagues/cycles/oasis/c1/groups/g1/me", {{"score", 95}, {"rank", 1}});
  Settle();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(league.TotalPlayers(), 2);
  EXPECT_EQ(league.LocalPlayerScore(), 95);

  // Each case is score, rank and expected tier index, with -1 for no tier. Rank 5 is the last of
  // "2-5", so 6 has none, and neither has 0. A score of 0 at rank 1 gets tier 1, not the top tier.
  for (const auto& [score, rank, tier] : {std::tuple{9, 1, 0}, {9, 5, 1}, {9, 6, -1}, {9, 0, -1}, {0, 1, 1}}) {
    EXPECT_EQ(league.RewardTierForScore({"ada", score, rank}).index, tier) << score << " " << rank;
  }
}

TEST_F(ArenaLeagueTest, NobodyRisesFromTheTopOrFallsFromTheBottom) {
  using enum ArenaLeaderboardRankingTypes;
  ArenaLeague& league = StartAsMember();
  // Tier 1 step 1 is the top and tier 0 step 0 the bottom, so place 3 and place 9 there give None.
  // Elsewhere place 3 rises and 4 stays, 8 stays and 9 falls. A score of 0 falls even from place
  // 3.
  const std::tuple<int, int, int, int, ArenaLeaderboardRankingTypes> cases[] = {
      // tier, step, score, place
      {0, 0, 10, 3, Up},  {1, 0, 10, 3, Up},   {1, 1, 10, 3, None}, {0, 1, 10, 4, None},
      {0, 1, 0, 3, Down}, {0, 1, 10, 8, None}, {0, 1, 10, 9, Down}, {0, 0, 10, 9, None},
  };
  for (const auto& [tier, step, score, place, zone] : cases) {
    league.data->groupInfo = {static_cast<CharacterStarRanks>(tier), step};
    EXPECT_EQ(league.RankingTypeForRank({"me", score, place}), zone) << tier << step << " " << score << " " << place;
  }
}

TEST_F(ArenaLeagueTest, PrizesAreTheOrbsOfTheChosenHero) {
  ArenaLeague& league = StartAsMember();
  // Before a choice is made the prize is for the first hero in the options, 2.
  EXPECT_EQ(league.PrizeEvoItemID(), 2);
  league.ChooseHeroReward(3);
  league.LeaderboardUpdated("g1", {"me", 5, 1});
  const int32_t perRank = GoldSystem::DeprecatedEvoItemsPerRankup(*DataLoader::GetCharactersBaseDataByID(3), 0);
  // The tier's amount of 2 counts rank-ups, so the prize is twice the items that one rank-up takes
  // for hero 3.
  EXPECT_EQ(*league.PrizeForCurrentPlayer().at(0), *PlayerReward::PlayerRewardEvoItems(3, 2 * perRank));
  // The multiplied amount must stay out of the cycle's own tier; written back, it would be
  // multiplied again the next time the prize is asked for.
  EXPECT_EQ(league.data->cycle->rewardTiers[0].rewards[0].amount, 2);
}

TEST_F(ArenaLeagueTest, EachCycleHasItsOwnPersonalQuests) {
  // Progress from cycle c0 is there before the league starts on c1, and must be replaced by the
  // new cycle's progress, not kept beside it.
  const auto old = Me().Data().arenaLeagueProgress.emplace_back(MakeRef<ArenaLeagueProgress>());
  old->arenaType = ArenaTypes::Oasis;
  old->cycleId = "c0";
  ArenaLeague& league = StartAsMember();
  ASSERT_THAT(league.personalQuests, SizeIs(15));
  EXPECT_THAT(Me().Data().arenaLeagueProgress, ElementsAre(league.PlayerLeagueProgress()));
  EXPECT_EQ(league.personalQuests.back()->QuestID(), 53);
  EXPECT_EQ(*league.personalQuests[10]->Reward(), *PlayerOrbSackProvider::CreateAsPlayerReward(2, ChestFaction::Oasis));

  league.personalQuests[0]->SetStatus(QuestStatus::Claimed);
  Session().Reload();
  Settle();
  // The quests are built anew after the reload, so Claimed can only come from the saved progress,
  // matched to the same quest at index 0.
  EXPECT_EQ(Arena().GetLeague(ArenaTypes::Oasis)->personalQuests.at(0)->Status(), QuestStatus::Claimed);
}

TEST_F(ArenaLeagueTest, TileChangesReachTheMineUnlessStaleOrBroken) {
  StartAsMember();
  const auto hear = [&](const std::string& json) { Get<IFirebaseManager>().OnOnlineTileChanged(CAMP, json, ""); };
  hear(R"({"ownerId": "ada", "contentLevel": 3, "lastOnlineUpdate": 200})");
  // Stamp 100 is older than the 200 already applied and the owner is the same, so this change is
  // dropped and the level stays 3.
  hear(R"({"ownerId": "ada", "contentLevel": 2, "lastOnlineUpdate": 100})");
  EXPECT_EQ(Camp()->Level(), 3);
  // The same old stamp gets through when the owner differs, so a capture is not lost to the time
  // check.
  hear(R"({"ownerId": "bob", "contentLevel": 2, "lastOnlineUpdate": 100})");
  // Cut-off JSON is reported as an error and leaves the mine as it was, with bob as owner; the
  // empty text further down is valid and clears the owner.
  hear(R"({"ownerId": )");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not update online tile")));
  EXPECT_EQ(Camp()->GetOwnerId(), "bob");
  hear("");
  EXPECT_EQ(Camp()->GetOwnerId(), "no_user_id");
}

TEST_F(ArenaLeagueTest, AMineStopsWaitingWhenItsGuardsAreRefused) {
  StartAsMember();
  GuardCamp();
  Server().Refuse("maps-setCharactersOnTile", "no");
  Arena().UpdateOnlineMineHeroes(Camp());
  // The flag and the defenders are set at once, before the server answers; the refusal arriving in
  // Settle must lower the flag or the mine would wait forever.
  EXPECT_TRUE(Camp()->waitingForOnlineUpdates);
  EXPECT_THAT(Camp()->DefendingCharacters(), SizeIs(1));
  Settle();
  EXPECT_FALSE(Camp()->waitingForOnlineUpdates);
  EXPECT_THAT(Server().Calls("leagues-validateLeague"), SizeIs(2));
}

TEST_F(ArenaLeagueTest, AMineMatchIsAlwaysAnswered) {
  StartAsMember();
  // Both sides are built from the local player, so the defender id "ada" expected in the match can
  // only come from the first argument of CreateMineMatch.
  const auto battle =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(Me(), false), Mine::CreateTileForBattle(*Camp()));
  battle->result = BattleInfoResult::Victory;
  std::vector<bool> answers;
  const auto report = [&] {
    Get<IBattleArena>().CreateMineMatch("ada", battle, {}, [&](bool success) { answers.push_back(success); });
    Settle();
  };
  Server().Reply("maps-addTileMatch", {{"matchKey", "m1"}});
  report();
  Server().Refuse("maps-addTileMatch", "shielded");
  report();
  // The cycle had 24 hours left, so this report comes after its end and must still get its answer.
  clock.Advance(TimeSpan::FromDays(2));
  report();

  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_FALSE(Camp()->waitingForOnlineUpdates);
  // The match is sent as JSON text inside the call's arguments and needs a parse of its own. Call
  // 0 is the accepted report, where Victory travels as the number 1.
  const Json match = Json::parse(Server().Calls("maps-addTileMatch").at(0).at("match").get<std::string>());
  EXPECT_EQ(match["attackerId"], "me");
  EXPECT_EQ(match["defenderId"], "ada");
  EXPECT_EQ(match["result"], 1);
  EXPECT_THAT(match["defenderEndHP"], SizeIs(1));
}

TEST_F(ArenaLeagueTest, ASignInAfterABetaUpgradeForfeitsTheRunningLeaguesWithOneNotice) {
  auto& notices = Replace<IPlayerNotices, FakePlayerNotices>();
  ArenaLeague& league = StartAsMember();
  ASSERT_EQ(league.Status(), InProgress);
  // The reply has to be scripted before the login, which learns of the upgrade from this flag.
  Server().Reply("users-login", {{"isBetaUpgrade", true}});
  clock.Advance(TimeSpan::FromMinutes(GameConsts::ArenaValues::MINUTES_TO_REAUTH));
  Arena().LoginToFirebase();
  Settle();

  EXPECT_EQ(league.Status(), JoinNeeded);
  // ElementsAre with a single entry also fails on a second alert, which holds the forfeit to one
  // notice.
  EXPECT_THAT(notices.CallsOf("QueueCharacterAlert"),
              ElementsAre(Format("QueueCharacterAlert(1001, {0}, True)", GameConsts::ArenaValues::ARENA_FORFEIT_TEXT)));
}

TEST_F(ArenaLeagueTest, AWonCaptureThatCouldNotBeReportedGivesTheEnergyBackWithOneNotice) {
  auto& notices = Replace<IPlayerNotices, FakePlayerNotices>();
  StartAsMember();
  const auto battle =
      MakeRef<BattleInfo>(Session().LocalPlayer(), MakeRef<Player>(Me(), false), Mine::CreateTileForBattle(*Camp()));
  battle->battleType = BattleType::MineBattle;
  IPlayerEnergyManager& energy = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::Tournament);
  const int32_t before = energy.EnergyRemaining();
  Server().Refuse("maps-addTileMatch", "shielded");
  Get<MineBattleOrchestrator>().HandleBattleEvent(BattleInfoResult::Victory, battle);
  Settle();

  // No energy is spent on the attack in this test, so the refund shows as a total above the
  // starting one by the camp's attack cost.
  EXPECT_EQ(energy.EnergyRemaining(), before + Camp()->attackEnergyCost);
  EXPECT_THAT(notices.CallsOf("QueueCharacterAlert"),
              ElementsAre(Format("QueueCharacterAlert(1001, There was an error capturing this structure.\n{0} energy "
                                 "has been restored., False)",
                                 GameConsts::Energy::TOURNEY_ENERGY_NAME)));
}

}  // namespace

}  // namespace velmora
