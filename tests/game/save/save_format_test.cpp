/*
 * Checks the save file itself: JSON, packed with GZip and written as one line of Base64. One test
 * fills every list, changes every value and compares the JSON before and after a trip through the
 * disk. Others fix the key names and their order, load an old save, and feed damaged, oversized or
 * outdated files to the loader. A refused file is kept as a copy, which `KeptFiles` reads back, so
 * that a new game saved over it does not destroy it.
 */
#include <nlohmann/json.hpp>

#include "core/json/archive.h"
#include "core/text/string_functions.h"
#include "game/data/heroes/character_data.h"
#include "game/save/chests/player_chest_usage_data.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/save_fixture.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/save/shops/player_tavern_data.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::HasSubstr;
using SaveFormat = SaveFixture;

// The keys of `playerData` in file order, joined by single spaces as `KeysOf` joins them. A key
// that is added, renamed or moved in the record must change here too, or the comparison fails.
constexpr char PLAYER_DATA_KEYS[] =
    "name level experienceTowardsNextLevel gold goldSpent diamonds diamondsSpent diamondsPurchased actionsCounter "
    "nameChanges playingStartTime lastSaveTime numOfDaysPlaying lastWelcomeBackRewardTime vehicleData "
    "overworldLocation activeQuestId activePreQuestLocation playerQuestsProgress sideQuestsProgress sessionsCount "
    "characters mostUsedBaseIds sacrificedChars sacrificedCharsIds consumableItems artifactUnusedPoints playerState "
    "completedTutorials knownStatuses knownHeroes knownArtifacts chestData chestUsageData infiniteMapsProgress "
    "expeditionProgress detachedRandomAreas kingdomStructureUpgradeLevelInfos loadedMigrations evolutionItems "
    "tavernData dailyData dailySeasonalData weeklyData monthlyData seasonalData freeItemsData mapSpawnInfos "
    "revealedMines onlineMinesGoldCollected onlineScores uncollectedRewards lastBattleSurvivorsSerialIds allOffers "
    "currLeagues historicLeagues buildings liveEventsData liveEventsProgress arenaLeagueProgress rewardPacks "
    "didOfferFreePotions didOfferFreeChests forgeData treasuryData userIDsHistory mutePlayers adsData claimedMsgKeys "
    "msgCache chestXpLevels guildItemData guildRank lastGuildJoinRoundedTimestamp guildEnergyData worldEnergyData "
    "arenaEnergyData dedovoEnergyData tournamentEnergyData trainEnergyData visitedLocations visitedArenas "
    "visitedTaverns sagaProgressData sagaProgressDatas dedOvoProgressData ravezezoProgressData "
    "playerHealthRefreshData unlockableChestsData summonsData allFeaturedHeroEvents generatedFeaturedHeroEvents "
    "latestFeaturedHeroes didPurchaseSummonTokens didGiveTutorialChest didGiveTutorialSummon "
    "tutorialCommonChestsGiven battleConfigs visitedPlayModes purchasedOffers purchasedOffersAndCount offerTier "
    "didUseFiat actionCounters kingdomData armySizeCapData viewedPopupAnnouncementData seasonalChallengesData "
    "reportedOffers chestStructures lastChestStructureReset pillarsData visitedKingdomStructures "
    "personalizedRewardsData grantedStoreReceipts";

// `Json` is the ordered kind, which keeps keys as they stand in the file; the default nlohmann
// type would sort them and hide a wrong order.
std::string KeysOf(const Json& record) {
  std::string keys;
  for (const auto& [key, value] : record.items()) keys += (keys.empty() ? "" : " ") + key;
  return keys;
}

// Collects paths, not references, so the caller can use them in another document and change this
// one. In {"a":[{"b":[]}]} it finds /a/0/b.
void FindEmptyLists(const Json& value, const Json::json_pointer& at, std::vector<Json::json_pointer>& found) {
  if (value.is_array() && value.empty()) found.push_back(at);
  if (!value.is_structured()) return;
  for (const auto& [key, child] : value.items()) FindEmptyLists(child, at / key, found);
}

// A document that holds nothing but `item`, in the list at `list`.
Json OnlyItem(Json::json_pointer list, const Json& item) {
  // Writing through a pointer creates the parents: a numeric part makes an array, another part an
  // object. The list /playerData/characters gives {"playerData":{"characters":[item]}}.
  Json document;
  document[list / "0"] = item;
  return document;
}

// Gives every list, however deep, one item of whichever kind the reader accepts there.
Json SaveWithEveryList() {
  Json save = Json::parse(ToJson(PlayerSaveData()));
  // Each round fills the empty lists, then reads and writes the save once, which turns a bare {}
  // into a full record. Lists inside that record show up empty and are filled in the next round,
  // until none is left.
  while (true) {
    std::vector<Json::json_pointer> lists;
    FindEmptyLists(save, Json::json_pointer(), lists);
    if (lists.empty()) return save;
    for (const auto& list : lists) {
      // The first kind that the reader takes stays, since the list is then no longer empty. Each
      // try uses a document with nothing else in it, so a refusal can come from this item alone.
      for (const Json& item : {Json::object(), Json::array(), Json(1), Json("text"), Json(true)}) {
        if (save[list].empty() && FromJson<PlayerSaveData>(OnlyItem(list, item).dump())) save[list].push_back(item);
      }
      // Without this, a list that takes none of the five kinds would stay empty and the loop would
      // never end.
      if (save[list].empty()) throw std::logic_error("Nothing fits into " + list.to_string());
    }
    save = Json::parse(ToJson(*FromJson<PlayerSaveData>(save.dump())));
  }
}

