/*
 * Drives the arena's attack flow end to end: the view model's ExecuteBattle presents a preview,
 * takes a choice, has the server open the battle, and reports its end with the result. Dialog,
 * battle and loading overlay are fakes that record what they are given, so an attack pauses until
 * the test supplies the choice and then the result. Server answers are scripted before the step
 * that asks for them, and Settle lets the pending work run between steps. The checks read the
 * calls that reached the server, the score in the stats service, the events heard from the view
 * model, and the analytics.
 */
#include "core/build_info.h"
#include "core/json/archive.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/arena/dedovo/refresh_container_view_model.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_completed_handler.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/session/scenes/scene_names.h"
#include "platform/cloud/transport/local_transport.h"
#include "screens/arena/dedovo/attack_tab_view_model.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_scene_navigation.h"
#include "support/online_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The pre-battle dialog: the test makes the player's choice.
class FakeBattleDialog : public IBattleDialog, public Tracked {
 public:
  // Keeps the callback instead of calling it, so ExecuteBattle stays pending after the preview. A
  // test has to Settle first, so that the preview has been presented, and then call `choose`
  // itself.
  void PresentBattlePreview(Ref<BattleInfo> battleInfo, PlayerBattleChoiceEventHandler callback,
                            BattlePreviewOptions = {}) override {
    shown = std::move(battleInfo);
    choose = std::move(callback);
  }
  void Dismiss() override { ++dismissed; }
  bool StandsReady(bool) const override { return true; }

  Ref<BattleInfo> shown;
  PlayerBattleChoiceEventHandler choose;
  int dismissed = 0;
};

// The battle scene: started, it is loaded until the test ends the battle with a result.
class FakeOrchestrator : public IBattleOrchestrator, public Tracked {
 public:
  Ref<BattleInfo> CurrBattleInfo() const override { return current; }
  void PlayerPotentialBattle(Ref<BattleInfo> info) override { current = std::move(info); }
  // Marks the battle scene as loaded in the same navigation fake that the tests reach through the
  // container. Work that waits for the scene to go stays waiting until UpdateBattleResult or the
  // test itself erases it.
  void StartBattle(bool) override {
    ++started;
    navigation->loadedScenes.insert(BATTLE_SCENE);
  }
  void ForcePlayerRunIfNeeded() override {}
  bool WouldRetreatOnQuit() const override { return false; }
  // Needs a battle handed over earlier through PlayerPotentialBattle, as it writes to `current`.
  // The result is stored before the completion handler runs, so the handler finds it on the battle
  // too, and the scene is unloaded last, after the handler has been called.
  void UpdateBattleResult(BattleInfoResult result) override {
    current->result = result;
    completion->Execute(result, current);
    navigation->loadedScenes.erase(BATTLE_SCENE);
  }
  void RestartBattle(bool, Ref<BattleInfo>, bool) override {}
  // Sets the result and leaves the scene loaded, unlike UpdateBattleResult. A test of a given-up
  // battle therefore unloads the scene by hand, and can check what happens before and after that.
  void AbortBattle() override { current->result = BattleInfoResult::BackendError; }

  // Not cleared when a battle ends, so a test can still read the battle's result and its local
  // player afterwards.
  Ref<BattleInfo> current;
  int started = 0;
  Inject<IBattleCompletedHandler> completion;
  Inject<FakeSceneNavigation> navigation;
};

// Holds what the battle's load waits for.
class FakeProgressOverlay : public ILoadingProgressOverlay, public Tracked {
 public:
  void StartLoading() override {}
  void StopLoading() override {}
  void SetLoadingDescription(const std::string&) override {}
  void UpdateProgress(float) override {}
  bool IsDisplaying() const override { return false; }
  void PushTaskToWaitFor(Task<bool> task) override { tasks.push_back(task); }
  Task<bool> WaitForTasks() override { return TaskFromResult(true); }
  bool HasPendingTasks() const override { return false; }

  // Tasks are kept in the order pushed and never awaited here. A task that ends with false tells
  // that the load was given up.
  std::vector<Task<bool>> tasks;
};

