/*
 * Checks how the game's JSON content is loaded, refused and looked up. The refusal and merging
 * cases build a scratch copy of the test content with one file written into it, load that copy,
 * and inspect either the resulting static data or the ContentError text. The copy lives at a
 * single path, so a later call wipes what an earlier one made, and a store has to be read before
 * the next copy is built. The other cases read the content that the fixture provides: episode
 * links, level tables and settings.
 */
#include <fstream>

#include "game/data/content/content_store.h"
#include "game/data/content/static_data_loader.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/data/install_static_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/data/stages/light_stage_data.h"
#include "game/data/stages/stage_data.h"
#include "game/player/tiles/upgrade_mine_economy_data.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ContentTest : public TestGame {
 protected:
  // A copy of the test content in which one file is replaced or added.
  static ContentStore ContentWith(const std::string& file, const std::string& json) {
    const auto root = Folders::Data() / "content";
    // Starts from nothing: copying without an overwrite option fails on a file that already
    // exists, and a file added by an earlier case would otherwise stay in the folder.
    std::filesystem::remove_all(root);
    std::filesystem::copy(ContentDir(), root, std::filesystem::copy_options::recursive);
    const auto path = root / "data" / file;
    // A name may bring new subfolders, as characters/woods/owls.json does, and an output stream
    // does not create folders.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes the file
    // before a store can read it. An existing file is truncated, so the JSON replaces it whole.
    std::ofstream(path) << json;
    return ContentStore(root);
  }

  // Loading runs before the stage check because it supplies an argument, so a loading error hides
  // any stage error. Just ContentError becomes text; another exception escapes and fails the test.
  static std::string Refusal(const ContentStore& store) {
    try {
      CheckStageDefinitions(store, *LoadStaticData(store));
    } catch (const ContentError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(ContentTest, TheTestContentHoldsTogether) { EXPECT_EQ(Refusal(Get<ContentStore>()), ""); }

// Bracketed numbers in the messages are zero-based rows of the named file: in the third case id
// 900 is row 0, and the clash is reported at [1]. Level rows are counted after expansion, so keys
// at levels 1 and 50 make 50 rows, not 2.
TEST_F(ContentTest, BadContentIsRefusedWithFileAndPlace) {
  const struct {
    std::string file, json, problem;
  } cases[] = {
      {"characters/more.json", R"([{"id": 900}, {"id": 901, "helth": 5}])", "helth"},
      {"characters/more.json", R"([{"id": 900, "faction": "Elves"}])", "Elves"},
      {"characters/more.json", R"([{"id": 900}, {"id": 1}])", "[1]: repeats the id 1"},
      {"characters/more.json", R"([{"id": 900, "abilities": [1, 7777]}])", "[0]: abilities names the unknown id 7777"},
      {"characters/more.json", R"([{"id": 900, "minimumAppVersion": "soon"}])", "[0]: minimumAppVersion"},
      {"characters/more.json", "[{}]", "[0]: id must be above 0"},
      {"characters/more.json", "[null]", "[0]: is null"},
      {"artifacts/more.json", R"([{"itemID": 10900}])", "[0]: itemID must be"},
      {"artifact_schemes/more.json", R"([{"id": 90, "types": ["Helmet"]}])", "[0]: types needs 7 rows"},
      {"ranks.json", "[{}, {}]", "has 2 rows but needs 6"},
      {"levels.json", R"([{"level": 1}, {"level": 50}])", "has 50 rows but needs 400"},
      {"levels.json", R"([{"level": 1}, {"level": 400}, {"level": 9}])", "[2]: the levels must"},
      {"milestones.json", R"({"mineUnlockStageIds": ["", "9-9"]})", "mineUnlockStageIds/1 names the unknown stage"},
      {"episodes/x.json", R"({"episodeData": {"episodeNumber": 90}, "stages": [{"stageId": "lost"}]})",
       "stages[0]: there is no data/stages/lost.json"},
      {"episodes/x.json",
       R"({"episodeData": {"episodeNumber": 90}, "stages": [{"stageId": "a", "assetAddress": "0-1", "next": ["a"]}]})",
       "stages[0]: next names \"a\""},
      {"stages/0-1.json", R"({"stageID": "0-1", "bossCharacterId": 7777})", "bossCharacterId names the unknown id"},
      {"stages/0-1.json",
       R"({"stageID": "0-1", "stageStates": [{"spawnInfos": [{"type": "Enemy", "customEnemyDefinition": {"level": 3}}]}]})",
       "sets a level, rank or ascension without customAttributes"},
      {"stages/0-1.json", R"({"stageID": "0-1", "startRules": [{"type": "Party", "maxHeroes": 3}, {"type": "Party"}]})",
       "startRules[1]: Invalid party size rule"},
      {"stages/0-1.json", R"({"stageID": "0-1", "startRules": [{"type": "Hero", "characterId": 7777}]})",
       "startRules[0]: Rule without a valid hero"},
      {"economy.json", R"({"goldPerDiamond": )", ""},
  };
  for (const auto& [file, json, problem] : cases) {
    // The folder is rebuilt on every pass, so one broken file cannot spoil the next case. The JSON
    // is printed on failure because several cases share a file name.
    EXPECT_THAT(Refusal(ContentWith(file, json)), AllOf(HasSubstr("data/" + file), HasSubstr(problem))) << json;
  }
}

TEST_F(ContentTest, AFamilysFolderAddsToItsFile) {
  const auto data = LoadStaticData(ContentWith("characters/woods/owls.json", R"([{"id": 900, "faction": "Hive"}])"));
  // The front row is still id 1, so rows from the nested folder must not displace the first row of
  // the family.
  EXPECT_EQ(data->charactersBaseData->charactersBase.front()->id, 1);
  EXPECT_EQ(data->charactersBaseData->GetCharacterBaseById(900)->faction, CharacterFaction::Hive);
}

TEST_F(ContentTest, StaticDataBegunAheadIsTakenForItsFolderAlone) {
  const auto owls = ContentWith("characters/woods/owls.json", R"([{"id": 900, "faction": "Hive"}])").Root();
  // Uses its own container, so the installed data stays apart from the fixture's. The faction is
  // returned by value and outlives that container.
  const auto owlFaction = [](const std::filesystem::path& folder) {
    Container container;
    InstallStaticData(container, folder);
    return container.Resolve<GameStaticDataContainer>().charactersBaseData->GetCharacterBaseById(900)->faction;
  };
  // Begun for the owl folder but first asked for another: the early result must be matched by
  // folder, or the stock content would show the Hive owl.
  BeginStaticData(owls);
  EXPECT_NE(owlFaction(ContentDir()), CharacterFaction::Hive) << "begun for another folder, it is read anew";
  EXPECT_EQ(owlFaction(owls), CharacterFaction::Hive);

  // This has the same path as the owl folder and overwrites it, so the owls must be installed
  // before this line. It also means that a result kept for that path must not hide the new, broken
  // files.
  const auto broken = ContentWith("economy.json", R"({"goldPerDiamond": )").Root();
  // This call stands outside the try block: a load begun ahead must hold its error back until the
  // content is installed.
  BeginStaticData(broken);
  try {
    owlFaction(broken);
    ADD_FAILURE() << "the refused content installed";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr("data/economy.json")) << "refused as where it is installed";
  }
}

// The store is rooted at the stages folder, so the second name leads back to the very file that
// the first one finds. It is thus refused for its form, not because nothing is there.
TEST_F(ContentTest, ANameCannotLeaveTheContentFolder) {
  const ContentStore stages(ContentDir() / "data" / "stages");
  EXPECT_TRUE(stages.Has("0-1"));
  EXPECT_FALSE(stages.Has("../stages/0-1"));
  EXPECT_THROW(stages.Load<StageData>("../stages/0-1"), ContentError);
}

TEST_F(ContentTest, KeyRowsAreExpandedInStraightLines) {
  const CharacterPerLevelConfig& level15 = CharacterProgressionConfig::GetLevelConfig(15);
  EXPECT_EQ(level15.xpForNextLevel, 1500);
  EXPECT_NEAR(level15.statModifiers.at(0).power, 15, 0.001);
  // Hero points do not spread from one row to the next: level 15 grants 1 and level 16 grants 0.
  EXPECT_EQ(level15.heroPointsGained, 1);
  EXPECT_EQ(CharacterProgressionConfig::GetLevelConfig(16).heroPointsGained, 0);
  EXPECT_EQ(DataLoader::GetUpgradeMineEconomyStaticDatas().at(37).maxGold, 3700);
}

TEST_F(ContentTest, EpisodesAreLinkedAndStagesLoadOnDemand) {
  const auto& episodes = Get<IEpisodeDataLookupService>();
  EXPECT_EQ(episodes.GetEpisodeDataByIndex(EpisodeType::Story, 1)->episodeName, "Woods");
  // Indices start at 0, so the length is the first index past the end, and it gives an empty Ref
  // rather than an exception.
  EXPECT_FALSE(episodes.GetEpisodeDataByIndex(EpisodeType::Story, episodes.EpisodesLengthByType(EpisodeType::Story)));

  const Ref<LightStageData> fork = Get<AllEpisodesData>().storyEpisodes.at(1)->rootNode->next.at(0);
  EXPECT_TRUE(fork->next.at(1)->isSideStage);
  EXPECT_EQ(fork->next.at(1)->mapPosition, (Vector2{-110, -790})) << "where its node stands on the picture";
  EXPECT_EQ(fork->previous.at(0)->stageId, "1-1");

  const Ref<StageObject> loaded = fork->GetStageObject();
  EXPECT_EQ(loaded->stageData->stageID, "1-2");
  // The stage object is kept after the first request. The test still holds the old one when it is
  // released, so the reload cannot reuse its address and the last comparison is reliable.
  EXPECT_EQ(fork->GetStageObject(), loaded);
  fork->ReleaseStageObject();
  EXPECT_NE(fork->GetStageObject(), loaded);
}

// The setting is looked up on each call, so a device value set after the first read takes effect
// at once.
TEST_F(ContentTest, ADevicesSettingOverridesTheContents) {
  StaticData().settings["wikiUrl"] = "shipped";
  EXPECT_EQ(DataLoader::Setting("wikiUrl"), "shipped");
  Settings::Set("wikiUrl", "local");
  EXPECT_EQ(DataLoader::Setting("wikiUrl"), "local");
}

}  // namespace
}  // namespace velmora