// Moves every value off its default, and makes numbers and texts unique so that two crossed fields show.
void ChangeEveryValue(Json& value, int& next) {
  if (value.is_boolean()) value = !value.get<bool>();
  if (value.is_number()) value = ++next;
  // Quotes, a line break and characters beyond ASCII put escaping and UTF-8 to the test. The
  // counter is shared through the recursion: starting at 100, a first number becomes 101 and a
  // text after it ends in 102.
  if (value.is_string()) value = "\"Ærø\" 🐉\n" + std::to_string(++next);
  if (!value.is_structured()) return;
  for (Json& child : value) ChangeEveryValue(child, next);
}

std::string OutputOf(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // `c` is an int because EOF must differ from every byte, 0xFF included.
  for (int c = 0; (c = fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

std::vector<std::string> KeptFiles() {
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(DataLoader::DataPath())) {
    if (entry.path().string().find(".refused-") != std::string::npos) contents.push_back(*Files::Read(entry.path()));
  }
  return contents;
}

TEST_F(SaveFormat, ASaveWithEveryFieldSetSurvivesARoundTrip) {
  Json full = SaveWithEveryList();
  int next = 100;
  ChangeEveryValue(full, next);
  // Version and gold are set after the sweep, which would overwrite both. The largest int64 has no
  // exact double, so gold would come back changed if it passed through floating point.
  full["version"] = "9.0";
  full["playerData"]["gold"] = std::numeric_limits<int64_t>::max();

  ASSERT_TRUE(Saver().SavePlayerData(DataLoader::GetPlayerSavedDataFromJSON(full.dump()), false, false));
  const Ref<PlayerSaveData> loaded = DataLoader::LoadPlayerData();

  ASSERT_TRUE(loaded);
  EXPECT_EQ(Json::diff(full, Json::parse(ToJson(loaded))), Json::array());
  EXPECT_EQ(loaded->playerData->gold, std::numeric_limits<int64_t>::max());
}

TEST_F(SaveFormat, StandardToolsShowTheKeysInOrder) {
  const Ref<PlayerSaveData> save = MakeSampleSave(1);
  save->playerData->treasuryData->ResetNextUpdateTime({MakeRef<PlayerFortItemData>()}, false, "", false);
  Saver().SavePlayerData(save, false);

  // Decodes with the system's tools instead of `DataLoader`, so a mistake shared by its packing
  // and unpacking cannot hide.
  const Json file = Json::parse(OutputOf("base64 -d '" + DataLoader::UserDataFilePath().string() + "' | gunzip"));

  EXPECT_EQ(
      KeysOf(file),
      "playerData playerVisibileLocations playerDynamicData purchasedOffers completedChallengeIds salesData version");
  const Json& data = file["playerData"];
  EXPECT_EQ(KeysOf(data), PLAYER_DATA_KEYS);
  EXPECT_EQ(KeysOf(data["forgeData"]),
            "items specialTitle isSpecial blacksmithIds <LastRefreshTimestamp>k__BackingField");
  EXPECT_EQ(data["treasuryData"]["<ActiveFaction>k__BackingField"], 1);
  EXPECT_EQ(data["treasuryData"]["items"][0]["<ChestFaction>k__BackingField"], 1);
  EXPECT_EQ(SaveFile().find('\n'), std::string::npos);
}

TEST_F(SaveFormat, AnOldSaveWithMissingUnknownAndFormerKeysLoads) {
  // Covers unknown keys (`future`, `mood`), a null record, absent ones such as `kingdomData`,
  // which take their defaults, and a former name: `visited` is read into `wasVisited`.
  PutSaveFile(DataLoader::ZipBase64(R"({"future": [{"x": 1}], "version": "5.0.1", "playerData": {
      "overworldLocation": {"mapID": 1}, "characters": [{"baseId": 7, "level": 3, "mood": "grim"}], "tavernData": null,
      "chestUsageData": {"openedChests": [0, 0, 0, 0, 0, 2]}, "infiniteMapsProgress": [{"visited": true}]}})"));

  const Ref<PlayerSaveData> save = DataLoader::LoadPlayerData();

  ASSERT_TRUE(save);
  const PlayerData& data = *save->playerData;
  EXPECT_EQ(data.characters.at(0)->level, 3);
  EXPECT_EQ(data.kingdomData.kingdomLevel, 1);
  EXPECT_TRUE(data.loadedMigrations.empty());
  EXPECT_EQ(data.tavernData->resetsUsed, 0);
  EXPECT_EQ(data.chestUsageData->OpenedChests().at(static_cast<size_t>(ChestFaction::GoldenVale)), 2);
  EXPECT_EQ(data.chestUsageData->OpenedChests().at(static_cast<size_t>(ChestFaction::IronTourney)), 0);
  EXPECT_TRUE(data.infiniteMapsProgress.at(0)->wasVisited);
  EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(SaveFormat, ADamagedFileIsNoSaveAndOutlivesTheNewGame) {
  const std::string good = Saver().GetSavedString(*MakeSampleSave(3));
  std::string flipped = *FromBase64(good);
  flipped[flipped.size() / 2] ^= 4;
  // The stream's last bytes give its unpacked size, which the reader takes only as a hint.
  std::string longer = *FromBase64(good);
  // This is the third of four little-endian bytes, so the claimed size is off by 65,536.
  longer[longer.size() - 2] ^= 1;
  std::string shorter = *FromBase64(good);
  shorter.replace(shorter.size() - 4, 4, 4, '\0');
  // The cut length is half, rounded down to a multiple of 4, so the Base64 stays whole and the
  // stream inside is what breaks. The last 8 bytes of a GZip stream are its checksum and size.
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 8 * 4)},
      {"without its checksum", ToBase64(FromBase64(good)->substr(0, flipped.size() - 8))},
      {"bit-flipped", ToBase64(flipped)},
      {"saying it unpacks to more", ToBase64(longer)},
      {"saying it unpacks to nothing", ToBase64(shorter)},
      {"not Base64", "{not a save}"},
      {"not GZip", ToBase64("plain words")},
      {"not JSON", DataLoader::ZipBase64("{\"playerData\":")},
      {"nested without end", DataLoader::ZipBase64("{\"x\":" + std::string(100000, '['))},
      {"without heroes", DataLoader::ZipBase64(R"({"version":"9.0","playerData":{"overworldLocation":{"mapID":1}}})")},
      {"with a null hero",
       DataLoader::ZipBase64(R"({"playerData":{"overworldLocation":{"mapID":1},"characters":[null]}})")},
  };

  for (const auto& [kind, bytes] : damaged) {
    SCOPED_TRACE(kind);
    PutSaveFile(bytes);
    EXPECT_FALSE(DataLoader::LoadPlayerData());
    // The second load must fail the same way without keeping another copy: the count after the
    // loop is one for each kind.
    EXPECT_FALSE(DataLoader::LoadPlayerData());
    EXPECT_EQ(SaveFile(), bytes);
    Saver().SavePlayerData(SaveWithGold(1), false);
    EXPECT_THAT(KeptFiles(), Contains(bytes));
  }
  EXPECT_EQ(KeptFiles().size(), std::size(damaged));
  EXPECT_THAT(log.errors, Contains(HasSubstr("Tried unzipping and reading local file, got an error")));
}