// The attack tab's view model over the real arena client and its stats, against a scripted server; the dialog, the
// battle and its scene are the test's.
class AttackTabTest : public OnlineTest, public Tracked {
 protected:
  // Fakes are bound under their interface for the view model and under their own type for the
  // tests, so that a test can reach the members that the interface doesn't have. The
  // orchestrator's interface is unbound first, which leaves the fake as its one binding.
  AttackTabTest() {
    container.Bind<FakeBattleDialog>().As<IBattleDialog, FakeBattleDialog>();
    container.Bind<FakeSceneNavigation>().As<ISceneNavigationService, FakeSceneNavigation>();
    container.Bind<FakeProgressOverlay>().As<ILoadingProgressOverlay, FakeProgressOverlay>();
    container.Unbind<IBattleOrchestrator>();
    container.Bind<FakeOrchestrator>().As<IBattleOrchestrator, FakeOrchestrator>();
    container.Bind<RefreshContainerViewModel>().As<IRefreshContainerViewModel>();
  }

  void SetUp() override {
    OnlineTest::SetUp();
    GoOnline();
    // Scripted before the view model exists, so that a request for opponents made while it
    // initializes gets an empty list.
    Server().Reply("dedovo-battle-getPotential", {{"items", Json::array()}});
    viewModel = container.Create<AttackTabViewModel>();
    viewModel->Initialize();
    // Both events write to one list, so a check of `heard` covers their order and the absence of
    // others. An error reads as source, code and, when there is one, the refusal: "StartBattle
    // 500: closed", but "EndBattle -4003" with no refusal.
    viewModel->OnBattleEnded.Add(this, [this] { heard.push_back("ended"); });
    viewModel->OnError.Add(this, [this](AttackErrorSource source, int32_t code, const std::string& refusal) {
      heard.push_back(std::string(ToString(source)) + " " + std::to_string(code) +
                      (refusal.empty() ? "" : ": " + refusal));
    });
  }
  void TearDown() override {
    // A test may have disposed of and reset the view model already, hence the null check. It is
    // disposed of before the base fixture is torn down.
    if (viewModel) viewModel->Dispose();
    OnlineTest::TearDown();
  }

  // A running cycle of tiers from 0, 100 and 200, at this score.
  void Arena(int32_t score, bool withTiers = true) {
    // Without tiers the version entry stays and its list is empty: the cycle below still points to
    // tier version 1, but no score falls into a tier.
    Json session = Json::parse(R"({"versionedTiers": [{"tierVersion": 1, "tiers": []}]})");
    if (withTiers) {
      // With these bounds a score of 112 or 199 is in tier 2, which pays 300, and 205 is in tier
      // 3, the top one.
      session["versionedTiers"][0]["tiers"] = Json::parse(R"([{"id": 1, "battleRewardAmount": 200},
          {"id": 2, "type": 1, "minScore": 100, "battleRewardAmount": 300}, {"id": 3, "type": 2, "minScore": 200}])");
    }
    session["player"] = {{"score", score}, {"defensePartyVersion", BuildInfo::APP_VERSION}};
    // Started an hour ago and ending in 24 hours, so the cycle is running now; `tiersVersion` ties
    // it to the tiers above.
    session["events"] = {
        {{"id", 7}, {"startDate", InHours(-1)}, {"endDate", InHours(24)}, {"definition", {{"tiersVersion", 1}}}}};
    Server().Reply("dedovo-event-initSession", session);
    // The score and tiers reach the stats service through the real update from the scripted
    // answer, so the reply has to be in place before this call.
    Loop().Await(Get<IDedOvoStatsService>().UpdateStatsFromBackend());
    Settle();
  }

  BattleCardModel Card(int32_t win, int32_t lose) {
    // A `battleResult` of -2 is a card not fought yet: it reads as BattleResult::None, as the
    // tests whose attack leaves the card alone show.
    Json card = Json::parse(R"({"potentialBattleId": 5, "defenderDisplayName": "Bob", "isAttack": true,
                                "battleResult": -2, "defenderScore": 150})");
    card["attackStats"] = {{"winScoreDelta", win}, {"loseScoreDelta", lose}};
    // The defender's party is a copy, through JSON, of the player's first hero, so the player's
    // party must not be empty: `at(0)` throws if it is.
    card["party"]["characters"].push_back({{"extendedCharacter", Json::parse(ToJson(*Me().Party().at(0)->Data()))}});
    return BattleCardModel(*FromJson<PotentialBattleDTO>(ToJsonText(card)));
  }

  // Runs an attack to its end: the player's choice, then the battle's result.
  IAttackTabViewModel::AttackResult Attack(const BattleCardModel& card, PlayerBattleChoice choice,
                                           BattleInfoResult result = BattleInfoResult::Victory) {
    Task<IAttackTabViewModel::AttackResult> attack = viewModel->ExecuteBattle(card);
    Settle();
    Get<FakeBattleDialog>().choose(choice);
    Settle();
    // A result is delivered just when a battle is being fought. Running away and a quick battle
    // start none, and a battle whose start was refused has been aborted with BackendError, so it
    // must not be completed a second time.
    if (choice == PlayerBattleChoice::Standard &&
        Get<FakeOrchestrator>().current->result != BattleInfoResult::BackendError) {
      Get<FakeOrchestrator>().UpdateBattleResult(result);
    }
    Settle();
    // Checked before Get, so that an attack still waiting for something shows up as a failed
    // expectation here.
    EXPECT_TRUE(attack.IsDone());
    return attack.Get();
  }

  int32_t Score() { return Get<IDedOvoStatsService>().Score(); }
  // The cast is to a reference, so it throws std::bad_cast if the bound analytics manager is not
  // the fake.
  FakeAnalyticsManager& Analytics() { return dynamic_cast<FakeAnalyticsManager&>(Get<IAnalyticsManager>()); }

  Ref<AttackTabViewModel> viewModel;
  std::vector<std::string> heard;
};

