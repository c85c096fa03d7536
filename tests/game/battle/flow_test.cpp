/*
 * Follows a battle through its whole life: offered by PlayerPotentialBattle, started, then won,
 * lost, fled, aborted or restarted, and afterwards rewarded, booked, replayed or summarised. The
 * fixture swaps the scene loader, challenge presenter, arena and map service for fakes, so the
 * orchestrator runs without scenes or a server. The order of calls matters: StartBattle follows
 * PlayerPotentialBattle, and fleeing has an effect only in between the start and the end of a
 * battle. Most tests work on the shared info, ours and theirs that Stage sets up, and read the
 * outcome from the heroes' health, the losses and the list of screens shown.
 */
#include "core/collections/list_functions.h"
#include "core/signals/signal_bus.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/challenges/arena_challenge.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/flow/battle_completed_handler.h"
#include "game/battle/flow/i_battle_arena.h"
#include "game/battle/flow/i_battle_completed_handler.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/flow/i_battle_screens.h"
#include "game/battle/flow/quit_retreat_notice.h"
#include "game/campaigns/records/army_by_waves.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/statuses/list_statuses_provider.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/custom_enemy_definition.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "support/battle_test.h"
#include "support/fakes/fake_session.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for both the scene loader and the challenge presenter, so that one list holds what was
// shown, in order. Nothing here unloads the scene: a test clears isLoaded by hand to play its end.
struct FakeScreens : IBattleSceneLoader, IChallengePresenter {
  void LoadBattleScene(bool) override { isLoaded = true; }
  void ReloadBattleScene() override { shown.push_back("reload"); }
  bool IsBattleSceneLoaded() const override { return isLoaded; }
  void ShowSeasonalChallenges() override { shown.push_back("seasonal"); }
  void ShowQuestsChallenges() override { shown.push_back("list"); }
  void ShowChallengeDefeatPopup(const std::vector<Ref<Character>>&) override { shown.push_back("defeat"); }
  bool IsVictoryShowing() const override { return false; }
  void PresentChallengeCompleted(const std::string& name, PlayerRewards, Ref<Player>, Ref<BattleInfo>) override {
    shown.push_back(name);
  }

  bool isLoaded = false;
  std::vector<std::string> shown;
};

struct FakeArena : IBattleArena {
  Ref<ArenaLeague> GetLeagueForMap(int32_t) const override { return {}; }
  Ref<BattleData> GetLeagueBattleMap(int32_t) const override { return {}; }
  // The prefix lets a test tell a name looked up through the arena from the bare user id.
  std::string GetPlayerName(const std::string& userId) override { return "Lord " + userId; }
  void CreateMineMatch(const std::string&, Ref<BattleInfo>, std::optional<EnergyUsageLog>,
                       std::function<void(bool)> callback) override {
    // Consent is given before the call returns, so no test has to wait for it.
    callback(true);
  }
};

struct NoMaps : IMapService {
  Ref<OverworldMapData> LoadMapData(int32_t) override { return {}; }
  void SetGeneratedMapData(Ref<OverworldMapData>) override {}
  void PurgeGeneratedMaps() override {}
};

// Writes its own priority into a list shared with the other witnesses, which makes the list a
// record of who was called and when. It keeps a reference, so the list has to outlive it.
struct Witness : IBattleEvent, Tracked {
  Witness(int32_t priority, std::vector<int32_t>& order) : priority(priority), order(order) {}
  int32_t Priority() const override { return priority; }
  void HandleBattleEvent(BattleInfoResult, const Ref<BattleInfo>&) override { order.push_back(priority); }

  int32_t priority;
  std::vector<int32_t>& order;
};

class FlowTest : public BattleTest {
 protected:
  static constexpr OverworldLocation MINE{1, 1, 0};

