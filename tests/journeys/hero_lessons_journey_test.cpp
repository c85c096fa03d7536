#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "screens/tutorials/input_mask.h"

namespace velmora {
namespace {

using SaveChange = std::function<void(nlohmann::json& playerData)>;

// The hero of a save by base id.
nlohmann::json& Hero(nlohmann::json& playerData, int32_t baseId) {
  for (auto& hero : playerData.at("characters")) {
    if (hero.at("baseId") == baseId) return hero;
  }
  throw std::runtime_error("no hero " + std::to_string(baseId));
}

constexpr int32_t WREN = 279;

// The army screen opened from the map with no lesson's mask over it.
constexpr char THE_ARMY_FREE[] = R"(tap armyButton
wait "Reserves"
run 3
gone MaskScene/inputMask 1
)";

// From the kingdom to the episode map by the play modes, once the session's offer is closed.
constexpr char TO_THE_MAP[] = R"(include offer_of_the_session.drive
tap playModesButton
wait "Play Modes"
wait "Goblin Isles"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
)";

// The game of a written save, changed as a lesson's moment asks, an hour after it was written.
class HeroLesson : public testing::Test {
 protected:
  // The player of the save meets `lesson`, as one who has not yet; `change` sets the moment up.
  void Start(const std::string& save, TutorialType lesson, const SaveChange& change = {}) {
    nlohmann::json record = nlohmann::json::parse(ForgettingLessons(ReadSavedGame(save), {lesson}));
    if (change) change(record.at("playerData"));
    driver.emplace(FromSaveRecord(record.dump()));
  }

  void Script(const std::string& lines) { PlayScript(*driver, lines); }

  // Back in the kingdom the game opens on, from the title's "Continue".
  void InTheKingdom(const std::string& save, TutorialType lesson, const SaveChange& change = {}) {
    ASSERT_NO_FATAL_FAILURE(Start(save, lesson, change));
    ASSERT_NO_FATAL_FAILURE(Script("tap \"Continue\"\nwait KingdomScene/kingdomCanvas 20\n"));
  }

  // Back after the first episodes, the day's gift collected in the kingdom, and on to the episode map.
  void OnTheMap(const std::string& save, TutorialType lesson, const SaveChange& change = {}) {
    ASSERT_NO_FATAL_FAILURE(InTheKingdom(save, lesson, change));
    ASSERT_NO_FATAL_FAILURE(Script(DAILY_GIFT_COLLECTED));
    ASSERT_NO_FATAL_FAILURE(Script(TO_THE_MAP));
  }

  enum class Place { Kingdom, Map };
  // Once passed, the lesson comes no more where it came, after a restart too.
  void NeverComesBack(Place place) {
    ASSERT_NO_FATAL_FAILURE(Script("restart\nwait KingdomScene/kingdomCanvas 20\n"));
    if (place == Place::Map) ASSERT_NO_FATAL_FAILURE(Script(TO_THE_MAP));
    ASSERT_NO_FATAL_FAILURE(Script("run 6\ngone MaskScene/inputMask 1\n"));
  }

  bool Passed(TutorialType lesson) {
    return driver->GetContainer().Resolve<ITutorialService>().TutorialWasPlayed(lesson);
  }

  std::optional<engine::Driver> driver;
};

// A hero who has never been trained: every level of their skills is given back as points to spend, as many as their
// level has earned (the game counts them again when it loads the save).
void NeverTrained(nlohmann::json& hero) {
  for (auto& ability : hero.at("abilities")) {
    for (auto& [field, value] : ability.items()) {
      if (field.ends_with("Level") && value.is_number_integer()) value = 0;
    }
  }
  hero["upgradePoints"] = 1000;
}

// Wren, the most seasoned of the heroes, has never been trained.
void ReadyForTraining(nlohmann::json& playerData) { NeverTrained(Hero(playerData, WREN)); }