// The score goes from 100 to 112 by the card's win delta of 12. The id 77 from the start's answer
// has to come back in the end call, where a victory is sent as 1, and the current log id returns
// to -1 once the attack is over.
TEST_F(AttackTabTest, AWonAttackMovesTheScoreByTheCardAndMarksItWon) {
  Arena(100);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  Server().Reply("dedovo-battle-end", {{"success", true}});
  const auto result = Attack(Card(12, -8), PlayerBattleChoice::Standard);
  ASSERT_TRUE(result.IsOk());
  EXPECT_EQ(Server().Calls("dedovo-battle-end").at(0)["battleLogId"], 77);
  EXPECT_EQ(Server().Calls("dedovo-battle-end").at(0)["result"], 1);
  EXPECT_EQ(Score(), 112);
  EXPECT_EQ(result.Value().battleCardModel.battleResult, BattleResult::Win);
  EXPECT_EQ(result.Value().battleCardModel.endTime, clock.Now());
  EXPECT_THAT(heard, ElementsAre("ended"));
  EXPECT_EQ(viewModel->CurrentBattleLogId(), -1);
  EXPECT_TRUE(viewModel->IsScoreUpdateAllowed());
  // The attack never touches the player's own heroes.
  EXPECT_NE(Get<FakeOrchestrator>().current->localPlayer.Get(), &Me());
}

// A win whose end the server takes after the tab has gone, its scene unloaded while the answer was on its way, moves
// the score all the same and pays the reward of the tier that it stands in, where both were lost with the tab.
TEST_F(AttackTabTest, AWinTheServerTakesAfterTheTabHasGoneMovesTheScoreAndPaysItsTiersReward) {
  Arena(100);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  Server().Reply("dedovo-battle-end", {{"success", true}});
  // Read before the attack, so that the last check measures the reward alone: 112 lies in the tier
  // from 100, which pays 300.
  const int64_t gold = Me().Gold();
  const Task<IAttackTabViewModel::AttackResult> attack = viewModel->ExecuteBattle(Card(12, -8));
  Settle();
  Get<FakeBattleDialog>().choose(PlayerBattleChoice::Standard);
  Settle();
  // Set after the start has been answered, so the delay holds back the answer to the end call and
  // not the start.
  Get<LocalTransport>().SetDelay(5);
  Get<FakeOrchestrator>().UpdateBattleResult(BattleInfoResult::Victory);
  Settle();
  // Shows that the end is still unanswered when the view model goes; otherwise the test would
  // prove nothing about a late answer.
  ASSERT_FALSE(attack.IsDone());
  viewModel->Dispose();
  viewModel.Reset();
  // Runs past the delay of 5, so the answer arrives with the view model already disposed of and
  // released.
  Loop().RunFor(6);
  Get<LocalTransport>().SetDelay(0);
  Settle();
  ASSERT_EQ(Server().Calls("dedovo-battle-end").size(), 1u);
  EXPECT_EQ(Score(), 112);
  EXPECT_EQ(Me().Gold(), gold + 300);
}

