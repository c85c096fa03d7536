/*
 * Plays whole games against the real systems and checks that gold, heroes and saves stay
 * consistent. The fixture defines small static data, Begin starts a game with four heroes, and the
 * action methods then do what a player could do. Rewards go through Collect and gold payments
 * through Pay, which keep a tally beside the player's own balance; the tests compare the two.
 * Saves are written out, loaded and compared along the way. The scenarios are a fixed tour of the
 * systems, a second player after the first, a clock set back, refused payments, and long random
 * lives from fixed seeds.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/random/random.h"
#include "core/time/timestamps.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/evolution_item_data.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/character_training_costs_calculator.h"
#include "game/heroes/training/training_costs.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/maps/overworld/map_ids.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/mines/mine.h"
#include "game/progress/progress_test.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/progress/seasons/season_config.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/expedition_artifact_data_object.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/chests/player_chest.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/player_save_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "support/fakes/fake_season_backend.h"
#include "support/fakes/no_maps.h"

namespace velmora {

namespace {

using Status = CharacterWorldStatus;

// One player and every system around them. Each action does what its screen would, and nothing when it is not allowed.
class WholePlayerTest : public ProgressTest {
 protected:
  static constexpr OverworldLocation MINE{3, 3, MAP_ID_RUDODOROR_FOREST};
  // The number serves twice: as the expedition's id and, through OverworldLocation(EXPEDITION), as
  // the place where its explorer is stationed.
  static constexpr int32_t EXPEDITION = 23;
  static constexpr int32_t SWORD = 1;
  static constexpr int32_t SUMMON_PRICE = 20;

  WholePlayerTest() {
    Replace<IMapService, NoMaps>();
    StaticData().minesStaticData->datas = {MakeRef<MineStaticData>(MineStaticData{MINE, 1, OverworldObject::MineGold})};
    // Both ends of the curve have the value 1, so the random multiplier for orbs does not vary.
    StaticData().chestOrbsDataObject->chestOrbsRandomMultiplierCurve = AnimationCurve::Linear(0, 1, 1, 1);
    // The goals are low enough for one tour to meet: one chest opened, 10 energy spent where nine
    // stages cost 90, and three heroes where Begin already gives four.
    DefineQuest(Quests::OpenChest, SideQuestType::DailyTemplate, {1});
    DefineQuest(Quests::SpendEnergy, SideQuestType::WeeklyTemplate, {10});
    DefineQuest(Quests::Recruit, SideQuestType::Lifetime, {3, 20});
    // RaiseCastle needs both this stage and the 500 gold before it upgrades, so stages have to be
    // won first.
    CastleLevel(2).missions = {{.missionType = KingdomLevelMissionType::CompleteSpecificStage, .stageInfo = {0, 2}}};
    CastleLevel(2).upgradePriceGold = 500;
    DefineExpedition();
    DefineSummon();
    DefineSeasons();
  }

  void DefineExpedition() {
    // Heroes explore as fast as they walk.
    const auto walk = StaticData().abilitiesBaseData->abilitiesBase.emplace_back(MakeRef<AbilityBaseData>());
    walk->id = 900;
    walk->abilityType = AbilityType::Move;
    walk->cooldown.startingValue = 100;
    walk->range = {{}};
    // The explorer that Begin sends out is a swordsman, so the walking ability has to be among
    // that hero's abilities.
    DataLoader::GetCharactersBaseDataByID(SWORDSMAN)->abilities.push_back(walk->id);

    const auto expedition = MakeRef<ExpeditionData>();
    expedition->id = EXPEDITION;
    expedition->rewardLevel = 1;
    expedition->maxProgressLevel = 0.01f;
    StaticData().expeditionDataObject->expeditionsData = {expedition};
    ExpeditionArtifactDataObject& finds = *StaticData().expeditionArtifactDataObject;
    finds.expeditionArtifactWeightAndLevelRanges = {{1, {1, 1}, {0, 100}}};
    finds.itemRarityWeightMap.common = 1;
  }

  // All but always a diamond; every third draw is a hero.
  void DefineSummon() {
    const auto summon = MakeRef<SummonConfigData>();
    summon->fixedId = 1;
    // The odds of 100,000,000 to 1 leave the archer to this guarantee. Three draws are therefore
    // enough for the tour to expect one.
    summon->guaranteedHeroEvery = 3;
    summon->possibleRewards.rewardProbabilities = {
        MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::diamond, 1), 100'000'000, 0),
        MakeRef<RewardProbability>(PlayerReward::PlayerRewardHero(ARCHER, 1, 1), 1, 0)};
    Get<SummonDefinitions>().fixedSummons = {summon};
  }

  // Ten days each, from now.
  void DefineSeasons() {
    Milestones().seasonsUnlockStageId = "0-1";
    // Each season starts where the one before ends, so there is no gap. Thirty of them cover 300
    // days, while two full tours in a row take about 22.
    for (int number = 0; number < 30; ++number) {
      const auto season = MakeRef<SeasonConfig>();
      season->id = "season" + std::to_string(number);
      season->startDate = ToTimestamp(clock.Now().AddDays(10 * number));
      season->endDate = ToTimestamp(clock.Now().AddDays(10 * (number + 1)));
      season->brewItemId = 956;
      Get<FakeSeasonBackend>().seasons.push_back({season});
    }
  }

  Player& Me() { return LocalPlayer(); }
  IPlayerEnergyManager& Energy() { return Get<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World); }
  IPlayerKingdomLevelManager& Castle() { return Get<IPlayerKingdomLevelManager>(); }
  Expedition& TheExpedition() { return *Me().GetExpeditionManager().GetExpedition(EXPEDITION); }
  std::string Saved() { return ToJson(*Me().SavedData()); }
  // What changed in the save since then, as a patch; "[]" when nothing did.
  std::string ChangesSince(const std::string& before) {
    // Both texts are parsed before they are compared, so the patch names the changed fields, which
    // makes a failed check readable.
    return nlohmann::json::diff(nlohmann::json::parse(before), nlohmann::json::parse(Saved())).dump();
  }

  void Collect(const PlayerRewards& rewards) {
    // The tally is made from the rewards themselves, apart from the player's balance. Gold that
    // reached the player by another way would make the balance differ from expectedGold. A hero
    // reward counts as one hero.
    for (const auto& reward : rewards) {
      if (reward->rewardType == RewardType::gold) expectedGold += reward->amount;
      if (reward->rewardType == RewardType::hero) ++expectedHeroes;
    }
    Me().CollectRewards(rewards, "Test");
  }

  bool Pay(int32_t gold) {
    // Nothing changes when the gold is short. Callers with other conditions test them before Pay,
    // so that short-circuit evaluation takes gold only once everything else allows the action.
    if (Me().Gold() < gold) return false;
    Me().SpendGold(gold, "Test");
    expectedGold -= gold;
    return true;
  }

  // Four heroes: two to fight, a miner and an explorer.
  void Begin() {
    Session().StartNewGame().SetOverworldLocation({1, 1, 1});
    // Read after the new game has started, so that gold the player starts with is part of the
    // tally. Resetting all three counters here lets one test call Begin again for another player.
    expectedGold = Me().Gold();
    expectedHeroes = 0;
    stagesWon = 0;
    // Two heroes are level 1 and rank 1, two are level 30 and rank 2. They go through Collect,
    // which brings expectedHeroes to 4.
    for (const int32_t level : {1, 1, 30, 30})
      Collect({PlayerReward::PlayerRewardHero(SWORDSMAN, level, level > 1 ? 2 : 1)});
    // Heroes 0 and 1 take the party places of the same number; hero 2 goes to the mine and hero 3
    // to the expedition below.
    for (const int32_t place : {0, 1}) Me().UpdateCharacterInfo(Me().AllCharacters()[place], place, Status::Party, {});
    // The mine has to exist and belong to the player before a hero is stationed there and the mine
    // is refreshed.
    Me().GetOrCreatePlayerMine(MINE)->SetOwner(Session().userId, false);
    Me().UpdateCharacterInfo(Me().AllCharacters()[2], 0, Status::Mining, MINE);
    Me().RefreshMine(MINE);
    Me().UpdateCharacterInfo(Me().AllCharacters()[3], 0, Status::Exploring, OverworldLocation(EXPEDITION));
    TheExpedition().Unlock();
    // Runs after the explorer is stationed and the expedition unlocked, so that both are in place
    // when the explorers are updated.
    Me().GetExpeditionManager().UpdateExploreCharacters();
    QuestLog().RefreshQuestListIfNeeded();
  }

  void Wait(double hours) {
    // The clock moves first, so that the loop, the seasons and the quest list all work with the
    // new time. Awaiting the season refresh means that a new season is in place when Wait returns.
    clock.Advance(TimeSpan::FromHours(hours));
    Loop().RunFor(0.1);
    Loop().Await(Get<ISeasonManager>().Refresh());
    QuestLog().RefreshQuestListIfNeeded();
  }

  void WinStage() {
    // The counter turns into an episode and a stage from 1 to 3: 0 gives "0-1", 4 gives "1-2", 8
    // gives "2-3". It moves on even when the stage is then refused, and starts over after the last
    // episode.
    const int32_t stage = stagesWon++ % (3 * EPISODES);
    const std::string stageId = std::to_string(stage / 3) + "-" + std::to_string(stage % 3 + 1);
    // The episode map offers no locked stage, at whichever difficulty the player now plays.
    if (Energy().EnergyRemaining() < 10 || !Progress().GetOrCreateStageProgress(stageId)->unlocked) return;
    Energy().UseEnergy(10);
    Complete(stageId);
    // Five evolution items come with each win, so nine wins bring 45 towards the swordsman's
    // RankUp, and 2,700 gold.
    Collect({MakeRef<PlayerReward>(RewardType::gold, 300), PlayerReward::PlayerRewardEvoItems(SWORDSMAN, 5)});
    Me().SpreadExperienceToParty(4000, std::nullopt, true);
  }

  void OpenChest() {
    PlayerChest chest(ObjectRarity::Uncommon, 1, ChestFaction::Forest);
    Collect(Me().OpenChest(chest, "Test", "Test"));
  }

  void Summon() {
    auto& summons = Get<IPlayerSummonManager>();
    // The price is taken before the draw, and the result passes through Collect, so a hero drawn
    // here is counted.
    if (Pay(SUMMON_PRICE)) Collect({summons.PerformSummon(*summons.SummonsData().at(0)).reward});
  }

  void RankUp(Character& hero) {
    if (!Me().CanRankUpCharacter(hero) || !Pay(hero.GoldCostToRankup())) return;
    // The items are taken at the cost the hero has before RankUpCharacter changes the rank.
    Me().ReduceEvoItemBalance(hero.BaseId(), hero.EvoItemsToRankup());
    hero.RankUpCharacter();
  }

  void Ascend(Character& hero) {
    const Ref<Character> offering = Me().AllCharacters().back();
    // The last hero in the list is offered. At least four heroes always remain, a hero is never
    // offered to itself, and ascension may not pass rank: a hero of rank 2 can ascend from 0 to 1
    // and from 1 to 2, but no further.
    if (expectedHeroes <= 4 || offering.Get() == &hero || hero.AscensionLevel() >= hero.Rank()) return;
    if (!Me().CanSacrificeHero(*offering).allowed || !Pay(hero.GoldCostToAscend())) return;
    Me().RemoveCharacterFromPlayer(offering);
    // A removed hero does not pass through Collect, so the tally is corrected by hand.
    --expectedHeroes;
    hero.AscendCharacter();
  }

  void Train(Character& hero) {
    // The points are spent on a copy, and the cost is worked out from the difference between the
    // hero and that copy. If the gold is short, only the copy has changed.
    const Ref<Character> preview = hero.Copy();
    preview->AutoSpendUpgradePoints();
    TrainingCosts costs;
    Get<ICharacterTrainingCostsCalculator>().Calculate(hero, *preview, costs);
    if (Pay(costs.Gold())) Me().TrainCharacter(hero, *preview, costs);
  }

  void FindAndEquipSword(Character& hero) {
    Collect({PlayerReward::PlayerRewardArtifact(SWORD)});
    Me().ArtifactsManager().AutoEquip(hero);
  }

  int32_t EmptyMine() {
    // The refresh brings the mine up to the present time before its gold is read. A mine that does
    // not allow collecting gives 0.
    Me().RefreshMine(MINE);
    Mine& mine = *Me().TryGetMine(MINE);
    const int32_t gold = mine.AllowCollect() ? mine.Collected() : 0;
    Collect({MakeRef<PlayerReward>(RewardType::gold, gold)});
    // Once emptied, the mine must refuse at once, or the same gold could be taken twice.
    EXPECT_FALSE(mine.AllowCollect());
    return gold;
  }

  bool EndExpedition() {
    // Completion is judged after a refresh, so that time passed since the last call counts. The
    // second refresh below shows that a collected expedition does not come back as complete.
    TheExpedition().RefreshAutoExplore();
    if (!TheExpedition().DidCompleteExplore()) return false;
    Collect(TheExpedition().CollectAutoExplore());
    TheExpedition().RefreshAutoExplore();
    EXPECT_FALSE(TheExpedition().DidCompleteExplore());
    return true;
  }

  // Tries every quest of the kind, done or not, and gives how many paid.
  int32_t ClaimQuests(SideQuestType type) {
    QuestLog().RefreshActiveSideQuestProgress();
    int32_t paid = 0;
    for (const Ref<SideQuest>& quest : QuestLog().GetActiveSideQuests(type)) {
      // The status is read before the claim, because a claim changes it. A quest that is due must
      // pay, and any other must refuse and give no rewards.
      const bool isDue = quest->Status() == QuestStatus::Completed;
      const SideQuestClaim claim = QuestLog().ClaimSideQuest(quest);
      EXPECT_EQ(claim.claimed, isDue);
      EXPECT_TRUE(isDue || claim.rewards.empty());
      Collect(claim.rewards);
      // A successful claim adds 1, a refused one 0.
      paid += claim.claimed;
    }
    return paid;
  }

  void RaiseCastle() {
    const int32_t next = Castle().NextKingdomLevel();
    const bool isReady =
        All(Castle().GetMissionsForLevel(next), [](const auto& mission) { return mission->IsCompleted(); });
    // The payment comes last, so a castle at its top level or with missions still open costs
    // nothing.
    if (!Castle().IsMaxKingdomLevel() && isReady && Pay(Castle().GetUpgradeCostForLevel(next)))
      Castle().UpgradeCastle();
  }

  void LiveThroughEverySystem() {
    Begin();
    // Gives the tour enough gold that no later step fails for want of it.
    Collect({MakeRef<PlayerReward>(RewardType::gold, 100'000)});
    Character& hero = *Me().AllCharacters().front();

    const int32_t energy = Energy().EnergyRemaining();
    for (int stage = 0; stage < 9; ++stage) WinStage();
    // Nine stages at 10 energy each. The exact difference also proves that none of the nine was
    // skipped as locked or for lack of energy.
    EXPECT_EQ(Me().Data().worldEnergyData->energyRemaining, energy - 90);
    EXPECT_EQ(Me().Data().GetStoryStagesCount(true, false), 9);

    for (int draw = 0; draw < 3; ++draw) Summon();
    // The archer must be there before Ascend: with only the four starting heroes, Ascend gives up
    // none and does nothing.
    EXPECT_TRUE(Me().HasCharacterInArmy(ARCHER));
    RankUp(hero);
    Ascend(hero);
    EXPECT_EQ(std::pair(hero.Rank(), hero.AscensionLevel()), std::pair(2, 1));
    // Training has to lower this number, which shows that the points spent on the copy were really
    // taken from the hero.
    const int32_t points = hero.UpgradePoints();
    Train(hero);
    EXPECT_LT(hero.UpgradePoints(), points);
    FindAndEquipSword(hero);
    EXPECT_THAT(Me().Data().characters.front()->equippedArtifacts, testing::Contains(SWORD));

    RaiseCastle();
    EXPECT_EQ(Me().Data().kingdomData.kingdomLevel, 2);
    OpenChest();
    for (const auto type : {SideQuestType::DailyTemplate, SideQuestType::WeeklyTemplate, SideQuestType::Lifetime})
      EXPECT_GT(ClaimQuests(type), 0) << ToString(type);
    // A second chest after the claim must not make the daily quest due again on the same day.
    OpenChest();
    EXPECT_EQ(FindQuest(SideQuestType::DailyTemplate, Quests::OpenChest)->Status(), QuestStatus::Claimed);

    Wait(1);
    // Kept to compare with the season after the long wait. The waits add up to 1 + 24 + 240 = 265
    // hours, a little over 11 days, so a ten-day season has to change.
    const std::string season = Me().Data().seasonalChallengesData.seasonId;
    EXPECT_NE(season, "");
    Wait(24);
    EXPECT_TRUE(Energy().IsCapped());
    // A day later the same quest is open again and its progress has started anew.
    EXPECT_EQ(FindQuest(SideQuestType::DailyTemplate, Quests::OpenChest)->Status(), QuestStatus::InProgress);
    Wait(24 * 10);
    EXPECT_NE(Me().Data().seasonalChallengesData.seasonId, season);
    EXPECT_GT(EmptyMine(), 0);
    EXPECT_TRUE(EndExpedition());
    // The tally covers every payment and reward of the tour, so gold lost or paid twice in any of
    // the systems shows here.
    EXPECT_EQ(Me().Gold(), expectedGold);
  }

  void ExpectTheSameAfterLoading() {
    // Reads through Me() and the services on each call. The second call, after loading, therefore
    // shows what they make of the loaded player, not what was remembered from before.
    const auto standing = [this] {
      return std::tuple(Select(Me().AllCharacters(), &Character::Level), Select(Me().Party(), &Character::SerialId),
                        Energy().EnergyRemaining(), Castle().KingdomLevel(),
                        Progress().GetCurrentPartyLocationStageID(EpisodeType::Story, SagaDifficulty::Normal));
    };
    const auto before = standing();
    const auto loaded = MakeRef<PlayerSaveData>(*FromJson<PlayerSaveData>(Saved()));
    const auto belongings = [](const PlayerData& data) {
      return ToJson(data.characters) + ToJson(data.consumableItems) + ToJson(data.evolutionItems) +
             ToJson(data.sagaProgressDatas) + ToJson(data.summonsData);
    };
    // Taken as text before loading, so that it cannot change along with the player.
    const std::string owned = belongings(Me().Data());
    // Writing, reading and writing again must give the same text. The whole save is compared only
    // here; after LoadGame the check is limited to standing and belongings.
    ASSERT_EQ(ToJson(*loaded), Saved());
    ASSERT_TRUE(PlayerSaveData::IsSavedDataValid(loaded));

    Session().LoadGame(loaded);

    ASSERT_EQ(standing(), before);
    ASSERT_EQ(belongings(Me().Data()), owned);
  }

  // These three are the test's own account. Begin resets them, and the action methods keep them up
  // to date.
  int64_t expectedGold = 0;
  int32_t expectedHeroes = 0;
  int32_t stagesWon = 0;
};

TEST_F(WholePlayerTest, ANewPlayerGoesThroughEverySystemAndIsTheSameAfterLoading) {
  LiveThroughEverySystem();

  ExpectTheSameAfterLoading();
  // The tour had already emptied the mine and ended the expedition, so loading must not bring
  // either reward back.
  EXPECT_EQ(EmptyMine(), 0);
  EXPECT_FALSE(EndExpedition());
}

TEST_F(WholePlayerTest, EveryServiceActsOnThePlayerWhoReplacesTheFirst) {
  LiveThroughEverySystem();
  // Holding the first player keeps it readable after the second game replaces it. A service that
  // still acted on the old player would change its save, and the comparison with leftBehind would
  // fail.
  const Ref<Player> first = Session().LocalPlayer();
  const std::string leftBehind = Saved();

  LiveThroughEverySystem();

  EXPECT_EQ(ToJson(*first->SavedData()), leftBehind);
  ExpectTheSameAfterLoading();
}

TEST_F(WholePlayerTest, AClockThatWasSetAheadEarnsNoGoldAndBlocksNoNewDay) {
  Begin();
  Wait(24 * 30);
  // The clock goes straight back without Wait, so nothing else runs before
  // HandlePlayerClockChanged. By then the systems have already run at a time 30 days ahead.
  clock.Advance(TimeSpan::FromDays(-30));

  PlayerSaveData::HandlePlayerClockChanged(Me());

  EXPECT_EQ(EmptyMine(), 0);
  // The next day is 12 hours away, or 43,200 seconds, not 30 days and more.
  EXPECT_EQ(Me().DailyDataManager().SecondsToRefresh(), 12 * 3600);
  Wait(1);
  // One hour of mining after the correction gives 60 gold, so the mine is earning again.
  EXPECT_EQ(EmptyMine(), 60);
}

TEST_F(WholePlayerTest, ARefusedPaymentOrClaimLeavesTheSaveAsItWas) {
  Begin();
  // With no gold left, neither purchase below can be paid for.
  Me().SpendGold(Me().Gold(), "Test");
  // Progress is refreshed and the story quest started before the snapshot, since both may alter
  // the save and would otherwise look like effects of the refusals.
  QuestLog().RefreshActiveSideQuestProgress();
  const auto token = DataLoader::GetAnyInventoryItemData(PurchaseableItemTypes::SpecialCurrency, 12);
  QuestData story;
  story.questID = QuestData::TUTORIAL_ARMS_REACH_ID;
  ASSERT_TRUE(Me().StartQuest(story));
  std::vector<Ref<SideQuest>> due;
  const std::string before = Saved();

  EXPECT_FALSE(token->PurchaseItem(Me(), *token, 1, true));
  EXPECT_FALSE(token->PurchaseItem(Me(), *token, 1, false));
  EXPECT_FALSE(Me().ClaimQuest(story));
  for (const auto type : {SideQuestType::DailyTemplate, SideQuestType::WeeklyTemplate, SideQuestType::Lifetime}) {
    for (const Ref<SideQuest>& quest : QuestLog().GetActiveSideQuests(type)) {
      if (quest->Status() == QuestStatus::Completed) {
        // A completed quest would pay and change the save, so it is put aside until the refusals
        // have been checked.
        due.push_back(quest);
        continue;
      }
      const SideQuestClaim claim = QuestLog().ClaimSideQuest(quest);
      EXPECT_FALSE(claim.claimed) << ToString(type);
      EXPECT_TRUE(claim.rewards.empty());
    }
  }
  EXPECT_EQ(ChangesSince(before), "[]");

  // Four heroes have met the first goal of recruiting; a claim pays once.
  ASSERT_EQ(due.size(), 1u);
  Collect(QuestLog().ClaimSideQuest(due.front()).rewards);
  // A new snapshot after the one valid claim lets the second attempt on the same quest be checked
  // by itself.
  const std::string claimed = Saved();
  EXPECT_FALSE(QuestLog().ClaimSideQuest(due.front()).claimed);
  EXPECT_EQ(ChangesSince(claimed), "[]");
}

class RandomLifeTest : public WholePlayerTest, public testing::WithParamInterface<int32_t> {};

TEST_P(RandomLifeTest, ALongRandomLifeLosesNothingAndGainsNothingTwice) {
  Random random(GetParam());
  Begin();
  for (int step = 1; step <= 1200; ++step) {
    SCOPED_TRACE(step);
    // Picked anew for each step, because an ascension can remove a hero and a load replaces the
    // game. If the player held fewer heroes than expected, at() could fail here, before the checks
    // below.
    const Ref<Character> hero = Me().AllCharacters().at(random.Next(expectedHeroes));
    const std::function<void()> actions[] = {[&] { WinStage(); },
                                             [&] { OpenChest(); },
                                             [&] { Summon(); },
                                             [&] { RankUp(*hero); },
                                             [&] { Ascend(*hero); },
                                             [&] { Train(*hero); },
                                             [&] { FindAndEquipSword(*hero); },
                                             [&] { EmptyMine(); },
                                             [&] { EndExpedition(); },
                                             [&] { ClaimQuests(SideQuestType::DailyTemplate); },
                                             [&] { ClaimQuests(SideQuestType::WeeklyTemplate); },
                                             [&] { ClaimQuests(SideQuestType::Lifetime); },
                                             [&] { RaiseCastle(); },
                                             [&] { Wait(random.Next(1, 20)); }};
    // One of the 14 actions runs in each step, about 86 times each over 1,200 steps. An action
    // that is not allowed does nothing, so any order is valid.
    actions[random.Next(Count(actions))]();

    ASSERT_EQ(Me().Gold(), expectedGold);
    ASSERT_GE(Me().Data().gold, Me().Data().goldSpent);
    ASSERT_GE(Me().Diamonds(), 0);
    ASSERT_GE(Energy().EnergyRemaining(), 0);
    ASSERT_GE(Me().GetEvoItemBalance(hero->BaseId()), 0);
    ASSERT_TRUE(All(Me().Data().consumableItems, [](const auto& item) { return item->itemAmount >= 0; }));
    // Counting distinct serial ids finds lost heroes and shared ids alike: five heroes of whom two
    // share an id would count as four.
    ASSERT_EQ(Count(Distinct(Select(Me().Data().characters, [](const auto& each) { return each->serialId; }))),
              expectedHeroes);
    // The game is saved and loaded at steps 100, 200 and so on, twelve times in all, and play goes
    // on from the loaded game. A failed ASSERT inside the helper only leaves the helper, so this
    // wrapper is needed to stop the test.
    if (step % 100 == 0) ASSERT_NO_FATAL_FAILURE(ExpectTheSameAfterLoading());
  }
}

// Each seed becomes a test of its own, and the seed in its parameter lets a failing life be played
// again.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLifeTest, testing::Values(1, 5, 11, 18));

}  // namespace

}  // namespace velmora