  FlowTest() {
    // The earlier binding has to go before the presenter can be bound to the same object as the
    // scene loader. Using screens is fine here, since member initialisers run before the
    // constructor's body.
    container.Unbind<IChallengePresenter>();
    container.BindReference(screens).As<IChallengePresenter>();
    Replace<IBattleArena, FakeArena>();
    Replace<IMapService, NoMaps>();
    // Added in the constructor, which runs before SetUp, so the board and the mine are known by
    // the time the new game starts.
    StaticData().battleMapsData->maps.push_back(MakeRef<BattleData>(15, BattleScenery::Mines, 7, 9));
    StaticData().minesStaticData->datas.push_back(MakeRef<MineStaticData>(MINE, 1, OverworldObject::MineGold));
  }

  void SetUp() override {
    BattleTest::SetUp();
    Get<FakeSession>().StartNewGame();
  }

  IBattleOrchestrator& Orchestrator() { return Get<IBattleOrchestrator>(); }

  // The party size of 2 and the required knight are what the challenge later lists as its Party
  // and Hero rules. The base id is left to the caller, as completions are counted by it.
  Ref<ArenaChallengeData> Challenge(int32_t baseId) {
    const auto data = MakeRef<ArenaChallengeData>();
    data->challengeName = "Imps";
    data->baseChallengeId = baseId;
    data->partySize = 2;
    data->requiredCharacterIds = {knight};
    data->enemyIDs = {IMP};
    data->playerReward = MakeRef<PlayerReward>(RewardType::gold, 10);
    return data;
  }

  // An attack on the player's mine, which the defender won.
  Ref<ArenaMessage> RepelledAttack() {
    // One attacker against three defenders, so that the defence holds. Stage fills the fixture's
    // info, ours and theirs, which callers may compare with afterwards.
    Stage({{{3, 8}, {Skill::SLASH}}}, {{{3, 0}}, {{2, 0}}, {{4, 0}}});
    info->tile = OverworldTile::CreateForBattle(MINE, OverworldObject::MineGold, 1);
    FightQuickly(info);
    const auto match = MakeRef<ArenaMatch>();
    match->attackerId = "Rook";
    match->result = ArenaMatch::DEFENDER_WON;
    // The record is taken after the fight. The starting armies come from it, because ours and
    // theirs have been changed by the fight and can only tell the health at the end.
    match->battleData = info->GetReplayData();
    match->attackerStartChars = match->battleData->playerHeroes;
    match->defenderStartChars = match->battleData->enemyHeroes;
    match->attackerEndHP = Select(ours, &Character::CurrHealth);
    match->defenderEndHP = Select(theirs, &Character::CurrHealth);
    const auto message = MakeRef<ArenaMessage>();
    message->match = match;
    message->overworldLocation = MINE;
    return message;
  }

  // Declared with an initialiser so that the fake is in place before the constructor's body binds
  // it a second time.
  FakeScreens& screens = Replace<IBattleSceneLoader, FakeScreens>();
  const int32_t knight = Kind({Skill::SLASH}).id;
};

TEST_F(FlowTest, HandlersRunByPriorityAndTheSignalComesLast) {
  std::vector<int32_t> order;
  Witness low(3, order), high(10, order);
  // The lower priority is subscribed first, so 10 before 3 cannot come from the order of
  // subscription.
  Get<IBattleCompletedHandler>().SubscribeBattleEvent(low);
  Get<IBattleCompletedHandler>().SubscribeBattleEvent(high);
  // The signal writes 0, which neither witness does, so its place in the list can be told.
  Get<IProjectContextSignalBus>().Subscribe<BattleCompletedSignal>(&low, [&] { order.push_back(0); });
  Stage({{{3, 8}}}, {{{3, 0}}});
  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().ForcePlayerRunIfNeeded();
  // A battle that was offered but not started cannot be fled, so nobody has been called.
  EXPECT_THAT(order, IsEmpty());

  Orchestrator().StartBattle(true);
  EXPECT_TRUE(screens.isLoaded);
  Orchestrator().ForcePlayerRunIfNeeded();
  // The first call completes the battle and the second finds nothing left to flee; otherwise the
  // three numbers would appear twice.
  Orchestrator().ForcePlayerRunIfNeeded();
  EXPECT_THAT(order, ElementsAre(10, 3, 0));
  EXPECT_EQ(info->status, BattleStatus::Completed);
}

