/*
 * Checks the rules that a save in memory keeps: when it counts as valid, how versions compare,
 * what equality covers, how a new game's energy starts, and how lookups find or add entries. The
 * tests change fields directly through `playerData` and ask again, so they rely on answers worked
 * out from the current fields. The battle settings are tested apart, without the fixture.
 */
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/battle/battle_type.h"
#include "game/data/heroes/character_data.h"
#include "game/data/places/typed_overload_location.h"
#include "game/player/energy/energy_configuration.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/places/player_map_spawn_info.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_battle_configs.h"
#include "game/save/save_fixture.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using SaveRecord = SaveFixture;

TEST_F(SaveRecord, IsValidWithAPlaceAndHeroes) {
  const Ref<PlayerSaveData> save = MakeSampleSave(2);
  EXPECT_FALSE(PlayerSaveData::IsSavedDataValid(nullptr));
  EXPECT_FALSE(PlayerSaveData::IsSavedDataValid(MakeRef<PlayerSaveData>()));
  EXPECT_FALSE(PlayerSaveData::IsSavedDataValid(MakeSampleSave(0)));

  // A place is required too: the same two heroes fail at location zero and pass at location 1.
  save->playerData->overworldLocation = OverworldLocation::Zero;
  EXPECT_FALSE(PlayerSaveData::IsSavedDataValid(save));
  save->playerData->overworldLocation = OverworldLocation(1);
  EXPECT_TRUE(PlayerSaveData::IsSavedDataValid(save));

  // A base id of 0 is reported but does not make the save invalid. The exact match below allows
  // one report for the two heroes and none from the checks above.
  for (const auto& hero : save->playerData->characters) hero->baseId = 0;
  EXPECT_TRUE(PlayerSaveData::IsSavedDataValid(save));
  EXPECT_THAT(container.Resolve<FakeAnalyticsManager>().calls,
              ElementsAre("ReportSavedDataValidationError(CharacterWithBaseId0)"));
}

TEST_F(SaveRecord, VersionsCompareByNumber) {
  // Compared as text, "10.0" would sort below "5.0.1"; by number it is newer. "5.0" falls short of
  // 5.0.1, while a fourth part of 0 does no harm. Text that is no version is refused like an old
  // one.
  const std::pair<const char*, bool> versions[] = {{"5.0.1", true}, {"5.0.1.0", true}, {"10.0", true}, {"5.0.0", false},
                                                   {"5.0", false},  {"4.9.9", false},  {"", false},    {"nine", false}};
  for (const auto& [version, isValid] : versions) {
    log.breadcrumbs.clear();
    EXPECT_EQ(PlayerSaveData::IsSavedDataVersionValid({.version = version}, "init"), isValid) << version;
    // A breadcrumb is expected exactly when the version is refused, which is why the log is
    // emptied before each one.
    EXPECT_EQ(log.breadcrumbs.empty(), isValid) << version;
  }
}

TEST_F(SaveRecord, EqualityLooksAtHeroesGoldAndDiamonds) {
  const Ref<PlayerSaveData> save = MakeSampleSave(2);
  const auto isEqualAfter = [&](void (*change)(PlayerData&)) {
    // A fresh deep copy for each change keeps the changes from adding up and leaves `save`
    // untouched, heroes included.
    const Ref<PlayerSaveData> other = DeepCopy(save);
    change(*other->playerData);
    return save->Equals(*other);
  };
  EXPECT_TRUE(isEqualAfter([](PlayerData& data) { data.name = "Other"; }));
  EXPECT_FALSE(isEqualAfter([](PlayerData& data) { ++data.gold; }));
  EXPECT_FALSE(isEqualAfter([](PlayerData& data) { ++data.diamonds; }));
  EXPECT_FALSE(isEqualAfter([](PlayerData& data) { ++data.characters[1]->level; }));
  EXPECT_FALSE(isEqualAfter([](PlayerData& data) { data.characters.pop_back(); }));
}