TEST_F(HeroLesson, TrainingIsFollowedByTapsOnItsHolesTrainsWithoutGoldAndNeverComesBack) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::Training, ReadyForTraining));
  const std::string gold = driver->Get("/playerData/gold");
  const std::string dummies = driver->Get("/playerData/trainEnergyData/energyRemaining");
  const std::string points = driver->Get("/playerData/characters/0/upgradePoints");
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Training.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Training));
  // The skill's level is bought with Wren's points and trained on a dummy, and the gold stays in the purse.
  EXPECT_LT(std::stoi(driver->Get("/playerData/characters/0/upgradePoints")), std::stoi(points));
  EXPECT_LT(std::stoi(driver->Get("/playerData/trainEnergyData/energyRemaining")), std::stoi(dummies));
  EXPECT_EQ(driver->Get("/playerData/gold"), gold);
  // Once done, the map and the army screen are the player's own again, after a restart too.
  ASSERT_NO_FATAL_FAILURE(Script("tap characterCard/CloseButton\ngone characterCard/window\n"));
  ASSERT_NO_FATAL_FAILURE(NeverComesBack(Place::Map));
  ASSERT_NO_FATAL_FAILURE(Script(THE_ARMY_FREE));
}

TEST_F(HeroLesson, TrainingSkippedLeavesTheMapToThePlayerAndCountsAsPassed) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::Training, ReadyForTraining));
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Training_skipped.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Training));
  ASSERT_NO_FATAL_FAILURE(Script(THE_ARMY_FREE));
}

// Hawthorn, level 9, is the least seasoned hero that the bag's 1,400 points of experience can raise: the others below
// him are common, whom the lesson leaves alone.
constexpr char HAWTHORN_LEVEL[] = "/playerData/characters/6/level";

TEST_F(HeroLesson, ExperienceIsFollowedByTapsOnItsHolesRaisesAHeroALevelAndNeverComesBack) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::XP));
  ASSERT_EQ(driver->Get(HAWTHORN_LEVEL), "9");
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/XP.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::XP));
  EXPECT_EQ(driver->Get(HAWTHORN_LEVEL), "10");
  ASSERT_NO_FATAL_FAILURE(NeverComesBack(Place::Map));
  EXPECT_EQ(driver->Get(HAWTHORN_LEVEL), "10");
}

TEST_F(HeroLesson, ExperienceSkippedSpendsNothingAndCountsAsPassed) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::XP));
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/XP_skipped.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::XP));
  EXPECT_EQ(driver->Get(HAWTHORN_LEVEL), "9");
}

// Wren, at the top of her first rank, has found the last of the orbs her next one takes.
void ReadyForRank(nlohmann::json& playerData) {
  for (auto& orbs : playerData.at("evolutionItems")) {
    if (orbs.at("itemID") == WREN) orbs["value"] = 40;
  }
}

TEST_F(HeroLesson, RankIsFollowedByTapsFromTheCardToTheAltarRanksUpWithoutTheRanksGoldAndNeverComesBack) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::Rank, ReadyForRank));
  const std::string gold = driver->Get("/playerData/gold");
  ASSERT_EQ(driver->Get("/playerData/characters/0/rank"), "1");
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Rank.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Rank));
  EXPECT_EQ(driver->Get("/playerData/characters/0/rank"), "2");
  EXPECT_EQ(driver->Get("/playerData/gold"), gold) << "the first rank's price is waived";
  ASSERT_NO_FATAL_FAILURE(NeverComesBack(Place::Map));
}

TEST_F(HeroLesson, RankSkippedRanksNobodyUpAndCountsAsPassed) {
  ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", TutorialType::Rank, ReadyForRank));
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Rank_skipped.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Rank));
  EXPECT_EQ(driver->Get("/playerData/characters/0/rank"), "1");
}

// The rank-up altar opened with the first episodes, before this player came back to the kingdom: its lesson comes
// first, and the day's greetings wait for it.
TEST_F(HeroLesson, TheAltarOfSoulsIsFollowedByTapsFromTheKingdomToTheRankUpAltarAndNeverComesBack) {
  ASSERT_NO_FATAL_FAILURE(InTheKingdom("mid_story.json", TutorialType::AltarOfSouls));
  ASSERT_NO_FATAL_FAILURE(Script(R"(include lessons/AltarOfSouls.drive
tap rankUpAltar/closeButton
gone "Rank Up Altar"
)"));
  EXPECT_TRUE(Passed(TutorialType::AltarOfSouls));
  ASSERT_NO_FATAL_FAILURE(NeverComesBack(Place::Kingdom));
}

TEST_F(HeroLesson, TheAltarOfSoulsSkippedLeavesTheKingdomToItsGreetings) {
  ASSERT_NO_FATAL_FAILURE(InTheKingdom("mid_story.json", TutorialType::AltarOfSouls));
  ASSERT_NO_FATAL_FAILURE(Script(R"(include lessons/AltarOfSouls_skipped.drive
wait "Daily Gift"
)"));
  EXPECT_TRUE(Passed(TutorialType::AltarOfSouls));
}

// The evening the story ends, the ascension altar is open; its lesson gives the two souls of the first rank that the
// first hero of its list asks for, and one of them is offered by the lesson's taps.
int FirstRankSouls(const nlohmann::json& items) {
  for (const auto& item : items) {
    if (item.at("itemID") == 934) return item.at("itemAmount").get<int>();
  }
  return 0;
}

TEST_F(HeroLesson, AscensionIsFollowedByTapsToTheAltarWithTwoSoulsGivenOneOfferedAndNeverComesBack) {
  ASSERT_NO_FATAL_FAILURE(InTheKingdom("story_done.json", TutorialType::Ascend, [](nlohmann::json& playerData) {
    ASSERT_EQ(FirstRankSouls(playerData.at("consumableItems")), 0);
  }));
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Ascend.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Ascend));
  EXPECT_EQ(FirstRankSouls(nlohmann::json::parse(driver->Get("/playerData/consumableItems"))), 2)
      << "the souls are spent only by the ascension";
  ASSERT_NO_FATAL_FAILURE(Script("tap ascensionAltar/closeButton\ngone \"Ascension Altar\"\n"));
  ASSERT_NO_FATAL_FAILURE(NeverComesBack(Place::Kingdom));
}