// One subscribed for a lifetime hears battles' ends until it ends; one that ends during a battle's end still hears it.
TEST_F(FlowTest, AHandlerSubscribedForALifetimeStopsWithIt) {
  std::vector<int32_t> order;
  Witness low(3, order), high(10, order);
  LifetimeScope lowScope, highScope;
  BattleCompletedHandler handler;
  handler.SubscribeBattleEventFor(lowScope.GetLifetime(), low);
  handler.SubscribeBattleEventFor(highScope.GetLifetime(), high);
  handler.Execute(BattleInfoResult::Victory, info);
  EXPECT_THAT(order, ElementsAre(10, 3));

  highScope.End();
  order.clear();
  handler.Execute(BattleInfoResult::Victory, info);
  EXPECT_THAT(order, ElementsAre(3));

  struct Ender : IBattleEvent, Tracked {
    explicit Ender(LifetimeScope& scope) : scope(scope) {}
    int32_t Priority() const override { return 30; }
    void HandleBattleEvent(BattleInfoResult, const Ref<BattleInfo>&) override { scope.End(); }
    LifetimeScope& scope;
  } ender(lowScope);
  handler.SubscribeBattleEvent(ender);
  order.clear();
  handler.Execute(BattleInfoResult::Victory, info);
  // At priority 30 the Ender runs before low and ends its scope. Low still hears that round and is
  // gone in the next, so two rounds leave a single 3.
  handler.Execute(BattleInfoResult::Victory, info);
  EXPECT_THAT(order, ElementsAre(3));
}

TEST_F(FlowTest, FleeingKillsTheBadlyWounded) {
  Stage({{{3, 8}}, {{4, 8}}}, {{{3, 0}}});
  // The two values sit on either side of the limit: at 35 a fleeing hero dies, at 36 he lives and
  // keeps his health. The enemy's 100 is not touched.
  ours[0]->SetCurrHealth(35);
  ours[1]->SetCurrHealth(36);
  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().StartBattle(true);
  Orchestrator().ForcePlayerRunIfNeeded();
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(0, 36, 100));
}

// Quitting mid-battle flees it after the scenes that held the battle's viewing context are gone.
TEST_F(FlowTest, FleeingOnQuitNeedsNoSceneToHoldAViewingContext) {
  // Set up before anything else, so that an error reported at any later step of the test is
  // caught.
  const LogCapture log;
  // Taking the context away before the battle starts plays the scene that has already gone. The
  // wound of 30 must still be seen, or the hero would survive the flight.
  Get<IPlayerViewingContextManager>().PopContext(PlayerViewingContextSource::BattleManager);
  Stage({{{3, 8}}}, {{{3, 0}}});
  ours[0]->SetCurrHealth(30);
  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().StartBattle(true);
  Orchestrator().ForcePlayerRunIfNeeded();
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(0, 100));
  EXPECT_THAT(log.reports, IsEmpty());
}

// Quitting while the battle's scene still holds its context locked flees it all the same, without a reported error.
TEST_F(FlowTest, FleeingOnQuitReadsTheWoundsUnderTheBattlesLock) {
  const LogCapture log;
  auto& contexts = Get<IPlayerViewingContextManager>();
  Stage({{{3, 8}}}, {{{3, 0}}});
  ours[0]->SetCurrHealth(30);
  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().StartBattle(true);
  // Locked after the start and before the flight, as it is when the game is quit in mid-battle.
  ASSERT_TRUE(contexts.PushContext(PlayerViewingContext::DEFAULT_DONT_HEAL, PlayerViewingContextSource::BattleManager,
                                   PushMode::Lock));
  Orchestrator().ForcePlayerRunIfNeeded();
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(0, 100));
  EXPECT_THAT(log.reports, IsEmpty());
  EXPECT_TRUE(contexts.IsLocked()) << "the battle's own lock is the scene's to release";
}

