/*
 * Drives the arena's backend calls and its stats service against a scripted server and a clock
 * that the test moves. A test sets the server's replies, starts an update or a call, lets the loop
 * settle, and then compares what the service announced, what was sent and which errors were
 * logged. The fixture turns the service's events into words in one list, which is emptied at each
 * reading. The last tests cover what happens around an attack: the score and gold it brings, and
 * the energy given back when its start is refused.
 */
#include "core/build_info.h"
#include "core/json/archive.h"
#include "core/signals/signal_bus.h"
#include "game/arena/dedovo/ded_ovo_attack_end.h"
#include "game/arena/dedovo/ded_ovo_attack_start.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/ded_ovo_stats_service.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/data/heroes/character_data.h"
#include "game/party/i_player_assignment_manager.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "support/online_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DedOvoTest : public OnlineTest, public Tracked {
 protected:
  // The listeners are added after going online and before a test offers a session, so a test hears
  // the announcements that its own updates cause. Server errors are kept by name, in the same list
  // as the cycle events.
  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    Stats().OnCycleInProgress.Add(this, [this](bool isNew, DateTime) { heard.push_back(isNew ? "new" : "running"); });
    Stats().OnCycleEnded.Add(this, [this] { heard.push_back("ended"); });
    Stats().OnCycleWillStart.Add(this, [this] { heard.push_back("soon"); });
    Stats().OnServerError.Add(this, [this](UpdateStatsError error, int32_t) { heard.emplace_back(ToString(error)); });
  }

  IDedOvoBackendServices& Backend() { return Get<IDedOvoBackendServices>(); }
  IDedOvoStatsService& Stats() { return Get<IDedOvoStatsService>(); }

  // Builds a battle as the server sends it. The two win deltas differ, 30 for the attacker and 10
  // for the defender, so a test can tell whose stats were read. Without positions the battle has
  // no "party" key at all, rather than an empty list.
  Json Battle(bool isAttack, int32_t result, const std::vector<int32_t>& positions) {
    Json battle = Json::parse(R"({"attackerDisplayName": "Ada", "defenderDisplayName": "Bob",
                                  "attackStats": {"winScoreDelta": 30}, "defendStats": {"winScoreDelta": 10}})");
    battle.update({{"isAttack", isAttack}, {"battleResult", result}});
    for (const int32_t position : positions) {
      // A copy, so that setting the position does not move the player's own hero.
      CharacterData hero(*Me().Party().at(0)->Data());
      hero.positionIndex = position;
      battle["party"]["characters"].push_back({{"extendedCharacter", Json::parse(ToJson(hero))}});
    }
    return battle;
  }

  // Each cycle is its start and end, in hours from now.
  void OfferSession(const std::vector<std::pair<int, int>>& cycles, int32_t tiersVersion = 1) {
    // Two entries share version 1 and the first has no tiers, so the lookup has to get past it to
    // the one that has them. A cycle whose tiersVersion is not 1 matches neither.
    Json session = Json::parse(R"({"versionedTiers": [{"tierVersion": 1},
      {"tierVersion": 1, "tiers": [{"type": 0}, {"type": 3, "minScore": 100}, {"type": 9, "minScore": 900}]}]})");
    session["player"] = {{"score", 100}, {"defensePartyVersion", BuildInfo::APP_VERSION}};
    for (const auto& [start, end] : cycles) {
      session["events"].push_back({{"id", 100 + start},
                                   {"startDate", InHours(start)},
                                   {"endDate", InHours(end)},
                                   {"definition", {{"tiersVersion", tiersVersion}}}});
    }
    Server().Reply("dedovo-event-initSession", session);
  }

  // Moves the clock, lets the pending work finish, and returns what was heard since the last
  // reading, leaving the list empty. With 0 hours it only lets the work finish.
  std::vector<std::string> HeardAfter(int hours) {
    clock.Advance(TimeSpan::FromHours(hours));
    Settle();
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(DedOvoTest, CardsShowTheOtherSideFromThePlayersPointOfView) {
  // Results arrive from the attacker's side. The first battle is the player's defence, so a 1, won
  // by the attacker, becomes the player's loss, and the attacker is the one named on the card.
  Server().Reply("dedovo-battle-getPotential",
                 {{"items", {Battle(false, 1, {3, 0, 4, 1, 2, 0}), Battle(true, -2, {})}}});
  const auto cards = Loop().Await(Backend().GetPotentialBattles()).Value();
  ASSERT_THAT(cards, SizeIs(2));
  EXPECT_EQ(cards[0].playerName, "Ada");
  // The card's attackStats hold the player's side whichever role they had: in a defence that is
  // the defender's 10, not the attacker's 30.
  EXPECT_EQ(cards[0].attackStats.winScoreDelta, 10);
  EXPECT_EQ(cards[0].battleResult, BattleResult::Lose);
  // Six heroes came, two of them on position 0. The card keeps five, ordered by position, and the
  // surplus is logged instead of failing the call.
  EXPECT_THAT(Select(cards[0].party, &Character::Position), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unexpected party count=6")));

  EXPECT_EQ(cards[1].playerName, "Bob");
  // This battle came without a party. The card is flagged as such but still gets a hero to show,
  // so code that reads the party's first hero finds one.
  EXPECT_TRUE(cards[1].isDefensePartyEmpty);
  EXPECT_EQ(cards[1].party.at(0)->Data()->baseId, 5);
}

TEST_F(DedOvoTest, LogsLeaveOutUnfinishedBattlesAndASenselessOneFailsTheCall) {
  // The first log is always unfinished, with result -1, and only the second one's result varies.
  // Both are defences, so a -2 there reads as the player's win.
  const auto fetchLogs = [&](int32_t secondResult) {
    const Json battle = Battle(false, -2, {0});
    Server().Reply("dedovo-battle-getLogs", {{"items",
                                              {{{"id", 1}, {"result", -1}, {"potentialBattle", battle}},
                                               {{"id", 2}, {"result", secondResult}, {"potentialBattle", battle}}}}});
    return Loop().Await(Backend().GetBattleLogs());
  };
  const auto logs = fetchLogs(-2).Value();
  ASSERT_THAT(logs, SizeIs(1));
  EXPECT_EQ(logs[0].originBattle.battleResult, BattleResult::Win);

  // One log with a result of 0 fails the whole call, where an unfinished one is just skipped.
  EXPECT_FALSE(fetchLogs(0).IsOk());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("originalResult")));
}