// The server lets into an attack only heroes as its copy of the cloud save holds them, which a background save sends
// up only now and then: the attack asks for its start once the save, with a hero raised a moment ago, has gone up,
// where the server refused the start of an honest player's attack.
TEST_F(AttackTabTest, AnAttackStartsOnceTheSaveHasGoneUp) {
  Arena(100);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  Server().Reply("dedovo-battle-end", {{"success", true}});
  // Holds the save's upload open until SetResult, which lets the test look at the moment in
  // between: one upload asked for, no start sent.
  Session().heldUpload.emplace();
  const Task<IAttackTabViewModel::AttackResult> attack = viewModel->ExecuteBattle(Card(12, -8));
  Settle();
  Get<FakeBattleDialog>().choose(PlayerBattleChoice::Standard);
  Settle();
  EXPECT_EQ(Session().uploadsNow, 1);
  EXPECT_THAT(Server().Calls("dedovo-battle-start"), IsEmpty());
  Session().heldUpload->SetResult();
  Settle();
  EXPECT_EQ(Server().Calls("dedovo-battle-start").size(), 1u);
  Get<FakeOrchestrator>().UpdateBattleResult(BattleInfoResult::Victory);
  Settle();
  ASSERT_TRUE(attack.IsDone());
  EXPECT_TRUE(attack.Get().IsOk());
  EXPECT_EQ(Score(), 112);
}

// The score starts at 5 and a loss costs 8, so the first pass would give -3 and is held at 0. It
// is not reset between passes, so the later two lose from 0 and stay there. On the wire a defeat
// and a retreat are both -1, while a time-out is -2 with the same cost.
TEST_F(AttackTabTest, ALossNeverTakesTheScoreBelowNothingAndATimeOutIsALoss) {
  Arena(5);
  for (const BattleInfoResult outcome :
       {BattleInfoResult::Defeat, BattleInfoResult::TimedOut, BattleInfoResult::Retreat}) {
    Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
    Server().Reply("dedovo-battle-end", {{"success", true}});
    const auto result = Attack(Card(12, -8), PlayerBattleChoice::Standard, outcome);
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(Score(), 0);
  }
  const auto sent = Server().Calls("dedovo-battle-end");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]["result"], -1);
  EXPECT_EQ(sent[1]["result"], -2);
  EXPECT_EQ(sent[2]["result"], -1);
}

TEST_F(AttackTabTest, LeavingTheCurrentTierRegeneratesTheOpponentsAndStayingInItDoesNot) {
  // Returns how many regenerations this one attack caused. The server's record of calls grows over
  // all three uses, hence the difference from the count before.
  const auto generated = [&](int32_t score, int32_t win) {
    Arena(score);
    Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
    Server().Reply("dedovo-battle-end", {{"success", true}});
    Server().Reply("dedovo-battle-generatePotential", {{"items", Json::array()}});
    const size_t before = Server().Calls("dedovo-battle-generatePotential").size();
    EXPECT_TRUE(Attack(Card(win, -8), PlayerBattleChoice::Standard).IsOk());
    return Server().Calls("dedovo-battle-generatePotential").size() - before;
  };
  // 190 + 15 = 205 passes the bound at 200 and leaves tier 2, while 190 + 9 = 199 stays below it.
  EXPECT_EQ(generated(190, 15), 1u);
  EXPECT_EQ(generated(190, 9), 0u);
  // In the top tier nothing is regenerated.
  EXPECT_EQ(generated(250, 15), 0u);
}