// A battle that the server refused to open was never fought: its scene has gone, and quitting the game afterwards
// neither asks about a retreat nor flees it, nor tells of one when the game opens again.
TEST_F(FlowTest, ABattleTheServerRefusedIsNotFledOnQuit) {
  Stage({{{3, 8}}}, {{{3, 0}}});
  ours[0]->SetCurrHealth(30);
  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().StartBattle(true);
  // Proves that the battle counted as running, so the false that follows is the work of
  // AbortBattle.
  ASSERT_TRUE(Orchestrator().WouldRetreatOnQuit());
  Orchestrator().AbortBattle();
  EXPECT_FALSE(Orchestrator().WouldRetreatOnQuit());
  Orchestrator().ForcePlayerRunIfNeeded();
  // At 30 health a flight would have killed the hero, so an unchanged 30 shows that none took
  // place.
  EXPECT_THAT(HealthOfAll(*info), ElementsAre(30, 100));
  EXPECT_EQ(info->result, BattleInfoResult::BackendError);
  EXPECT_FALSE(QuitRetreatNotice::Take());
}

TEST_F(FlowTest, AMineBattleHealsThePartyAndCostsTheGoldOrWinsTheMine) {
  const Ref<Mine> mine = FindLocalPlayer()->GetOrCreatePlayerMine(MINE);
  // Retreat comes first, because the victory makes the mine the player's and the two rounds share
  // one mine.
  for (const auto result : {BattleInfoResult::Retreat, BattleInfoResult::Victory}) {
    const bool isVictory = result == BattleInfoResult::Victory;
    // Filled again for each round, since the retreat empties it.
    mine->MineData()->savedCurrencyToCollect = 50;
    info = MakeRef<BattleInfo>(Army({knight}), Army({IMP}), Mine::CreateTileForBattle(*mine));
    info->battleType = BattleType::MineBattle;
    // The hero is dead before the result comes in, so being fully healed afterwards includes being
    // brought back to life.
    info->localPlayerStartingArmy[0]->Kill();
    Orchestrator().PlayerPotentialBattle(info);
    Orchestrator().UpdateBattleResult(result);
    EXPECT_TRUE(info->localPlayer->IsFullyHealed());
    EXPECT_EQ(mine->IsPlayerOwned(), isVictory);
    // The gold is checked for the retreat alone; a victory is judged by the change of owner.
    if (!isVictory) EXPECT_EQ(mine->MineData()->savedCurrencyToCollect, 0);
  }
}

TEST_F(FlowTest, ARetryBringsBackTheLostWaveAndHealsTheEnemy) {
  Stage({{{3, 8}}}, {{{3, 0}}, {{2, 0}}});
  ours[0]->Kill();
  theirs[0]->Kill();
  // Moves the dead out of the wave and into the losses, which is the state a retry has to undo.
  // The second enemy is still alive.
  battle->CleanAllDeadHeroes();
  ASSERT_THAT(info->LocalPlayerBattleWaveParty(), IsEmpty());
  Orchestrator().RestartBattle(true, info, true);
  // The wave is compared with the heroes of the first attempt, so the retry has to bring the
  // fallen one back.
  EXPECT_EQ(info->LocalPlayerBattleWaveParty(), ours);
  EXPECT_THAT(info->localPlayerLosses, IsEmpty());
  EXPECT_THAT(info->enemyPlayerLosses, IsEmpty());
  EXPECT_TRUE(theirs[0]->IsFullyHealed());
  // A restart puts a new Battle in place of the old one. The fixture's battle still refers to the
  // old one and should not be used from here on.
  EXPECT_NE(Battle::Instance(), battle);
  EXPECT_THAT(screens.shown, ElementsAre("reload"));
}