TEST_F(SaveRecord, ANewGameStartsNowWithAllEnergyButTraining) {
  // Moves the clock 700 ms past noon, so that a rounded timestamp can be told from an exact one:
  // the energies below are stamped 700 less than the start of play.
  clock.Advance(TimeSpan::FromMilliseconds(700));
  const Ref<PlayerSaveData> save = MakeSampleSave(1);
  save->InitPlayerEnergy(EnergyConfiguration());

  const PlayerData& data = *save->playerData;
  EXPECT_EQ(data.playingStartTime, ToTimestamp(clock.Now()));
  EXPECT_EQ(data.lastSaveTime, data.playingStartTime);
  const std::pair<Ref<EnergyData>, int32_t> energies[] = {{data.worldEnergyData, 120},
                                                          {data.dedovoEnergyData, 10},
                                                          {data.tournamentEnergyData, 25},
                                                          {data.guildEnergyData, 30}};
  for (const auto& [energy, starting] : energies) {
    EXPECT_EQ(energy->energyRemaining, starting);
    EXPECT_EQ(energy->lastUpdatedRoundedTimestamp, data.playingStartTime - 700);
  }
  EXPECT_EQ(data.trainEnergyData->energyRemaining, 0);
}

TEST_F(SaveRecord, MissingEntriesAreAddedOnce) {
  const Ref<PlayerSaveData> save = MakeSampleSave(1);
  PlayerData& data = *save->playerData;

  // The first lookup adds the missing entry, and the next must find that one instead of adding
  // another.
  EXPECT_EQ(save->GetMapSpawnInfo(6), save->GetMapSpawnInfo(6));
  EXPECT_NE(save->GetMapSpawnInfo(6), save->GetMapSpawnInfo(7));
  EXPECT_EQ(data.GetSagaProgressData(SagaDifficulty::Hard), data.GetSagaProgressData(SagaDifficulty::Hard));
  EXPECT_NE(data.GetSagaProgressData(SagaDifficulty::Hard), data.GetSagaProgressData(SagaDifficulty::Normal));
}

TEST_F(SaveRecord, KnowsWhereThePlayerHasBeen) {
  const Ref<PlayerSaveData> save = MakeSampleSave(1);
  PlayerData& data = *save->playerData;

  auto& reached = data.GetSagaProgressData(SagaDifficulty::Normal)->currentEpisodeIndexes;
  reached = {{EpisodeType::Guild, 5}, {EpisodeType::Story, 1}};
  // -1 stands for guilds that are still locked: the guild index of 5 does not help while the story
  // index is 1. At story index 2 they open, and the count below is 0 instead.
  EXPECT_EQ(data.GetGuildStagesCount(true), -1);
  reached[1].episodeIndex = 2;
  EXPECT_TRUE(data.AreGuildsUnlocked());
  // Without the episode maps, no stage can be told apart by its episode: none is counted.
  data.GetSagaProgressData(SagaDifficulty::Normal)->stageProgresses = {MakeRef<StageProgress>("0-1")};
  EXPECT_EQ(data.GetGuildStagesCount(true), 0);
  EXPECT_EQ(data.GetStoryStagesCount(false, false), 0);
  EXPECT_FALSE(data.DidVisitEpisode(EpisodeType::Story, 1, SagaDifficulty::Hard));

  data.infiniteMapsProgress = {MakeRef<PlayerRandomAreaProgress>(6)};
  // An entry for map 6 is not enough; here it counts as visited once its campaign is Available.
  // Map 11 has no entry and counts as unvisited.
  EXPECT_FALSE(save->DidVisitMap(6));
  data.infiniteMapsProgress[0]->campaignProgress->state = CampaignProgressState::Available;
  EXPECT_TRUE(save->DidVisitMap(6));
  EXPECT_FALSE(save->DidVisitMap(11));
}

TEST(PlayerBattleConfigs, KeepsOneSettingForEachKindOfBattle) {
  PlayerBattleConfigs configs;
  EXPECT_TRUE(configs.GetConfig(BattleConfigType::Replay)->isAutoBattleEnabled);
  EXPECT_FALSE(configs.GetConfig(BattleType::DedOvo)->isAutoBattleEnabled);

  configs.GetConfig(BattleType::DedOvo)->preferredAutoBattleSpeed = 2;
  // Set by battle type and read by config type from a copy: both lead to the same setting, and the
  // copy carries it.
  EXPECT_EQ(DeepCopy(configs).GetConfig(BattleConfigType::Dedovo)->preferredAutoBattleSpeed, 2);
  EXPECT_EQ(configs.GetConfig(BattleType::Ravezezo)->preferredAutoBattleSpeed, 1);
  EXPECT_EQ(configs.GetConfig(BattleType::MineBattle)->configType, BattleConfigType::Default);
  EXPECT_THROW(configs.GetConfig(static_cast<BattleConfigType>(9)), std::out_of_range);
}

}  // namespace

}  // namespace velmora
