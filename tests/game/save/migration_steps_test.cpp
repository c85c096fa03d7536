/*
 * Runs migration steps over saves written in older shapes and checks what the newer records hold
 * afterwards. Most tests fill the fixture's player data and saga by hand, pass a set of step ids
 * to Run and read the same objects back, because the steps change the save in place. Two tests
 * instead write a save to disk, load it and let the save run its own migrations. Steps build on
 * one another, above all on the one that moves the single saga record into a list by difficulty,
 * so their order matters and a repeated run often needs its starting state restored.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <span>

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_message.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/economy/mines_static_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/health_provider.h"
#include "game/data/offers/offer_data.h"
#include "game/data/places/expedition_data_object.h"
#include "game/data/places/player_building_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/maps/areas/expedition_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/chests/chest_xp_per_faction.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/energy_data.h"
#include "game/player/player_test.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quest_progress.h"
#include "game/progress/quests/quests_data.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/migrations/migration_steps.h"
#include "game/save/migrations/quest_to_stage_migration_data.h"
#include "game/save/migrations/steps/step_tools.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/places/player_mine_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_save_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/save/quests/player_daily_data.h"
#include "game/save/quests/player_periodic_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/tutorials/tutorial_type.h"
#include "platform/files.h"

namespace velmora {

namespace {

using enum Migrations;
using StepTools::TAVERN_STAGE;

// A save that has had no migration.
class MigrationStepsTest : public PlayerTest {
 protected:
  MigrationStepsTest() {
    DefineItem(ItemType::InstantItem, 500, 1);
    DefineItem(ItemType::SpecialCurrency, 960, 1);
    save->version = "5.0.1";
    // The saga hangs on the single field used before progress was split by difficulty. A step that
    // reads the records by difficulty finds nothing there until
    // MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES has run, which is why many tests list that step
    // as well.
    data.sagaProgressData = saga;
  }

  // Not PlayerTest's: the new game that it starts would run the migrations first.
  void SetUp() override { TestGame::SetUp(); }  // NOLINT(bugprone-parent-virtual-call)

  // Walks the whole driver order and picks out the wanted steps, so the order in which a test
  // lists its ids has no effect, and a step that must see data before another removes it does so
  // just as in a real load. Run itself neither reads nor writes loadedMigrations; it calls the
  // steps directly, so a test can run the same one again.
  void Run(std::initializer_list<Migrations> ids) {
    for (const MigrationSteps::Step& step : Get<MigrationSteps>().InDriverOrder()) {
      if (Contains(ids, step.id)) step.run(*save, EnergyConfiguration());
    }
  }

  // Serial ids and reserve places count from 1 in the order of adding: the third hero gets 3, and
  // after the list is cleared the count starts again. The returned reference outlives later
  // additions, because the list holds handles to heroes and not the heroes themselves, but it must
  // not be used once the hero has left the list.
  CharacterData& AddHero(int32_t baseId = SWORDSMAN, int32_t level = 1, int32_t rank = 1) {
    CharacterData& hero = *data.characters.emplace_back(MakeRef<CharacterData>(baseId, level, rank, 0));
    hero.serialId = hero.reservesIndex = Count(data.characters);
    hero.worldStatus = Status::Reserves;
    return hero;
  }

  // The hero is first made as one of the reserves and then moved, so it keeps its reserve index
  // beside its place on the map.
  void AddHeroAt(int32_t baseId, Status status, OverworldLocation location, int32_t position) {
    CharacterData& hero = AddHero(baseId);
    hero.worldStatus = status;
    hero.overworldLocation = location;
    hero.positionIndex = position;
  }

  // Zero completions make a stage that is on record but unfinished. The stage is added through the
  // fixture's own reference to the saga, so this works before and after the split by difficulty,
  // which moves the record without copying it.
  void AddStage(const std::string& stageId, int32_t completions = 1) {
    saga->stageProgresses.emplace_back(MakeRef<StageProgress>(stageId))->completionCount = completions;
  }

  void AddItem(ItemType type, int32_t id, int32_t amount) {
    data.consumableItems.push_back(MakeRef<PlayerConsumableItem>(type, id, amount));
  }

  // The default of zero hours makes an offer that ends at this very moment, so a test that needs
  // an open one must pass hours. An offer without an end can't be made here; the test sets endTime
  // to 0 afterwards.
  OfferData& AddOffer(std::string id, int32_t hoursLeft = 0) {
    OfferData& offer = *data.allOffers.emplace_back(MakeRef<OfferData>());
    offer.id = std::move(id);
    offer.endTime = ToTimestamp(clock.Now().AddHours(hoursLeft));
    return offer;
  }

  // The amounts of an announcement's rewards; none when it is not in the inbox.
  std::vector<int32_t> Gifts(std::string_view key) const {
    // A missing announcement and one without rewards both come out empty, so tests that must prove
    // that no message was sent look at msgCache instead.
    const auto message = Find(data.msgCache, [&](const auto& each) { return each->key == key; });
    return Select(message ? message->rewards : PlayerRewards(), [](const auto& reward) { return reward->amount; });
  }

  // Lists one field of the heroes in the order of the player's list, so that a whole column can be
  // compared at once: OfHeroes(&CharacterData::rank) gives the ranks.
  template <typename Field>
  std::vector<Field> OfHeroes(Field CharacterData::* field) const {
    return Select(data.characters, [=](const auto& hero) { return (*hero).*field; });
  }

  // The order of these members matters, since they are initialised as declared: data refers to the
  // object in record, and save is built around the same record. What a step changes through save
  // is therefore seen through data at once.
  const Ref<PlayerData> record = MakeRef<PlayerData>();
  PlayerData& data = *record;
  const Ref<PlayerSaveData> save = MakeRef<PlayerSaveData>(PlayerSaveData{.playerData = record});
  const Ref<SagaProgressData> saga = MakeRef<SagaProgressData>();
};

TEST_F(MigrationStepsTest, TheOldestSaveKeepsItsHeroesCurrenciesAndStoryAndIsMigratedOnlyOnce) {
  // A row holds a quest, the stages that its completion stands for, the stage that comes next and
  // the episode. With quests 1 and 2 claimed, the stages 0-1, 0-2 and 1-1 end up complete and 1-2
  // is unlocked but not complete; quest 3 is not claimed, so its row adds nothing.
  Get<QuestToStageMigrationData>().data = {{1, {"0-1", "0-2"}, "1-1", {EpisodeType::Story, 1}},
                                           {2, {"1-1"}, "1-2", {EpisodeType::Story, 1}},
                                           {3, {"1-2"}, "1-3", {EpisodeType::Story, 1}}};
  for (const int32_t quest : {1, 2})
    data.playerQuestsProgress.emplace_back(MakeRef<QuestProgress>(quest))->status = QuestStatus::Claimed;
  data.overworldLocation = {1, 1, 1};
  data.gold = 9000;
  data.goldSpent = 4000;
  data.diamonds = 70;
  AddHero(SWORDSMAN, 4).worldStatus = Status::Party;
  AddHero(10000 + ARCHER, 20, 7).worldStatus = Status::Training;
  // The save goes through the file, so that reading the old shape from disk is tested along with
  // the steps.
  Get<DataSaver>().SavePlayerData(save, false, false);
  // Reads the file anew at each call, so the result depends on what was saved last and not on an
  // object that an earlier call has already changed.
  const auto load = [] {
    const Ref<PlayerSaveData> loaded = DataLoader::LoadPlayerData();
    loaded->PerformDataMigrationsIfNeeded(EnergyConfiguration());
    return loaded;
  };

  const Ref<PlayerSaveData> migrated = load();

  EXPECT_EQ(migrated->playerData->loadedMigrations.size(), EnumValues<Migrations>().size() - 3);  // 76, 80 and 81
  EXPECT_TRUE(PlayerSaveData::ValidateSavedDataForState(migrated));
  Get<DataSaver>().SavePlayerData(migrated, false, false);
  const std::string stored = ToJson(*DataLoader::LoadPlayerData());
  // The migrated save was stored with its steps noted, so loading it again must change nothing.
  // The day's difference makes a step that ran again and wrote the current time show up in the
  // comparison.
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(ToJson(*load()), stored);

  // Starting a game and validating the data must leave the migrated values standing, so the checks
  // below go through the player and no longer through the raw record.
  Player& player = Session().LoadGame(load());
  player.ValidateData(Get<HeroPointsCostConfig>());
  EXPECT_THAT(Select(player.AllCharacters(), &Character::BaseId), ElementsAre(SWORDSMAN, ARCHER));
  EXPECT_THAT(Select(player.AllCharacters(), &Character::Level), ElementsAre(1, 40));  // by their old ranks
  // The old record kept what was earned and what was spent apart; the balance is 9000 - 4000. The
  // diamonds had no such second figure and pass through unchanged.
  EXPECT_EQ(player.Gold(), 5000);
  EXPECT_EQ(player.Diamonds(), 70);
  auto& story = Get<IGameProgressManager>();
  for (const char* stage : {"0-1", "0-2", "1-1"}) EXPECT_TRUE(story.IsComplete(stage)) << stage;
  EXPECT_FALSE(story.IsComplete("1-2"));
  EXPECT_TRUE(story.GetOrCreateStageProgress("1-2")->unlocked);
  EXPECT_EQ(story.GetCurrentEpisodeIndex(EpisodeType::Story), 1);
  EXPECT_TRUE(story.DidCompleteTutorial(TutorialType::Battle));
  EXPECT_EQ(migrated->playerData->GetSagaProgressData(SagaDifficulty::Normal)
                ->GetOrCreateEpisodeState(EpisodeType::Story, 1)
                ->totalStarsReceivedInEpisode,
            3);
}

TEST_F(MigrationStepsTest, AnEvolvedHeroBecomesItsBaseKindWithinTheNewLimits) {
  // The four lists below are read by column. Old rank 13 becomes rank 5 at level 101, and 14
  // differs from it just by a first ascension; 16 and 25 both end at rank 6 and level 151, with
  // ascensions 2 and 3. The saved level of 1 plays no part.
  for (const int32_t oldRank : {1, 6, 13, 14, 16, 25}) AddHero(20000 + SWORDSMAN, 1, oldRank);
  // The first hero ends at rank 1, where a stat may stand no higher than 2: the 9 is cut down and
  // the 1 stays.
  data.characters[0]->statLevels = {9, 1, 0, 0};
  // Without the 10000 of its evolution the first id equals the second, so the two entries must
  // merge into one.
  data.knownHeroes = {MakeRef<KnownHeroData>(10001, 1, true), MakeRef<KnownHeroData>(1, 1, true)};
  // This hero is held by the mine alone and is not in the player's list, so the step reaches it
  // only if it walks the mines too.
  const auto guard = MakeRef<CharacterData>(10000 + ARCHER, 1, 4, 0);
  data.revealedMines.emplace_back(MakeRef<PlayerMineData>())->characters = {guard};

  Run({MIGRATION_REMOVE_CHARACTER_EVOLUTION});

  EXPECT_THAT(OfHeroes(&CharacterData::baseId), testing::Each(SWORDSMAN));
  EXPECT_THAT(OfHeroes(&CharacterData::rank), ElementsAre(1, 2, 5, 5, 6, 6));
  EXPECT_THAT(OfHeroes(&CharacterData::level), ElementsAre(1, 30, 101, 101, 151, 151));
  EXPECT_THAT(OfHeroes(&CharacterData::ascensionLevel), ElementsAre(0, 0, 0, 1, 2, 3));
  EXPECT_THAT(data.characters[0]->statLevels, ElementsAre(2, 1, 0, 0));
  EXPECT_EQ(guard->baseId, ARCHER);
  EXPECT_EQ(data.knownHeroes.size(), 1u);
}

TEST_F(MigrationStepsTest, RetiredAbilityLevelsAreRefundedAndGuildHealthsBecomeOne) {
  CharacterData& hero = AddHero();
  // The points for these levels must be worked out before the levels are cleared. If the step that
  // removes the class bonus ran ahead of the refund, it would leave zeros to refund.
  for (const int32_t level : {3, 1}) hero.abilities.emplace_back(MakeRef<AbilityData>(1))->classBonusLevel = level;
  hero.abilities[0]->successChanceLevel = 2;
  // The arguments after the id are the current health and the full one. Story health is refilled
  // from 1 to 9, while the two guild records merge into one that keeps the 2 of the first and not
  // the 3 of the second.
  hero.healthProviders = {MakeRef<HealthProvider>("Story", 1, 9), MakeRef<HealthProvider>("GC_1", 2, 9),
                          MakeRef<HealthProvider>("GC_2", 3, 9)};

  Run({MIGRATION_REMOVE_SUCCESS_CHANCE, MIGRATION_REFUND_CLASS_BONUS_LEVEL, MIGRATION_REMOVE_CLASS_BONUS_LEVEL,
       MIGRATION_REMOVE_GUILD_CAMPAIGN_HEALTH_IDS, MIGRATION_STORY_HEALTH_PROVIDERS});

  EXPECT_EQ(hero.upgradePoints, 9);
  EXPECT_EQ(hero.freeUpgradePoints, 9);
  EXPECT_EQ(hero.abilities[0]->classBonusLevel, 0);
  ASSERT_EQ(hero.healthProviders.size(), 2u);
  EXPECT_EQ(hero.Health("Story"), 9);
  EXPECT_EQ(hero.Health("G_Campaign"), 2);
}

TEST_F(MigrationStepsTest, AxeComesBackOnceAndOnlyToThoseWhoLostHim) {
  AddHero();
  // Nobody has been sacrificed yet, so the step must add no hero.
  Run({MIGRATE_REVIVING_AXE});
  EXPECT_EQ(data.characters.size(), 1u);

  data.sacrificedChars = {MakeRef<CharacterData>(10135, 1, 1, 0)};
  Run({MIGRATE_REVIVING_AXE});
  // The sacrificed hero is still on record during this second run, so it is the revived hero in
  // the list that must stop another one from being added. The other step then reduces the
  // sacrificed hero to its id, still in the evolved form 10135.
  Run({MIGRATE_REVIVING_AXE, MIGRATION_SACRIFICED_CHARACTERS});

  EXPECT_THAT(OfHeroes(&CharacterData::serialId), ElementsAre(1, 2));
  EXPECT_EQ(data.characters[1]->level, 151);
  EXPECT_GT(data.characters[1]->freeUpgradePoints, 0);
  EXPECT_THAT(data.sacrificedCharsIds, ElementsAre(10135));
}

TEST_F(MigrationStepsTest, TheArmyCapLeavesRoomToGrow) {
  Economy().armyCapData = {45, 10};
  // The sizes must rise, because the loop below only adds heroes and the same save is migrated
  // again for each row. The sizes 30 and 31, and 100 and 101, stand on either side of a limit: a
  // single hero more lifts the cap from 130 to 160.
  for (const auto [heroes, cap] :
       {std::pair{30, 50}, {31, 70}, {100, 130}, {101, 160}, {201, 280}, {301, 410}, {1001, 1160}}) {
    while (Count(data.characters) < heroes) AddHero();
    Run({MIGRATION_ARMY_CAP});
    EXPECT_EQ(data.armySizeCapData.cap, cap);
    // The cap data gives 45 as the start and 10 for an upgrade. The count of upgrades is rounded
    // down: a cap of 50 stands for none, 70 for 2 and 130 for 8.
    EXPECT_EQ(data.armySizeCapData.amountOfUpgradesPurchased, (cap - 45) / 10);
  }
}

// The retired quests go from the day and the week that hold them, the day starts afresh at midnight and the rest of
// the week is handed over as done; a save that has no day or no week of quests yet keeps loading.
TEST_F(MigrationStepsTest, RetiredQuestsLeaveTheDayAndTheWeekThatHoldThem) {
  const auto quest = [](Quests id) {
    auto each = MakeRef<SideQuestData>();
    each->questID = ToQuestId(id);
    return each;
  };
  const auto progress = [](Quests id, QuestStatus status) { return MakeRef<SideQuestProgress>(ToQuestId(id), status); };
  const auto ids = [](const std::vector<Ref<SideQuestProgress>>& progresses) {
    return Select(progresses, [](const auto& each) { return each->sideQuestId; });
  };
  data.weeklyData = MakeRef<PlayerPeriodicData>();
  data.weeklyData->quests = {quest(Quests::SpendGoldInTraining), quest(Quests::Recruit)};
  data.weeklyData->questsProgress = {progress(Quests::SpendGoldInTraining, QuestStatus::InProgress),
                                     progress(Quests::Recruit, QuestStatus::InProgress),
                                     progress(Quests::Dedovo, QuestStatus::Claimed)};
  // With no day on record the step must still treat the week, and further down the two change
  // places.
  data.dailyData.Reset();
  ASSERT_NO_THROW(Run({MIGRATION_DEPRECATE_QUESTS}));
  EXPECT_THAT(ids(data.weeklyData->questsProgress),
              testing::ElementsAre(ToQuestId(Quests::Recruit), ToQuestId(Quests::Dedovo)));
  EXPECT_EQ(data.weeklyData->quests.size(), 1u);
  // The retired quest is gone, so index 0 is now Recruit, which was in progress and is raised to
  // Completed. Dedovo was already claimed and must stay so.
  EXPECT_EQ(data.weeklyData->questsProgress[0]->status, QuestStatus::Completed);
  EXPECT_EQ(data.weeklyData->questsProgress[1]->status, QuestStatus::Claimed);

  data.weeklyData.Reset();
  data.dailyData = MakeRef<PlayerDailyData>();
  data.dailyData->todaysQuests = {quest(Quests::ArtifactEquip), quest(Quests::Recruit)};
  data.dailyData->todaysQuestsProgress = {progress(Quests::ArtifactEquip, QuestStatus::InProgress)};
  ASSERT_NO_THROW(Run({MIGRATION_DEPRECATE_QUESTS}));
  EXPECT_EQ(data.dailyData->todaysQuests.size(), 1u);
  EXPECT_TRUE(data.dailyData->todaysQuestsProgress.empty());
  // The start of today has already passed, so the day is due for renewal at once.
  EXPECT_EQ(data.dailyData->nextUpdateTime, ToRoundedTimestamp(clock.Now().Date()));
}

TEST_F(MigrationStepsTest, ChestExperienceBecomesLevels) {
  // The values stand in pairs around a limit: 1229 is still level 2 and 1230 is level 3, 157439 is
  // level 9 and 157440 is level 10. Far more experience than that does not go beyond 10, and the
  // largest value leaves room in 32 bits for the 400 added below.
  for (const int32_t xp : {0, 1229, 1230, 157439, 157440, 2'000'000'000})
    data.chestXpLevels.emplace_back(MakeRef<ChestXpPerFaction>())->totalXp = xp;
  const auto levels = [&] { return Select(data.chestXpLevels, [](const auto& each) { return each->level; }); };

  Run({MIGRATION_CHEST_LEVELS_UPDATE});
  EXPECT_THAT(levels(), ElementsAre(1, 2, 3, 9, 10, 10));

  // The second step's limits for levels 4 and 10 lie 400 above the first step's limits for 3 and
  // 10. With the same addition the pairs again stand on either side: 1629 gives level 3 and 1630
  // level 4, 157839 gives level 9 and 157840 level 10.
  for (const auto& faction : data.chestXpLevels) faction->totalXp += 400;
  Run({MIGRATION_CHEST_ECONOMY});
  EXPECT_THAT(levels(), ElementsAre(2, 3, 4, 9, 10, 10));
}

TEST_F(MigrationStepsTest, WhatIsTakenAwayIsMadeUpFor) {
  data.buildings.emplace_back(MakeRef<PlayerBuildingData>(OverworldObject::Barracks))->level = 9;
  AddItem(ItemType::InstantItem, 500, 3);
  AddItem(ItemType::HeroBoost, 70, 40);
  AddItem(ItemType::Collectible, 929, 11);
  // Of these two boosts just type 5 is withdrawn and paid for; type 60 stays on its hero, as the
  // list of boost types below confirms.
  for (const int32_t boost : {5, 60}) {
    CharacterData& hero = AddHero();
    hero.boostType = boost;
    hero.boostEndTime = ToTimestamp(clock.Now().AddDays(4));
  }
  AddStage(TAVERN_STAGE);

  Run({MIGRATION_TRAIN_NO_BARRACKS, MIGRATION_UNLOCK_STUCK_TAVERNS, MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES,
       MIGRATION_NON_SEASONAL_BOOSTS_REMOVAL, MIGRATION_SWAP_ARENA_FOR_VALOR});

  EXPECT_THAT(Gifts("barracksUpgradeReimbursement"), ElementsAre(2850 + 60));
  EXPECT_THAT(Gifts("migrationStuckTavernsUnlock"), ElementsAre(25));
  EXPECT_THAT(Gifts("migration_remove_non_seasonal_hero_boosts"), ElementsAre(42, 50000, 5));
  // The eleven of item 929 are exchanged for three of the new brew and do not stay in the
  // inventory as well.
  EXPECT_THAT(Gifts("migration_reward_valor_brews"), ElementsAre(3));
  EXPECT_THAT(OfHeroes(&CharacterData::boostType), ElementsAre(0, 60));
  EXPECT_EQ(data.consumableItems.size(), 1u);

  // The first run has removed what called for compensation, so the same steps must find nothing to
  // pay for. Clearing the inbox keeps the earlier messages from hiding a second payment.
  data.msgCache.clear();
  Run({MIGRATION_UNLOCK_STUCK_TAVERNS, MIGRATION_NON_SEASONAL_BOOSTS_REMOVAL});
  EXPECT_THAT(data.msgCache, IsEmpty());
}

// A boost that has already run out is ended and counts for nothing, however long ago it ran out: one with a second left
// still earns the least of the compensation.
TEST_F(MigrationStepsTest, ABoostLongOverTakesNothingFromTheCompensation) {
  for (const DateTime end : {clock.Now().AddSeconds(1), clock.Now().AddDays(-10)}) {
    CharacterData& hero = AddHero();
    hero.boostType = 5;
    hero.boostEndTime = ToTimestamp(end);
  }
  Run({MIGRATION_NON_SEASONAL_BOOSTS_REMOVAL});
  EXPECT_THAT(Gifts("migration_remove_non_seasonal_hero_boosts"), ElementsAre(30, 50000, 5));
  EXPECT_THAT(OfHeroes(&CharacterData::boostType), ElementsAre(0, 0));
  // The end time is cleared together with the type, also for the boost that still had a second to
  // run, so no hero keeps a time without a boost.
  EXPECT_THAT(OfHeroes(&CharacterData::boostEndTime), ElementsAre(0, 0));
}

TEST_F(MigrationStepsTest, OnlyUnfinishedDuplicatesOfAStageGo) {
  // Stage x stands twice and is unfinished both times, so neither copy survives. Of the two
  // records of y the finished one is kept, and z stays although unfinished, because it has no
  // duplicate.
  for (const auto& [stage, completions] : {std::pair{"x", 0}, {"y", 2}, {"x", 0}, {"y", 0}, {"z", 0}})
    AddStage(stage, completions);

  Run({MIGRATION_DUPE_STAGE_PROGRESS});

  EXPECT_THAT(Select(saga->stageProgresses, [](const auto& stage) { return stage->stageID; }), ElementsAre("y", "z"));
  EXPECT_TRUE(saga->stageProgresses[0]->DidComplete());
}

// Deep campaigns open their harder difficulties, and an area saved without its campaign's progress is passed over.
TEST_F(MigrationStepsTest, ACampaignsLevelIsKeptAndOpensItsDifficulties) {
  // Level 50 opens nothing and 51 opens difficulty 1; 151 and 501 give 2 and 3. The -1 set below
  // is what an area keeps when its level is not deep enough.
  for (const int32_t level : {50, 51, 151, 501}) {
    const auto& area = data.infiniteMapsProgress.emplace_back(MakeRef<PlayerRandomAreaProgress>(level));
    area->campaignProgress->mapLevel = level;
    area->maxUnlockedDifficulty = -1;
  }
  data.infiniteMapsProgress.emplace_back(MakeRef<PlayerRandomAreaProgress>(7))->campaignProgress = nullptr;

  Run({MIGRATION_SAVE_PREV_CAMPAINGS_PROGRESS});

  // The fifth area is left out of the view, since the second check reads through campaignProgress,
  // which is null there.
  const auto areas = std::span(data.infiniteMapsProgress).first(4);
  EXPECT_THAT(Select(areas, [](const auto& area) { return area->maxUnlockedDifficulty; }), ElementsAre(-1, 1, 2, 3));
  EXPECT_THAT(Select(areas, [](const auto& area) { return area->campaignProgress->historicInfiniteMapLevelProgress; }),
              ElementsAre(50, 51, 151, 501));
  EXPECT_FALSE(data.infiniteMapsProgress.back()->campaignProgress);
}

TEST_F(MigrationStepsTest, HeroesWithoutAPlaceInAnExpeditionOrTheSmallerMineGoToTheReserves) {
  const auto expedition = MakeRef<ExpeditionData>();
  expedition->id = 23;
  expedition->maxPartySize = 2;
  expedition->maxProgressLevel = 1;
  expedition->factionRestriction = DataLoader::GetCharactersBaseDataByID(SWORDSMAN)->faction;
  // Expedition 23 is the only one that the static data knows. The area with map 24 therefore turns
  // into no expedition, and a single progress record remains at the end.
  StaticData().expeditionDataObject->expeditionsData = {expedition};
  for (const int32_t mapId : {23, 24})
    data.infiniteMapsProgress.emplace_back(MakeRef<PlayerRandomAreaProgress>(mapId))->exploreProgress = 5;
  // Three swordsmen and a healer stand where the party holds two, so two of them must leave and
  // the ones who stay are given the places 0 and 1.
  for (const int32_t position : {0, 1, 2}) AddHeroAt(SWORDSMAN, Status::Exploring, OverworldLocation(23), position);
  AddHeroAt(HEALER, Status::Exploring, OverworldLocation(23), 3);
  // The position 9 lies outside the smaller mine, so this hero goes to the reserves. The others
  // move down by one, from 1 to 5 into 0 to 4.
  for (const int32_t position : {9, 1, 2, 3, 4, 5}) AddHeroAt(SWORDSMAN, Status::Mining, {1, 7, 26}, position);

  Run({MIGRATION_DECOUPLE_EXPEDITIONS_FROM_RANDOM_AREA, MIGRATION_EXPEDITION_ARTIFACTS, MIGRATION_SMALLER_DUVIRI_MINE});

  const auto places = Select(data.characters, [](const auto& hero) {
    // A hero in the reserves is written as -1, whatever position its record still holds, so that
    // one list shows who stayed and where.
    return hero->worldStatus == Status::Reserves ? -1 : hero->positionIndex;
  });
  EXPECT_THAT(places, ElementsAre(-1, 1, 0, -1, -1, 0, 1, 2, 3, 4));
  ASSERT_EQ(data.expeditionProgress.size(), 1u);
  EXPECT_EQ(data.expeditionProgress[0]->exploreProgress, 40000);
}

TEST_F(MigrationStepsTest, AMineTakesOverItsTilesStateAndAnUnknownOneGoes) {
  const OverworldLocation location{1, 1, 1};
  // The static data knows a mine at (1, 1, 1) and none at (2, 2, 1), so the second has nothing to
  // take its type from and is dropped.
  StaticData().minesStaticData->datas = {
      MakeRef<MineStaticData>(MineStaticData{location, 1, OverworldObject::MineGold})};
  for (const OverworldLocation at : {OverworldLocation(2, 2, 1), location})
    data.revealedMines.emplace_back(MakeRef<PlayerMineData>())->location = at;
  const auto tile = save->playerDynamicData.emplace_back(MakeRef<OverworldDynamicTileData>());
  tile->location = location;
  tile->characters = {MakeRef<CharacterData>(ARCHER, 3, 1, 0)};

  // The mine has to take the heroes over from the tile before the other step empties the dynamic
  // data; in the opposite order they would be lost.
  Run({MIGRATION_MINE_TILE_SEPARATION, MIGRATION_DYNAMIC_TILE_DATA_REMOVAL});

  ASSERT_EQ(data.revealedMines.size(), 1u);
  EXPECT_EQ(data.revealedMines[0]->mineType, OverworldObject::MineGold);
  EXPECT_EQ(data.revealedMines[0]->characters.size(), 1u);
  EXPECT_THAT(save->playerDynamicData, IsEmpty());
}

TEST_F(MigrationStepsTest, TheCastleFollowsFromTheStory) {
  // One finished stage stands for two milestones, so completing the tavern's stage opens the mine
  // of index 1 and the altar together.
  StaticData().milestones.mineUnlockStageIds[1] = StaticData().milestones.rankUpAltarUnlockStageId = TAVERN_STAGE;
  AddStage(TAVERN_STAGE);
  AddStage(StepTools::ROGUE_STAGE);
  // The first marker carries a map id and marks that area as visited. The second has no number in
  // it and must be passed over without an error.
  saga->markersData = {{"AreaCampaign23Seen", {}}, {"AreaCampaignSeen", {}}};
  for (const int32_t mapId : {23, 23, 24})
    data.infiniteMapsProgress.push_back(MakeRef<PlayerRandomAreaProgress>(mapId));

  Run({MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES, MIGRATION_NEW_INDICATION, MIGRATION_KINGDOM_LEVEL,
       MIGRATION_CAMPAIGN_MARKER_TO_VISITED_FLAG, MIGRATION_KINGDOM_LEVEL_ACHIEVEMENT});

  EXPECT_THAT(data.visitedKingdomStructures, ElementsAre(0, 30001, 150011));
  EXPECT_EQ(data.kingdomData.kingdomLevel, 3);
  EXPECT_EQ(StepTools::CountersOf(data, SideQuestType::Lifetime).GetActionCount(ToQuestId(Quests::KingdomLevel)), 3);
  EXPECT_THAT(saga->completedTutorialsId, ElementsAre(TutorialType::KingdomCastle));
  // Two areas share map 23, and the marker sets the flag on the first of them only.
  EXPECT_THAT(Select(data.infiniteMapsProgress, [](const auto& area) { return area->wasVisited; }),
              ElementsAre(true, false, false));
}

// A castle begun before the tavern counts the player's heroes for its recruit missions, and what the player's other
// quests and achievements had counted stays.
TEST_F(MigrationStepsTest, TheRecruitMissionsCountTheHeroesAndTheOtherCountsStay) {
  for (int hero = 0; hero < 3; ++hero) AddHero();
  // The return type is spelled out as a reference so that SetCounter changes the record in the
  // save; a plain auto would hand back a copy.
  const auto counters = [&](SideQuestType type) -> PlayerActionCounters& { return StepTools::CountersOf(data, type); };
  constexpr int32_t BATTLE = ToQuestId(Quests::Battle);
  constexpr int32_t RECRUIT = ToQuestId(Quests::Recruit);
  // The battle counts differ, so a step that mixed the daily record with the lifetime one would be
  // noticed.
  counters(SideQuestType::DailyTemplate).SetCounter(BATTLE, 4);
  counters(SideQuestType::Lifetime).SetCounter(BATTLE, 7);
  counters(SideQuestType::Lifetime).SetCounter(RECRUIT, 1);

  Run({MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES, MIGRATION_KINGDOM_LEVEL});

  EXPECT_EQ(counters(SideQuestType::DailyTemplate).GetActionCount(BATTLE), 4);
  EXPECT_EQ(counters(SideQuestType::Lifetime).GetActionCount(BATTLE), 7);
  // The earlier count of 1 gives way to the number of heroes, 3; it is not added to it.
  EXPECT_EQ(counters(SideQuestType::Lifetime).GetActionCount(RECRUIT), 3);
  EXPECT_EQ(counters(SideQuestType::KingdomLevel).GetActionCount(RECRUIT), 3);
}

// The castle's achievement begins at the first level that the castle has not reached; a castle that has reached its
// last level has had the whole achievement, as though it had claimed every level, and is not offered it again.
TEST_F(MigrationStepsTest, TheCastlesAchievementBeginsAtTheFirstLevelNotReached) {
  SideQuestData& achievement = *StaticData().sideQuestsData->sideQuests.emplace_back(MakeRef<SideQuestData>());
  achievement.questID = ToQuestId(Quests::KingdomLevel);
  achievement.type = SideQuestType::Lifetime;
  // The progress level is an index into this list. A castle at level 3 has reached the entries 2
  // and 3, so it continues at index 2, which asks for 4. Level 5 has reached the last entry and
  // gives 4, the length of the list; level 9 gives no more than that.
  achievement.variable1Levels = {2, 3, 4, 5};
  const struct {
    int32_t kingdomLevel;
    int32_t level;
    QuestStatus status;
  } cases[] = {{1, 0, QuestStatus::InProgress},
               {3, 2, QuestStatus::InProgress},
               {5, 4, QuestStatus::NotStarted},
               {9, 4, QuestStatus::NotStarted}};
  for (const auto& [kingdomLevel, level, status] : cases) {
    SCOPED_TRACE(kingdomLevel);
    // Each case starts without a record, so the one found afterwards was made by the step and not
    // left over from the case before.
    data.sideQuestsProgress.clear();
    data.kingdomData.kingdomLevel = kingdomLevel;
    Run({MIGRATION_KINGDOM_LEVEL_ACHIEVEMENT});
    ASSERT_EQ(data.sideQuestsProgress.size(), 1u);
    EXPECT_EQ(data.sideQuestsProgress[0]->sideQuestId, ToQuestId(Quests::KingdomLevel));
    EXPECT_EQ(data.sideQuestsProgress[0]->level, level);
    EXPECT_EQ(data.sideQuestsProgress[0]->status, status);
  }
}

// Two of the four offers survive. The open one goes because nobody bought it, and the bundle goes
// too. The growth offer is just as open but was bought, so it stays.
TEST_F(MigrationStepsTest, OpenOffersAreWithdrawnAndTheRestGetALayout) {
  AddOffer("open", 5);
  AddOffer("bundle.offer.1");
  AddOffer("artifacts.offer.growth");
  AddOffer("Offer.Growth.2", 5).didPurchase = true;
  // The layout's hero comes from the reward that names one, here the archer. The artifact offer
  // has no such reward and gets -1.
  data.allOffers.back()->rewards = {Reward(RewardType::gold, 1), Reward(RewardType::evoItem, 1, ARCHER)};
  data.purchasedOffers = {"b", "a", "b"};

  Run({MIGRATE_OFFERS_V7, MIGRATION_V7_REMOVE_NON_PURCHASED_OFFERS, MIGRATION_BACKEND_PURCHASES, MIGRATE_OFFERS_V720});

  const auto layouts = Select(data.allOffers, [](const auto& offer) {
    return std::pair(offer->layout.at(0)->type, offer->layout.at(0)->characterId);
  });
  EXPECT_THAT(layouts, ElementsAre(testing::Pair("artifacts", -1), testing::Pair("daily.7", ARCHER)));
  // Repeated ids are counted in the order in which they first appear, so b comes before a.
  EXPECT_EQ(ToJson(data.purchasedOffersAndCount), R"([{"id":"b","count":2},{"id":"a","count":1}])");
}

TEST_F(MigrationStepsTest, StoredPartiesBecomeAssignments) {
  AddHeroAt(SWORDSMAN, Status::TrainingGrounds, {}, 2);
  // The old form is a bare list of serial ids. The place in the list becomes the position, so 7
  // gets 0 and 4 gets 1, both as reserves. The save has no heroes with these ids, and the step
  // carries them over all the same.
  saga->keyToSagaMapPartySerialIdsList = {{"story", {7, 4}, {}}};

  Run({MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES, MIGRATION_ADD_ASSIGNMENTS_TO_STORED_PARTIES,
       MIGRATION_TRAINING_GROUNDS_TO_STORED_PARTY});

  using Place = CharacterAssignment;
  EXPECT_THAT(saga->GetPartyAssignments("story"),
              ElementsAre(Place{7, 0, Status::Reserves}, Place{4, 1, Status::Reserves}));
  // The training party is built from the hero's own status and position, here serial id 1 at place
  // 2, and not from a stored list.
  EXPECT_THAT(saga->GetPartyAssignments("TrainingGroundsParty"), ElementsAre(Place{1, 2, Status::TrainingGrounds}));
}

// Scores, sights and seasons kept in the old records reach the new ones, and a player whose energy cap stood above the
// new limit, or who collected daily diamonds in the shop, is told of the change.
TEST_F(MigrationStepsTest, WhatTheOldRecordsHeldReachesTheNewOnes) {
  // One event is running and the other ended an hour ago. Just the running one passes its score
  // on, as the count of quest 5 under the event's id.
  for (const auto& [id, startHours, endHours] : {std::tuple{"running", -1, 1}, {"over", -3, -1}}) {
    LiveEventData& event = *data.liveEventsData.emplace_back(MakeRef<LiveEventData>());
    event.id = id;
    event.questID = 5;
    event.type = SideQuestType::LiveEvent;
    event.startTime = ToTimestamp(clock.Now().AddHours(startHours));
    event.endTime = ToTimestamp(clock.Now().AddHours(endHours));
  }
  // The score of the unknown event has no event to supply its quest and type, so it reaches no
  // counter. Its announcement was seen, though, and that carries over, because the id is enough
  // for it.
  for (const auto& [id, score, seen] : {std::tuple{"running", 40, true}, {"over", 30, false}, {"unknown", 10, true}}) {
    LiveEventProgress& progress = *data.liveEventsProgress.emplace_back(MakeRef<LiveEventProgress>());
    progress.eventId = id;
    progress.overallScore = score;
    progress.hasSeenAnnouncement = seen;
  }
  // The challenges 85 and 86 are reset, also where 10000 or 20000 has been added to the id; 7 is
  // not one of them and stays.
  save->completedChallengeIds = {85, 7, 10086, 20085, 86};
  data.rewardPacks.emplace_back(MakeRef<PlayerRewardsPackData>())->id = "daily.diamonds.1";
  data.worldEnergyData->explicitCapDelta = 161;  // 60 + 161 is above the limit of 220

  Run({MIGRATION_EVENTS_PROGRESS, VIEWED_ANNOUNCEMENT_MIGRATION, MIGRATION_SEASON_CHALLENGES_PROGRESS_RESET,
       MIGRATION_SEASON_1_SET_SEASON_ID, MIGRATION_DAILY_DIAMONDS_PACK, MIGRATION_ENERGY_CAP_CHANGE_ANNOUNCEMENT});

  ASSERT_EQ(data.actionCounters.size(), 1u);
  EXPECT_EQ(data.actionCounters[0]->type, SideQuestType::LiveEvent);
  EXPECT_EQ(data.actionCounters[0]->counters->GetActionCount(5, "running"), 40);
  EXPECT_EQ(data.actionCounters[0]->counters->GetActionCount(5, "over"), 0);
  EXPECT_THAT(Select(data.viewedPopupAnnouncementData, &ViewedPopupAnnouncementData::id),
              ElementsAre("running", "unknown"));
  EXPECT_THAT(save->completedChallengeIds, ElementsAre(7));
  EXPECT_EQ(data.seasonalChallengesData.seasonId, "aefd54f0-4bfa-4716-bbc9-f2780b60d191");
  EXPECT_THAT(Gifts("migration_update_daily_diamonds_pack"), ElementsAre(1));
  EXPECT_THAT(Gifts("migration_energy_cap_change_announcement"), ElementsAre(3));
  EXPECT_EQ(data.msgCache.front()->rewards[0]->ItemType(), PurchaseableItemTypes::EnergyRefill);

  data.msgCache.clear();
  // The save looks as if these steps had not run, so the silence checked below must come from the
  // data and not from a note that they are done.
  data.loadedMigrations.clear();
  data.seasonalChallengesData.seasonId = "second";
  data.rewardPacks.clear();
  // 60 + 160 is exactly the limit of 220, and a cap that just reaches it calls for no
  // announcement.
  data.worldEnergyData->explicitCapDelta = 160;
  Run({MIGRATION_SEASON_1_SET_SEASON_ID, MIGRATION_DAILY_DIAMONDS_PACK, MIGRATION_ENERGY_CAP_CHANGE_ANNOUNCEMENT});
  EXPECT_EQ(data.seasonalChallengesData.seasonId, "second");
  EXPECT_THAT(data.msgCache, IsEmpty());
}

// The old shop's offers of growth take the new layout, the tournaments' offers learn their tournament, the arena brews
// that are no longer sold go unless bought from the backend or without an end, and the old record of purchases leaves
// only whether real money was spent and the highest tier bought.
TEST_F(MigrationStepsTest, TheOldShopsOffersAndPurchasesAreTidied) {
  AddOffer("offer.growth.1").layout = {MakeRef<OfferLayoutDto>()};
  data.allOffers.back()->layout[0]->type = "3";
  // This tournament is already set and must survive the step that derives the others from the
  // offers' ids.
  data.allOffers.back()->tournamentType = ArenaTypes::Oasis;
  AddOffer("offer.forestarena");
  AddOffer("offer.sanitysprings");
  // An offer of brews goes only when it is still running and did not come from the backend. The
  // ended one stays, as does the one from the backend.
  for (const auto& [id, hoursLeft, fromBackend] :
       {std::tuple{"brews", 5, false}, {"ended brews", -5, false}, {"backend brews", 5, true}}) {
    OfferData& brews = AddOffer(id, hoursLeft);
    brews.isBackendOffer = fromBackend;
    brews.rewards = {StepTools::Item(929, 10)};
  }
  AddOffer("brews without end").rewards = {StepTools::Item(929, 10)};
  // AddOffer gave this offer an end, and 0 takes it away again. Zero must be read as no end and
  // not as a time long past or still to come.
  data.allOffers.back()->endTime = 0;
  data.offerTier = 7;
  const auto bought = [](int32_t tier, bool didPurchase, PurchaseCurrency currency) {
    const auto offer = MakeRef<OfferData>();
    offer->tier = tier;
    offer->didPurchase = didPurchase;
    offer->currency = currency;
    return offer;
  };

  // With no old purchases on record the step has nothing to derive a tier from, so the stored 7
  // must be left alone.
  Run({MIGRATION_CLEAR_OBSOLETE_PURCHASED_OFFERS});
  EXPECT_EQ(data.offerTier, 7);
  // Neither offer shows real money spent: the first is priced in it but was not bought, the second
  // was bought for gold. Both tiers are negative, so the stored tier becomes 0 and does not fall
  // below it.
  save->purchasedOffers = {bought(-1, false, PurchaseCurrency::Fiat), bought(-3, true, PurchaseCurrency::Gold)};
  Run({MIGRATE_GROWTH_OFFER1, MIGRATION_TOURNAMENT_OFFERS, MIGRATION_CLEAR_OBSOLETE_PURCHASED_OFFERS,
       MIGRATION_REMOVE_OLD_BREW_OFFERS});

  EXPECT_EQ(data.allOffers[0]->layout[0]->type, "daily.7");
  EXPECT_THAT(Select(data.allOffers, &OfferData::tournamentType),
              ElementsAre(ArenaTypes::Oasis, ArenaTypes::ForestArena, ArenaTypes::IronTourney, ArenaTypes::GoldenVale,
                          ArenaTypes::GoldenVale, ArenaTypes::GoldenVale));
  EXPECT_THAT(Select(data.allOffers, &OfferData::id),
              ElementsAre("offer.growth.1", "offer.forestarena", "offer.sanitysprings", "ended brews", "backend brews",
                          "brews without end"));
  EXPECT_EQ(data.offerTier, 0);
  EXPECT_FALSE(data.didUseFiat);
  EXPECT_THAT(save->purchasedOffers, IsEmpty());

  save->purchasedOffers = {bought(2, true, PurchaseCurrency::Fiat), bought(4, false, PurchaseCurrency::Gold)};
  data.loadedMigrations.clear();
  Run({MIGRATION_CLEAR_OBSOLETE_PURCHASED_OFFERS});
  // The tier is the highest on the record, 4, although that offer is not marked as bought; the
  // purchase flag matters just for the question of real money, which the offer of tier 2 answers.
  EXPECT_EQ(data.offerTier, 4);
  EXPECT_TRUE(data.didUseFiat);
}

// Stages that were split, cut out or moved leave the story where a player of the new stages would be.
TEST_F(MigrationStepsTest, TheStoryFollowsTheStagesThatWereSplitCutAndMoved) {
  constexpr char WHOLE[] = "a8212171-0623-4418-877e-75843159b053";
  constexpr char HALF[] = "9ce5c7d8-1fa1-431e-9233-8fadf8c66a86";
  constexpr char CUT[] = "676ca2ec-f2e3-4a4c-b262-b4f79f1919be";
  AddStage("4875b74e-13a0-4a96-9e85-d8eac2b341d8");
  // The half stage is already on record but unfinished, so the step has to complete this entry and
  // not add a second one. It takes its completions and stars from the whole stage.
  AddStage(HALF, 0);
  AddStage(StepTools::ROGUE_STAGE);
  AddStage(CUT);
  AddStage(WHOLE);
  // The whole stage was added last, so back() means that stage; another AddStage above this line
  // would give the stars and rewards to the wrong one.
  saga->stageProgresses.back()->starsFlags = StarsFlags::StageCompleted | StarsFlags::AllHeroesSurvived;
  saga->stageProgresses.back()->rotatingRewards = MakeRef<RotatingRewards>();
  saga->stageProgresses.back()->rotatingRewards->regularPlus = MakeRef<RegularPlus>();
  saga->currentEpisodeIndexes = {{EpisodeType::Guild, 2}, {EpisodeType::Story, 6}};

  Run({MIGRATION_REMOVE_ROTATING_REWARDS, MIGRATION_UNLOCK_EPISODE_4, MIGRATION_720_E1S17_SPLIT_COMPLETION,
       MIGRATION_722_SHORTEN_EPISODE_1, MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES,
       MIGRATION_FIX_MOVED_HEROES_NOT_SAVED_ON_STAGE, MIGRATION_E3_REDESIGN_STAGES_PROGRESS});

  // The story's index comes down from 6 to 4, while the guild's entry keeps its value and its
  // place in the list.
  EXPECT_THAT(saga->currentEpisodeIndexes,
              ElementsAre(KeyAndEpisodeIndex{EpisodeType::Guild, 2}, KeyAndEpisodeIndex{EpisodeType::Story, 4}));
  EXPECT_THAT(Select(saga->stageProgresses, &StageProgress::stageID),
              ElementsAre("4875b74e-13a0-4a96-9e85-d8eac2b341d8", HALF, StepTools::ROGUE_STAGE, WHOLE));
  const StageProgress& half = *saga->stageProgresses[1];
  EXPECT_TRUE(half.unlocked);
  EXPECT_EQ(std::pair(half.completionCount, half.completionsTodayCount), std::pair(1, 1));
  EXPECT_EQ(half.starsFlags, saga->stageProgresses[3]->starsFlags);
  EXPECT_FALSE(saga->stageProgresses[3]->rotatingRewards->regularPlus);
  // The rogue joins whoever finished his stage before the gold mine that used to bring him, and his stage knows it.
  EXPECT_THAT(OfHeroes(&CharacterData::baseId), ElementsAre(104));
  ASSERT_EQ(data.knownHeroes.size(), 1u);
  EXPECT_TRUE(data.knownHeroes[0]->isOwned);
  EXPECT_THAT(saga->stageProgresses[2]->rewardedHeroIds, ElementsAre(104));

  // The second part starts with no heroes, so a rogue found below could only have been added by
  // this run. With the old gold mine finished he counts as already received.
  data.characters.clear();
  AddStage(StepTools::OLD_GOLD_MINE_STAGE);
  // The split by difficulty has moved the saga out of this field, so it has to be put back before
  // a step that reads the old one can run.
  data.sagaProgressData = saga;
  Run({MIGRATION_722_SHORTEN_EPISODE_1});
  EXPECT_THAT(data.characters, IsEmpty());
}

// A tutorial that came with an update counts as done for whoever was already past it, and the steps that ask whether it
// is missing do not mark it twice.
TEST_F(MigrationStepsTest, TutorialsThatCameLaterAreDoneForWhoeverIsPastThem) {
  using enum TutorialType;
  auto& milestones = StaticData().milestones;
  // Short names replace the real stage ids, so the table can tell which milestone a row has
  // passed.
  milestones.dedOvoArenaUnlockStageId = "arena";
  milestones.ravezezoUnlockStageId = "trials";
  milestones.ascensionAltarUnlockStageId = "ascension";
  milestones.rankUpAltarUnlockStageId = "souls";
  // A row reads: the step, the stages finished before it, the rank of the only hero, the tutorials
  // already done, and the exact list expected afterwards, in order.
  struct Row {
    Migrations id;
    std::vector<std::string> stages;
    int32_t rank;
    std::vector<TutorialType> doneBefore;
    std::vector<TutorialType> done;
  };
  // Steps are tried with a player who qualifies and, where it applies, with one who does not or
  // who has the tutorial already. Rank needs a hero above rank 1, the altar's tutorial asks for
  // its stage even at rank 1, and the campaigns' intro is given without any condition on stages.
  const Row rows[] = {
      {MIGRATE_V7_TUTORIALS, {"arena", "trials", "ascension"}, 1, {}, {DedOvoIntro, DedOvoIntro2, Ravezezo, Ascend}},
      {MIGRATE_V7_TUTORIALS, {"souls"}, 2, {}, {Rank}},
      {MIGRATE_V7_TUTORIALS, {}, 1, {}, {}},
      {MIGRATION_RANK_UP_ALTAR_TURORIAL, {"souls"}, 1, {}, {AltarOfSouls}},
      {MIGRATION_RANK_UP_ALTAR_TURORIAL, {"arena"}, 1, {}, {}},
      {MIGRATION_CAMPAIGNS_INTRO_TUTORIAL, {}, 1, {}, {CampaignsIntro}},
      {MIGRATION_CAMPAIGNS_INTRO_TUTORIAL, {}, 1, {CampaignsIntro}, {CampaignsIntro}},
      {MIGRATION_RANK_UP_TUTORIALS, {}, 2, {Rank}, {Rank, RankUpComplete}},
      {MIGRATION_RANK_UP_TUTORIALS, {}, 1, {}, {}},
      {MIGRATION_AUTO_EXPLORE_TUTORIAL, {TAVERN_STAGE}, 1, {}, {AutoExplore}},
      {MIGRATION_AUTO_EXPLORE_TUTORIAL, {TAVERN_STAGE}, 1, {AutoExplore}, {AutoExplore}},
      {MIGRATION_AUTO_EXPLORE_TUTORIAL, {"arena"}, 1, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ToString(row.id) + " after " + std::to_string(row.stages.size()) + " stages");
    data.characters.clear();
    // The row before has moved the saga into the list by difficulty. Emptying the list and hanging
    // the same object on the old field gives the next row its starting point.
    data.sagaProgressDatas.clear();
    data.sagaProgressData = saga;
    saga->stageProgresses.clear();
    saga->completedTutorialsId = row.doneBefore;
    AddHero(SWORDSMAN, 1, row.rank);
    for (const std::string& stage : row.stages) AddStage(stage);
    // Keeps an unfinished stage on record in every row, so that even the rows without finished
    // stages have a saga that is not empty.
    AddStage("unfinished", 0);

    // The later steps ask the record that the split by difficulty has made of the only one.
    Run({row.id, MIGRATION_SAGA_PROGRESSION_TO_DIFFICULTIES});

    EXPECT_THAT(saga->completedTutorialsId, testing::ElementsAreArray(row.done));
  }
}

// The newer steps on a save as the game of the time wrote it: every record that it did not have yet is null, and so is
// every list that was empty. It loads, each step is noted, and what the steps had to find is not invented.
TEST_F(MigrationStepsTest, TheNewerStepsTakeASaveWhoseRecordsAreNull) {
  // A null here must be read as an empty list, since the steps go on to search these lists and add
  // to them.
  nlohmann::json legacySaga = {{"stageProgresses", nullptr},       {"completedTutorialsId", nullptr},
                               {"currentEpisodeIndexes", nullptr}, {"keyToSagaMapPartySerialIdsList", nullptr},
                               {"markersData", nullptr},           {"episodeRewardStates", nullptr}};
  // The rank of 2 is the one sign of progress in this save, and it decides which of the tutorials
  // below count as done.
  nlohmann::json hero = {{"baseId", 135},       {"serialId", 1},        {"level", 1},
                         {"rank", 2},           {"abilities", nullptr}, {"healthProviders", nullptr},
                         {"freeTomes", nullptr}};
  // The list of loaded migrations at the end holds the ids below 129, so the load treats these
  // steps as done and runs just the later ones over the nulls.
  nlohmann::json playerData = {
      {"overworldLocation", {{"row", 1}, {"col", 1}, {"mapID", 1}}},
      {"characters", {hero}},
      {"sacrificedChars", nullptr},
      {"sacrificedCharsIds", nullptr},
      {"consumableItems", nullptr},
      {"allOffers", {{{"id", "offer.growth.1"}, {"layout", nullptr}, {"rewards", nullptr}}}},
      {"generatedFeaturedHeroEvents", {{{"eventDto", nullptr}, {"possibleRewards", nullptr}}}},
      {"summonsData", {{{"featuredHeroEventData", nullptr}, {"summonsSinceLastHeroPerRarity", nullptr}}}},
      {"sagaProgressData", legacySaga},
      {"sagaProgressDatas", nullptr},
      {"liveEventsProgress", nullptr},
      {"liveEventsData", nullptr},
      {"dailyData", nullptr},
      {"weeklyData", nullptr},
      {"kingdomData", nullptr},
      {"seasonalChallengesData", nullptr},
      {"worldEnergyData", nullptr},
      {"tournamentEnergyData", nullptr},
      {"trainEnergyData", nullptr},
      {"msgCache", nullptr},
      {"rewardPacks", nullptr},
      {"infiniteMapsProgress", nullptr},
      {"actionCounters", nullptr},
      {"sideQuestsProgress", nullptr},
      {"purchasedOffers", nullptr},
      {"purchasedOffersAndCount", nullptr},
      {"revealedMines", nullptr},
      {"knownHeroes", nullptr},
      {"visitedKingdomStructures", nullptr},
      {"viewedPopupAnnouncementData", nullptr},
      {"armySizeCapData", nullptr},
      {"kingdomStructureUpgradeLevelInfos", nullptr},
      {"visitedArenas", nullptr},
      {"visitedLocations", nullptr},
      {"loadedMigrations",
       Select(Where(EnumValues<Migrations>(), [](Migrations id) { return static_cast<int32_t>(id) < 129; }),
              [](Migrations id) { return static_cast<int32_t>(id); })}};
  const nlohmann::json stored = {{"version", "5.0.1"},
                                 {"playerData", playerData},
                                 {"purchasedOffers", nullptr},
                                 {"completedChallengeIds", nullptr}};
  // The text is packed in the same way as a real save file, so the usual loader can read it. A
  // failed write throws here, which keeps the test from going on with some other file or none.
  Files::WriteAtomically(DataLoader::UserDataFilePath(), DataLoader::ZipBase64(stored.dump())).OrThrow();

  const Ref<PlayerSaveData> loaded = DataLoader::LoadPlayerData();
  ASSERT_TRUE(loaded);
  loaded->PerformDataMigrationsIfNeeded(EnergyConfiguration());

  const PlayerData& migrated = *loaded->playerData;
  // The full number, because the ids stored above already include the three that the oldest save
  // ends without.
  EXPECT_EQ(migrated.loadedMigrations.size(), EnumValues<Migrations>().size());
  EXPECT_THAT(Select(migrated.msgCache, &ArenaMessage::key), ElementsAre("migration_ascend", "migration_hello_ravezezo",
                                                                         "migration_gold_economy_change_announcement"));
  EXPECT_THAT(Select(migrated.characters, &CharacterData::baseId), ElementsAre(135));
  // A null layout is replaced with one of the growth kind. The rewards are null as well, so no
  // hero can be found and the id stays at -1.
  const OfferLayoutDto& layout = *migrated.allOffers.at(0)->layout.at(0);
  EXPECT_EQ(std::pair(layout.type, layout.characterId), std::pair(std::string("daily.7"), -1));
  // The split leaves one record in the new list and clears the old field, so the progress is held
  // in a single place.
  ASSERT_EQ(migrated.sagaProgressDatas.size(), 1u);
  EXPECT_FALSE(migrated.sagaProgressData);
  const SagaProgressData& normal = *migrated.sagaProgressDatas[0];
  // Rank and RankUpComplete follow from the hero's rank of 2, and the campaigns' intro goes to
  // everyone. No stage was finished, so the tutorials tied to stages stay open.
  EXPECT_THAT(normal.completedTutorialsId,
              ElementsAre(TutorialType::Rank, TutorialType::CampaignsIntro, TutorialType::RankUpComplete));
  EXPECT_THAT(normal.GetPartyAssignments("TrainingGroundsParty"), IsEmpty());
  // A castle without a record begins at level 1 and not at 0.
  EXPECT_EQ(migrated.kingdomData.kingdomLevel, 1);
}

}  // namespace

}  // namespace velmora