TEST_F(DedOvoTest, AnAttackSendsItsPartyAndADefenceMustFitTheBoard) {
  const Ref<Character> archer = Recruit(2);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  EXPECT_EQ(Loop().Await(Backend().StartBattle(5, Me().Party())).Value().battleLogId, 77);
  const Json sent = Server().Calls("dedovo-battle-start").at(0);
  EXPECT_EQ(sent["potentialBattleId"], 5);
  EXPECT_EQ(sent["power"], Sum(Me().Party(), [](const auto& hero) { return hero->Power(); }));
  // Each hero is sent as a string that holds its JSON, not as a nested object.
  EXPECT_EQ(sent["attackingParty"], Json({ToJson(Me().Party()[0]->Data()), ToJson(Me().Party()[1]->Data())}));

  // The board's positions run from 0 to 4, so 5 is the first one outside. The party is refused
  // before any request is made, which is why the server sees no call.
  archer->SetPosition(5);
  EXPECT_FALSE(Loop().Await(Backend().SetDefenseParty({archer})).IsOk());
  EXPECT_THAT(Server().Calls("dedovo-player-setDefenseParty"), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid position")));
}

TEST_F(DedOvoTest, CyclesAreAnnouncedAsTheyComeAndGo) {
  // In hours from now: one cycle already over, one running with an hour left, and one that opens
  // an hour after that ends.
  OfferSession({{-5, -4}, {-1, 1}, {2, 3}});
  const auto countdown = container.Create<DedOvoCycleRemainingTimeProvider>();
  EXPECT_EQ(countdown->SecondsRemaining(), 0);
  countdown->Initialize();
  Stats().UpdateStatsFromBackend();
  EXPECT_THAT(HeardAfter(0), testing::Contains("new").Times(1));
  EXPECT_THAT(Server().Calls("dedovo-event-initSession"), SizeIs(1));
  // The running cycle ends in one hour, hence 3600 seconds. Before it was initialised and a
  // session was known, the countdown gave 0.
  EXPECT_EQ(countdown->SecondsRemaining(), 3600);
  EXPECT_EQ(TierForScore(Stats().Tiers(), Stats().Score()).type, TierType::Silver1);

  // The session still says 100, so a score of 130 can only have come from this reply. The same
  // cycle is now announced as running, not as new.
  Server().Reply("dedovo-player-getScore", {{"score", 130}});
  int32_t signalled = 0;
  Get<IProjectContextSignalBus>().Subscribe<DedOvoScoreChangedSignal>(
      this, [&](const DedOvoScoreChangedSignal& signal) { signalled = signal.newScore; });
  Stats().UpdateStatsFromBackend();
  EXPECT_THAT(HeardAfter(0), ElementsAre("running"));
  EXPECT_EQ(signalled, 130);

  // From here the clock alone drives the events, with no further update asked for. At hour 1 the
  // cycle ends and the next is announced, in either order; at hour 2 that one starts; by hour 4 it
  // has ended at hour 3, and with none left the tiers are cleared.
  EXPECT_THAT(HeardAfter(1), testing::UnorderedElementsAre("ended", "soon"));
  EXPECT_THAT(HeardAfter(1), ElementsAre("new"));
  EXPECT_TRUE(Stats().IsCycleInProgress());
  EXPECT_THAT(HeardAfter(2), ElementsAre("ended"));
  EXPECT_THAT(Stats().Tiers(), IsEmpty());
}

TEST_F(DedOvoTest, AFailedOrStoppedUpdateDoesNotHoldUpTheNext) {
  // Each round starts an update right after the one before it failed. If a failure left the
  // service marked as busy, the next round would hear nothing.
  for (const auto& [code, error] : {std::pair{3, "UpdatedClientRequired"}, {801, "NoEvents"}, {4, "ServerError"}}) {
    Server().Refuse("dedovo-event-initSession", "no", code);
    Stats().UpdateStatsFromBackend();
    EXPECT_THAT(HeardAfter(0), ElementsAre(error));
  }
  // No tiers have version 7, so a session that the server did answer still counts as a server
  // error. With the three refusals above that makes four logged errors.
  OfferSession({{-1, 1}}, /*tiersVersion=*/7);
  Stats().UpdateStatsFromBackend();
  EXPECT_THAT(HeardAfter(0), ElementsAre("ServerError"));
  EXPECT_THAT(TakeErrors(), SizeIs(4));

  OfferSession({{-1, 1}});
  // Stopped before the loop runs, the update announces nothing, not even an error, and the one
  // after it works as usual.
  Stats().UpdateStatsFromBackend().Stop();
  EXPECT_THAT(HeardAfter(0), IsEmpty());
  Stats().UpdateStatsFromBackend();
  EXPECT_THAT(HeardAfter(0), ElementsAre("new"));
}

TEST_F(DedOvoTest, TheDefenceIsSentWithEachSessionUntilItIsAccepted) {
  Me().UpdateCharacterInfo(Recruit(2), 4, CharacterWorldStatus::DedOvoArena, {});
  // The first session's defence is turned down, so the second sends it again; that one is
  // accepted, so the third sends nothing. Three sessions therefore make two calls.
  for (const bool isAccepted : {false, true, true}) {
    Server().Reply("dedovo-player-setDefenseParty", {{"success", isAccepted}});
    OfferSession({{-1, 1}});
    Stats().UpdateStatsFromBackend();
    HeardAfter(0);
    EXPECT_EQ(Me().Data().dedOvoProgressData->isDefensePartySet, isAccepted);
    // Two hours take the clock past the end of the cycle, which lasts one more hour, so the next
    // round begins with a new one.
    HeardAfter(2);
  }
  ASSERT_THAT(Server().Calls("dedovo-player-setDefenseParty"), SizeIs(2));
  EXPECT_THAT(Server().Calls("dedovo-player-setDefenseParty")[0]["characters"], SizeIs(1));
}

// The server takes into a defence only heroes as its copy of the cloud save holds them, which background saves send up
// only now and then: a defence chosen just after a hero was raised is sent once the save has gone up, where the server
// refused it and the others fought the old one.
TEST_F(DedOvoTest, AChosenDefenceIsSentOnceTheSaveHasGoneUp) {
  const Ref<Character> archer = Recruit(2);
  Me().UpdateCharacterInfo(archer, 4, CharacterWorldStatus::DedOvoArena, {});
  Server().Reply("dedovo-player-setDefenseParty", {{"success", true}});
  // Holds the save's upload open until the test completes it, so that the state between choosing
  // the defence and the save's arrival can be checked.
  Session().heldUpload.emplace();
  const std::optional<Task<>> chosen =
      Get<IPlayerAssignmentManager>().UpdateAssignmentByStatusAndLocation(CharacterWorldStatus::DedOvoArena, {});
  ASSERT_TRUE(chosen);
  Settle();
  // The choice starts an upload at once instead of waiting for the next background save, and the
  // defence stays unsent while that upload is pending.
  EXPECT_EQ(Session().uploadsNow, 1);
  EXPECT_THAT(Server().Calls("dedovo-player-setDefenseParty"), IsEmpty());
  Session().heldUpload->SetResult();
  Settle();
  ASSERT_THAT(Server().Calls("dedovo-player-setDefenseParty"), SizeIs(1));
  EXPECT_EQ(Server().Calls("dedovo-player-setDefenseParty")[0]["characters"], Json({ToJson(archer->Data())}));
  EXPECT_TRUE(chosen->IsDone());
  EXPECT_TRUE(Me().Data().dedOvoProgressData->isDefensePartySet);
}

// An attack whose end the server took once its tab had gone moves the score, never below nothing, and a win pays the
// battle reward of the tier that the score then stands in, as the tab would have shown it; an end neither won nor
// lost changes nothing, and without a player only the score moves.
TEST_F(DedOvoTest, AnEndKeptOnceTheTabIsGoneMovesTheScoreAndPaysTheTierItReaches) {
  // Two tiers: the first, with no minimum given, pays 200, and the second pays 300 from a score of
  // 100. The player starts at 90, just below the step.
  Json session = Json::parse(R"({"versionedTiers": [{"tierVersion": 1, "tiers": [{"id": 1, "battleRewardAmount": 200},
      {"id": 2, "type": 3, "minScore": 100, "battleRewardAmount": 300}]}]})");
  session["player"] = {{"score", 90}, {"defensePartyVersion", BuildInfo::APP_VERSION}};
  session["events"] = {
      {{"id", 7}, {"startDate", InHours(-1)}, {"endDate", InHours(5)}, {"definition", {{"tiersVersion", 1}}}}};
  Server().Reply("dedovo-event-initSession", session);
  Stats().UpdateStatsFromBackend();
  HeardAfter(0);
  ASSERT_EQ(Stats().Score(), 90);

  struct Case {
    BattleResult sent;
    int32_t scoreDelta;
    bool withPlayer;
    int32_t score;
    int64_t goldPaid;
  };
  // The cases build on each other, each starting from the score the last one left. 90 + 12 = 102
  // reaches the second tier and pays 300, not the 200 of the tier it started in; 102 - 8 = 94 pays
  // nothing; None ignores its 50; 94 + 1 = 95 pays 200; without a player 95 + 10 = 105 pays
  // nobody; and 105 - 500 stops at 0. Reordering them changes the expected numbers.
  for (const Case& c : {Case{BattleResult::Win, 12, true, 102, 300}, Case{BattleResult::Lose, -8, true, 94, 0},
                        Case{BattleResult::None, 50, true, 94, 0}, Case{BattleResult::Win, 1, true, 95, 200},
                        Case{BattleResult::Win, 10, false, 105, 0}, Case{BattleResult::Lose, -500, true, 0, 0}}) {
    const int64_t gold = Me().Gold();
    DedOvoAttackEnd::KeepOnceGone(c.withPlayer ? &Me() : nullptr, Stats(), c.sent, c.scoreDelta);
    EXPECT_EQ(Stats().Score(), c.score) << ToString(c.sent) << " " << c.scoreDelta;
    EXPECT_EQ(Me().Gold() - gold, c.goldPaid) << ToString(c.sent) << " " << c.scoreDelta;
  }
  // The score now stands at 0, so this is the first tier.
  const std::optional<TierModel> top = DedOvoAttackEnd::CurrentTier(Stats());
  ASSERT_TRUE(top);
  EXPECT_THAT(DedOvoAttackEnd::RewardsOf(BattleResult::Lose, top), IsEmpty());
  EXPECT_THAT(DedOvoAttackEnd::RewardsOf(BattleResult::Win, std::nullopt), IsEmpty());
  const auto paid = DedOvoAttackEnd::RewardsOf(BattleResult::Win, top);
  ASSERT_THAT(paid, SizeIs(1));
  EXPECT_NE(paid[0].Get(), top->battleReward.Get()) << "the tier's own reward is never handed out";
}