TEST_F(SaveFormat, ACompressionBombIsNotUnpacked) {
  const std::string bomb = OutputOf("head -c 100M /dev/zero | gzip -1 | base64");
  PutSaveFile(bomb);

  EXPECT_FALSE(DataLoader::LoadPlayerData());

  EXPECT_THAT(log.errors, Contains(HasSubstr("unpacks to more than")));
  EXPECT_TRUE(KeptFiles() == std::vector{bomb});
}

// The size that a stream claims is only a hint: bytes that are no stream fail at once, and a stream that unpacks to far
// more than saves do, or claims more than it holds, still unpacks to exactly what it holds, or fails.
TEST_F(SaveFormat, UnpackingTakesNoSizeAtTheBytesWord) {
  // Read as a size, the last four bytes would be 0x78787878, about 2 GB.
  EXPECT_THROW(DataLoader::Unzip(std::string(100'000, 'x')), std::runtime_error);
  const std::string zeros(8 << 20, '\0');
  const std::string packed = DataLoader::Zip(zeros);
  // The 8 MiB must pack to under 131,072 bytes, or the test would not reach past a ratio of 64.
  ASSERT_LT(packed.size() * 64, zeros.size());
  EXPECT_EQ(DataLoader::Unzip(packed), zeros);
  std::string claiming = packed;
  // This is 0x03FFFFFF in little-endian order: a claim of 67,108,863 bytes for a stream that holds
  // 8,388,608.
  claiming.replace(claiming.size() - 4, 4, "\xff\xff\xff\x03");
  EXPECT_THROW(DataLoader::Unzip(claiming), std::runtime_error);
}

TEST_F(SaveFormat, ASaveThatIsTooOldIsKeptAndAMissingOneIsNoError) {
  EXPECT_FALSE(DataLoader::LoadPlayerData());
  EXPECT_TRUE(log.errors.empty());

  const Ref<PlayerSaveData> old = MakeSampleSave(1);
  old->version = "4.9.9";
  Saver().SavePlayerData(old, false, false);

  // The old save still loads; it is the version check that refuses it, and the file is kept
  // although it could be read.
  EXPECT_FALSE(PlayerSaveData::IsSavedDataVersionValid(*DataLoader::LoadPlayerData(), "init"));
  EXPECT_EQ(KeptFiles(), std::vector{SaveFile()});
}

}  // namespace

}  // namespace velmora