TEST_F(FlowTest, WavesAreFoughtOneAfterAnotherAndPaidForTogether) {
  const auto wave = [](Ids ids) { return MakeRef<CustomEnemyDefinition>(true, 1, 1, 0, std::move(ids)); };
  const auto waves = AutoBattleSystem::GeneratePartyForArmyByWaves({.waves = {wave({IMP}), wave({IMP, IMP})}});
  // Both waves travel in one list and are told apart by position: the lone imp of the first stands
  // at 2, the pair of the second at 6 and 7.
  EXPECT_THAT(Select(waves, &Character::Position), ElementsAre(2, 6, 7));
  info = MakeRef<BattleInfo>(Army({knight, knight, knight}, 10),
                             MakeRef<Player>(Character::ToCharacterData(waves), false));
  FightQuickly(info);
  ASSERT_TRUE(info->HasNextWave());
  // The same info is carried into the second wave, so the losses add up: 1 + 2 = 3.
  Orchestrator().RestartBattle(false, info, false);
  FightQuickly(info);
  EXPECT_FALSE(info->HasNextWave());
  EXPECT_EQ(info->enemyPlayerLosses.size(), 3u);

  // Has to be set before RewardsPerBattle is first asked, because the second call below must give
  // the same rewards again.
  info->victoryGoldScale = 10;
  const PlayerRewards rewards = info->RewardsPerBattle();
  // The amount may stray from 90 by 18, a fifth of it, so anything from 72 to 108 passes.
  EXPECT_NEAR(rewards.at(0)->amount, 90, 18);
  EXPECT_GT(rewards.at(1)->amount, 0);
  EXPECT_EQ(info->RewardsPerBattle(), rewards);
}

TEST_F(FlowTest, AWonChallengeIsBookedAtOnceAndPresentedAfterTheBattleScene) {
  const auto challenge = MakeRef<ArenaChallenge>(Challenge(105), 1, " II");
  EXPECT_THAT(Select(challenge->AllRules(), &BattleRule::type),
              ElementsAre(BattleRuleType::Party, BattleRuleType::Hero));
  EXPECT_EQ(challenge->RequiredCharacterRank(), 3);
  info = challenge->CreateBattleInfo(Army({knight}));
  EXPECT_EQ(info->enemyPlayerStartingArmy.at(0)->Level(), 60);

  Orchestrator().PlayerPotentialBattle(info);
  Orchestrator().StartBattle(true);
  // The victory is written in by hand, result and losses both, so the test does not depend on how
  // a fight would go.
  info->result = BattleInfoResult::Victory;
  info->enemyPlayerLosses = info->enemyPlayerStartingArmy;
  Orchestrator().UpdateBattleResult(info->result);
  EXPECT_EQ(info->RewardsPerBattle().at(1)->amount, 0);
  // The completed id joins tier and base id: 1 x 10000 + 105 = 10105. It is there before any loop
  // step has run.
  EXPECT_TRUE(Get<ICompletedChallengesStateProvider>().IsCompleted(10105));
  // While the battle scene is loaded, a step may bring up the list of challenges but not the
  // completed one. That waits until the scene has gone and another step runs.
  Loop().Step(0.1f);
  EXPECT_THAT(screens.shown, ElementsAre("list"));
  screens.isLoaded = false;
  Loop().Step(0.1f);
  EXPECT_THAT(screens.shown, ElementsAre("list", "Imps II"));
}

TEST_F(FlowTest, TenDifferentStandardChallengesOpenTheNextTier) {
  auto& completed = Get<ICompletedChallengesStateProvider>();
  for (int32_t id = 1; id <= 10; ++id) StaticData().arenaChallenges->allChallenges.push_back(Challenge(id));
  // Nine different ids of the lowest tier, one of them twice, and 10010, which is challenge 10 one
  // tier up.
  for (const int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10010})
    completed.LogChallengeCompletion(id, ChallengeType::Standard);
  completed.LogChallengeCompletion(900, ChallengeType::Seasonal);
  // Nine, plus 10010, plus the seasonal 900, make 11, as the second 9 adds nothing. For the next
  // tier only the nine count, so it stays shut until challenge 10 itself is done.
  EXPECT_EQ(completed.CompletedCount(), 11);
  EXPECT_FALSE(completed.DidUnlockChallengeTier(1));
  completed.LogChallengeCompletion(10, ChallengeType::Standard);
  EXPECT_TRUE(completed.DidUnlockChallengeTier(1));
  // A new game empties the very provider the test already holds, so the reference needs no
  // renewal.
  Get<FakeSession>().StartNewGame();
  EXPECT_EQ(completed.CompletedCount(), 0);
}