// Fault: a cycle that ends while the player fights leaves no tiers; the attack still closes, with no tier's reward and
// no regeneration.
TEST_F(AttackTabTest, AnAttackWhoseCycleLostItsTiersClosesWithoutATiersRewardOrARegeneration) {
  // The same score and win regenerate the opponents when tiers exist, so the missing tiers alone
  // make the difference here.
  Arena(190, /*withTiers=*/false);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  Server().Reply("dedovo-battle-end", {{"success", true}});
  const auto result = Attack(Card(15, -8), PlayerBattleChoice::Standard);
  ASSERT_TRUE(result.IsOk());
  EXPECT_FALSE(viewModel->GetCurrentTier());
  EXPECT_THAT(Server().Calls("dedovo-battle-generatePotential"), IsEmpty());
  EXPECT_EQ(Analytics().Count("ReportDedovoAttack"), 1);
}

// Fault: an end answered without success is a failed end: the score, the card and the rewards stay as they were.
TEST_F(AttackTabTest, AnEndTheBackendDoesNotTakeIsAFailureThatChangesNothing) {
  Arena(100);
  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 77}}}});
  Server().Reply("dedovo-battle-end", {{"success", false}});
  const auto result = Attack(Card(12, -8), PlayerBattleChoice::Standard);
  EXPECT_FALSE(result.IsOk());
  EXPECT_EQ(Score(), 100);
  // The failed end is told through OnError with its own code, no "ended" is heard, and nothing is
  // left for TakeErrors.
  EXPECT_THAT(heard, ElementsAre("EndBattle -4003"));
  EXPECT_EQ(Analytics().Count("ReportDedovoAttack"), 0);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Fault: a refused start ends the attack at once, the card as it was, and the battle is given up unfought; the error is
// told once the battle's scene is gone.
TEST_F(AttackTabTest, ARefusedStartGivesTheBattleUpAndTellsOnceItsSceneIsGone) {
  Arena(100);
  Server().Refuse("dedovo-battle-start", "closed", 500);
  Task<IAttackTabViewModel::AttackResult> attack = viewModel->ExecuteBattle(Card(12, -8));
  Settle();
  Get<FakeBattleDialog>().choose(PlayerBattleChoice::Standard);
  Settle();
  ASSERT_TRUE(attack.IsDone());
  // A refused start still closes as Ok with an unfought card, whereas a failed end closes as an
  // error. The refusal itself arrives through OnError.
  ASSERT_TRUE(attack.Get().IsOk());
  EXPECT_EQ(attack.Get().Value().battleCardModel.battleResult, BattleResult::None);
  EXPECT_EQ(Get<FakeOrchestrator>().current->result, BattleInfoResult::BackendError);
  ASSERT_EQ(Get<FakeProgressOverlay>().tasks.size(), 1u);
  EXPECT_FALSE(Get<FakeProgressOverlay>().tasks[0].Get()) << "the battle's load is given up";
  EXPECT_THAT(heard, IsEmpty()) << "the battle scene is still loaded";
  Get<FakeSceneNavigation>().loadedScenes.erase(BATTLE_SCENE);
  Settle();
  EXPECT_THAT(heard, ElementsAre("StartBattle 500: closed")) << "the server's own words, without the function's name";
  EXPECT_THAT(Server().Calls("dedovo-battle-end"), IsEmpty());
  EXPECT_EQ(Score(), 100);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("closed")));
}