// A restart after the lesson's first word leaves it unpassed; the kingdom, where the game opens again, plays it from
// its start, and the souls that it gave are topped up to two, not given twice.
TEST_F(HeroLesson, AscensionCutShortByARestartComesBackFromItsStartInTheKingdomAndIsFollowedThere) {
  ASSERT_NO_FATAL_FAILURE(InTheKingdom("story_done.json", TutorialType::Ascend));
  ASSERT_NO_FATAL_FAILURE(
      Script("wait \"The ascension altar has woken*\" 20\nrestart\nwait KingdomScene/kingdomCanvas 20\n"));
  EXPECT_FALSE(Passed(TutorialType::Ascend));
  ASSERT_NO_FATAL_FAILURE(Script("include lessons/Ascend.drive\n"));
  EXPECT_TRUE(Passed(TutorialType::Ascend));
  EXPECT_EQ(FirstRankSouls(nlohmann::json::parse(driver->Get("/playerData/consumableItems"))), 2);
}

TEST_F(HeroLesson, AscensionSkippedLeavesTheKingdomToItsGreetings) {
  ASSERT_NO_FATAL_FAILURE(InTheKingdom("story_done.json", TutorialType::Ascend));
  ASSERT_NO_FATAL_FAILURE(Script(R"(include lessons/Ascend_skipped.drive
wait seasonAnnouncement/closeButton
)"));
  EXPECT_TRUE(Passed(TutorialType::Ascend));
}

// Where the advisor first sends the player to the army, the hole over the map's "Army" button at the foot of the
// screen stays in sight: the advisor speaks from above it, not from over it.
TEST_F(HeroLesson, TheAdvisorSendingThePlayerToTheArmyLeavesTheArmyButtonInSight) {
  struct Moment {
    TutorialType lesson;
    SaveChange change;
    const char* pointing;
  };
  for (const Moment& moment : {Moment{TutorialType::XP, {}, "Let us put them to use*"},
                               Moment{TutorialType::Training, ReadyForTraining, "Let us look in on the army."},
                               Moment{TutorialType::Rank, ReadyForRank, "Let us see them raised*"}}) {
    SCOPED_TRACE(moment.pointing);
    ASSERT_NO_FATAL_FAILURE(OnTheMap("mid_story.json", moment.lesson, moment.change));
    ASSERT_NO_FATAL_FAILURE(Script(std::string("wait \"Tap to continue\" 20\ntap \"Tap to continue\"\nwait \"") +
                                   moment.pointing + "\"\n"));
    const Weak<InputMask> mask = driver->GetEngine().Scenes().FindFirst<InputMask>();
    ASSERT_TRUE(mask);
    for (int frame = 0; frame < 100 && !mask->IsHoleOpen(); ++frame) driver->Run(0.05);
    ASSERT_TRUE(mask->IsHoleOpen());
    const Weak<engine::SceneObject> hole = mask->Object().Find("holeRim");
    const Weak<engine::SceneObject> box = mask->Dialog()->Object().Find("box");
    ASSERT_TRUE(hole && box);
    EXPECT_FALSE(hole->ScreenRect().Overlaps(box->ScreenRect()));
  }
}

}  // namespace
}  // namespace velmora