TEST_F(FlowTest, AnAttackIsReplayedFromTheAttackersSide) {
  const Ref<BattleInfo> replay = BattleInfo::BattleInfoFromMessage(RepelledAttack());
  ASSERT_EQ(replay->battleType, BattleType::ReplayBattle);
  EXPECT_EQ(replay->localPlayer->Name(), "Lord Rook");
  WatchInScene(replay);
  // The replay must end with the same health, hero by hero, as the fight it was recorded from.
  EXPECT_EQ(HealthOfAll(*replay), HealthOfAll(*info));
  // The local side is the attacker's and has nobody left, so the survivors are the whole defending
  // army.
  EXPECT_EQ(replay->SurvivingPartyMembers(), replay->enemyPlayerStartingArmy);
}

TEST_F(FlowTest, AnAttackWithAForeignOrBadRecordIsSummarised) {
  // Each row has one thing wrong: the first three change the version and keep the width of 7, the
  // last has version 9.0 with a board narrowed to 1.
  for (const auto& [version, width] : {std::pair("9.1", 7), {"8.0", 7}, {"", 7}, {"9.0", 1}}) {
    // A fresh attack for each row, because the record is altered below.
    const Ref<ArenaMessage> message = RepelledAttack();
    message->match->battleData->engineVersion = version;
    message->match->battleData->mapWidth = width;
    const Ref<BattleInfo> summary = BattleInfo::BattleInfoFromMessage(message);
    ASSERT_EQ(summary->battleType, BattleType::SummaryBattle) << version;
    summary->UpdateSummaryResults();
    // Unlike the replay, the summary takes the defender's side: the repelled attack is a Victory
    // and the one loss is the attacker's only hero.
    EXPECT_EQ(summary->result, BattleInfoResult::Victory);
    EXPECT_EQ(summary->enemyPlayerLosses.size(), 1u);
  }
}

TEST_F(FlowTest, AnArmysStrengthFollowsThePlayerItIsWeighedFor) {
  const Ref<Player> plain = Army({knight});
  const Ref<Player> blessed = Army({knight});
  const StatModifier might{.type = StatModifierTypes::Hero, .power = 100, .calc = ModifyTypes::Mult};
  blessed->AddExternalStatusProvider(MakeRef<ListStatusesProvider>(std::vector{PotentialStatus{might, {}}}));
  const auto records = Character::ToCharacterData(plain->Party());
  // The same records are weighed twice, and the player passed along makes the difference: the
  // blessing counts for the one who has it, though the records were taken from the other.
  EXPECT_EQ(AutoBattleSystem::CalcArmyStrength(records, blessed), blessed->Party()[0]->Power());
  EXPECT_EQ(AutoBattleSystem::CalcArmyStrength(records, plain), plain->Party()[0]->Power());
  // One bad id spoils the whole army: the result is empty, with an error logged, and not an army
  // of the knight alone.
  EXPECT_THAT(AutoBattleSystem::GenerateArmy(Ids{knight, 0}, 5, 1, 0), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid params")));
}

TEST_F(FlowTest, FeedbackNamesWhatWentWrong) {
  const auto feedback = [](Ref<Player> local, Ref<Player> enemy, BattleInfoResult result) {
    BattleInfo battle(std::move(local), std::move(enemy));
    battle.result = result;
    return AutoBattleSystem::GetBattleFeedback(battle);
  };
  // Being outnumbered, one against two, brings the advice to recruit. With equal numbers and an
  // enemy of level 10, the strength is blamed instead.
  EXPECT_THAT(feedback(Army({knight}), Army({knight, knight}), BattleInfoResult::Defeat), HasSubstr("recruit"));
  EXPECT_THAT(feedback(Army({knight}), Army({knight}, 10), BattleInfoResult::Defeat), HasSubstr("more powerful"));
  const Ref<Player> victor = Army({knight});
  EXPECT_NE(feedback(victor, Army({IMP}), BattleInfoResult::Victory), "");
  // A single lost point of health is enough to silence the remark that an unhurt victor gets.
  victor->Party()[0]->SetCurrHealth(99);
  EXPECT_EQ(feedback(victor, Army({IMP}), BattleInfoResult::Victory), "");
}

}  // namespace
}  // namespace velmora