// Fault: the dialog's fight button pays the arena's energy once the attack is chosen; a start that the server refuses
// gives it back, once, and a started attack keeps its price, once.
TEST_F(AttackTabTest, ARefusedStartCostsNoEnergyAndAStartedOneCostsOnce) {
  Arena(100);
  IPlayerEnergyManager& energy = Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::DedOvoArena);
  energy.RefillEnergy();
  const int32_t full = energy.EnergyRemaining();
  const int32_t cost = Get<EnergyConfiguration>().dedovoBattleEnergyCost;
  ASSERT_GT(cost, 0);
  // Stands in for the shared Attack helper because the price must be paid between the choice and
  // the Settle that runs the start, so that a refusal has something to give back. It returns
  // without a result delivered, so a started attack is still pending.
  const auto fight = [&](const BattleCardModel& card) {
    Task<IAttackTabViewModel::AttackResult> attack = viewModel->ExecuteBattle(card);
    Settle();
    Get<FakeBattleDialog>().choose(PlayerBattleChoice::Standard);
    energy.UseEnergy(cost);
    Settle();
    return attack;
  };

  Server().Refuse("dedovo-battle-start", "The party is stronger than a new game's, and you have no save.", 400);
  Task<IAttackTabViewModel::AttackResult> refused = fight(Card(12, -8));
  ASSERT_TRUE(refused.IsDone());
  EXPECT_EQ(Get<FakeOrchestrator>().current->result, BattleInfoResult::BackendError);
  // Unloads the refused battle's scene, so that what waits for it finishes before the energy is
  // read and the second attack begins.
  Get<FakeSceneNavigation>().loadedScenes.erase(BATTLE_SCENE);
  Settle();
  EXPECT_EQ(energy.EnergyRemaining(), full) << "a refused attack costs nothing";
  TakeErrors();

  Server().Reply("dedovo-battle-start", {{"battleLog", {{"id", 44}}}, {"seed", 9}});
  Server().Reply("dedovo-battle-end", {{"success", true}});
  Task<IAttackTabViewModel::AttackResult> started = fight(Card(12, -8));
  Get<FakeOrchestrator>().UpdateBattleResult(BattleInfoResult::Victory);
  Settle();
  ASSERT_TRUE(started.IsDone());
  EXPECT_TRUE(started.Get().IsOk());
  EXPECT_EQ(energy.EnergyRemaining(), full - cost) << "a started attack costs once";
}

// Running away closes as Ok with the card unfought and no start sent. A quick battle is not a
// choice the arena takes: it closes with error -8002 and is logged.
TEST_F(AttackTabTest, RunningAwayCallsNothingAndAQuickBattleIsRefused) {
  Arena(100);
  const auto ran = Attack(Card(12, -8), PlayerBattleChoice::Run);
  ASSERT_TRUE(ran.IsOk());
  EXPECT_EQ(ran.Value().battleCardModel.battleResult, BattleResult::None);
  EXPECT_THAT(Server().Calls("dedovo-battle-start"), IsEmpty());

  const auto quick = Attack(Card(12, -8), PlayerBattleChoice::QuickBattle);
  ASSERT_FALSE(quick.IsOk());
  EXPECT_EQ(quick.Error().code, -8002);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unexpected battle choice")));
}

TEST_F(AttackTabTest, OnlyANewWinReplacesACardAndTheRefreshReportCountsTheCardsLeft) {
  Arena(100);
  Server().Reply("dedovo-battle-generatePotential",
                 Json::parse(R"({"items": [{"potentialBattleId": 5, "isAttack": true, "battleResult": -2,
                                              "defenderScore": 300},
                                             {"potentialBattleId": 6, "isAttack": true, "battleResult": -2,
                                              "defenderScore": 100}]})"));
  Loop().Await(viewModel->RefreshForceRegenerate());
  ASSERT_EQ(viewModel->PotentialBattles().size(), 2u);
  EXPECT_EQ(viewModel->PotentialBattles()[0].potentialBattleId, 6) << "the lowest score first";
  // A loss does not replace the card, so the win after it still finds an unfought one. Passing the
  // same win again returns false, as the card is already won.
  BattleCardModel lost(viewModel->PotentialBattles()[0], BattleResult::Lose, clock.Now());
  EXPECT_FALSE(viewModel->UpdateBattleCard(lost));
  BattleCardModel won(viewModel->PotentialBattles()[0], BattleResult::Win, clock.Now());
  EXPECT_TRUE(viewModel->UpdateBattleCard(won));
  EXPECT_FALSE(viewModel->UpdateBattleCard(won));
  viewModel->ReportRefresh(61);
  viewModel->ReportRefresh(0);
  // The last number in each report is the cards left: two opponents less the one won. The argument
  // 61 is reported as a price of 2 diamonds, and 0 as a free refresh.
  EXPECT_THAT(Analytics().CallsOf("ReportDedovoRefresh"),
              ElementsAre(HasSubstr("Diamonds, 2, 1"), HasSubstr("Free, 0, 1")));
}

}  // namespace
}  // namespace velmora