// A refused start gives back the arena's energy that the fight button paid, once for each refusal, and no other kind.
TEST_F(DedOvoTest, ARefusedStartGivesTheArenasEnergyBackOnce) {
  IPlayerEnergyManager& arena = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::DedOvoArena);
  IPlayerEnergyManager& stages = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  arena.RefillEnergy();
  const int32_t full = arena.EnergyRemaining();
  const int32_t stagesHeld = stages.EnergyRemaining();
  const int32_t cost = Get<EnergyConfiguration>().dedovoBattleEnergyCost;
  // With a cost of 0 every check below would hold without any refund.
  ASSERT_GT(cost, 0);
  // Two costs are spent so that both refunds have room below the full amount: full - 2 costs, then
  // full - 1 cost, then full.
  arena.UseEnergy(cost * 2);
  DedOvoAttackStart::RefundRefused(Get<IEnergyManagerProvider>(), Get<EnergyConfiguration>());
  EXPECT_EQ(arena.EnergyRemaining(), full - cost);
  DedOvoAttackStart::RefundRefused(Get<IEnergyManagerProvider>(), Get<EnergyConfiguration>());
  EXPECT_EQ(arena.EnergyRemaining(), full);
  EXPECT_EQ(stages.EnergyRemaining(), stagesHeld);
}

}  // namespace

}  // namespace velmora
