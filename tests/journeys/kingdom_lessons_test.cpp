#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

// Every lesson passed but those of `toCome`, in each of the save's records of the story.
void PassEveryLessonBut(nlohmann::json& save, std::initializer_list<TutorialType> toCome) {
  nlohmann::json passed = nlohmann::json::array();
  for (const EnumInfo::Entry& entry : DescribeEnum(TutorialType{}).Entries()) {
    const auto type = static_cast<TutorialType>(entry.value);
    if (std::ranges::find(toCome, type) == toCome.end()) passed.push_back(entry.value);
  }
  for (auto& saga : save.at("playerData").at("sagaProgressDatas")) saga["completedTutorialsId"] = passed;
}

const std::filesystem::path JOURNEYS = BuildPaths::SourceDir() / "tests/journeys";

// From this save, or from a new game without one.
engine::DriverOptions StartingFrom(const nlohmann::json& save) {
  engine::DriverOptions options{.install = InstallApplication, .start = StartGame, .seed = 1};
  if (!save.is_null()) {
    options.save = save.dump();
    options.now = HourAfterSaving(*options.save);
  }
  return options;
}

// Lines of a script, whose includes are found among the journeys.
void Script(engine::Driver& driver, const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream output;
  try {
    driver.RunScript(script, output, JOURNEYS);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

void Play(const nlohmann::json& save, const std::string& script) {
  engine::Driver driver(StartingFrom(save));
  Script(driver, "include " + script + "\n");
}

// The player fresh from the prologue, with one chest won and waiting in the treasury.
nlohmann::json WithTheFirstChest() {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame("treasury_chest.json"));
  PassEveryLessonBut(save, {TutorialType::Treasury1, TutorialType::Treasury2});
  return save;
}

// The same player later: the first chest unlocks, and the next one won, which the first lesson's end made the chest
// that a lock holds shut, waits beside it.
nlohmann::json WithTheLockedChest() {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame("treasury_chest.json"));
  PassEveryLessonBut(save, {TutorialType::Treasury2});
  auto& player = save.at("playerData");
  auto& chests = player.at("unlockableChestsData").at("unlockableChests");
  chests.at(0)["unlockStartTime"] = player.at("lastSaveTime").get<int64_t>() + 30 * 60 * 1000;
  nlohmann::json locked = chests.at(0);
  locked["shouldFreezeTime"] = true;
  locked["timeToUnlockMs"] = 300000;
  locked["unlockStartTime"] = 0;
  chests.push_back(locked);
  player["didGiveTutorialChest"] = true;
  return save;
}

TEST(TreasuryLessons, TheFirstChestIsPutToUnlockingByTapsOnTheLessonsHolesAndTheLessonNeverComesBack) {
  Play(WithTheFirstChest(), "treasury_lesson_first.drive");
}

TEST(TreasuryLessons, TheFirstLessonSkippedLeavesTheChestLockedAndDoesNotComeBack) {
  Play(WithTheFirstChest(), "treasury_lesson_first_skipped.drive");
}

TEST(TreasuryLessons, TheLockedChestIsOpenedWithTheKeyTheLessonGivesAndTheLessonNeverComesBack) {
  Play(WithTheLockedChest(), "treasury_lesson_second.drive");
}

TEST(TreasuryLessons, TheSecondLessonSkippedLeavesTheLockedChestInTheTreasury) {
  Play(WithTheLockedChest(), "treasury_lesson_second_skipped.drive");
}

nlohmann::json FromSaveWithLessonToCome(const std::string& name, TutorialType lesson) {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame(name));
  PassEveryLessonBut(save, {lesson});
  return save;
}

TEST(KingdomLessons, TheCastlesLessonIsFollowedByTapsBeforeTheDaysGreetingsAndNeverComesBack) {
  Play(FromSaveWithLessonToCome("castle_ready.json", TutorialType::KingdomCastle), "kingdom_lesson_castle.drive");
}

TEST(KingdomLessons, TheCastlesLessonSkippedLetsTheDaysGreetingsCome) {
  Play(FromSaveWithLessonToCome("castle_ready.json", TutorialType::KingdomCastle),
       "kingdom_lesson_castle_skipped.drive");
}

// The first episode's story wins the forest's mine, which opens with its last stages.
TEST(KingdomLessons, TheGoldMinesLessonLeadsToTheMinesPanelAndNeverComesBack) {
  Play(FromSaveWithLessonToCome("mid_story.json", TutorialType::GoldMine), "kingdom_lesson_gold_mine.drive");
}

TEST(KingdomLessons, TheGoldMinesLessonSkippedLeavesThePlayerInTheKingdom) {
  Play(FromSaveWithLessonToCome("mid_story.json", TutorialType::GoldMine), "kingdom_lesson_gold_mine_skipped.drive");
}

// Before the forest's mine opens, the mine's lesson waits, and the castle's has been passed long ago.
TEST(KingdomLessons, TheGoldMinesLessonWaitsForTheMine) {
  Play(FromSaveWithLessonToCome("castle_ready.json", TutorialType::GoldMine), "kingdom_no_lesson.drive");
}

// A new game follows the tavern's first lesson on its way to the forgotten mine (forgotten_mine.drive).
TEST(SummonLessons, TheFirstLessonSkippedAfterTheWatchtowerLeavesTheFreeSummonToThePlayer) {
  Play(nullptr, "summon_lesson_skipped.drive");
}

TEST(SummonLessons, TheSecondLessonShowsTheHeroSummonOnTheMapAfterThePrologueAndNeverComesBack) {
  Play(FromSaveWithLessonToCome("castle_ready.json", TutorialType::Summon2), "summon_lesson_second.drive");
}

TEST(SummonLessons, TheSecondLessonSkippedDoesNotComeBack) {
  Play(FromSaveWithLessonToCome("castle_ready.json", TutorialType::Summon2), "summon_lesson_second_skipped.drive");
}

TEST(CampaignLessons, TheFirstLessonLeadsIntoTheHauntedWoodsFirstLevelAndNeverComesBack) {
  Play(FromSaveWithLessonToCome("mid_story.json", TutorialType::CampaignsIntro), "campaigns_lesson_intro.drive");
}

TEST(CampaignLessons, TheFirstLessonSkippedLeavesTheListToThePlayer) {
  Play(FromSaveWithLessonToCome("mid_story.json", TutorialType::CampaignsIntro),
       "campaigns_lesson_intro_skipped.drive");
}

// A campaign's level starts with its heroes whole; the first one to come back from it badly hurt is its lesson's
// moment.
class CampaignWoundsLesson : public testing::Test {
 protected:
  CampaignWoundsLesson() : driver(StartingFrom(FromSaveWithLessonToCome("mid_story.json", TutorialType::CampaignsHp))) {
    Script(driver, "include campaigns_started.drive\n");
  }

  std::string StartHex() const {
    const auto start =
        nlohmann::json::parse(driver.Get("/playerData/infiniteMapsProgress/0/campaignProgress/hexMap/start"));
    return fmt::format("hex_{0}_{1}", start.at("col").get<int32_t>(), start.at("row").get<int32_t>());
  }

  void WoundTheFirstHero() {
    const Ref<Player> player = driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();
    player->AllCharacters().front()->SetHealth("Campaigns", 40);
  }

  engine::Driver driver;
};

TEST_F(CampaignWoundsLesson, ComesWithAHexsDetailsAndLeadsToTheArmyScreensCountersAndNeverComesBack) {
  WoundTheFirstHero();
  Script(driver, "tap " + StartHex() + "\ninclude lessons/campaigns_hp.drive\nwait partyMgmt/window\nback\n" +
                     "gone partyMgmt/window\nrun 2\ntap campaignDetailsDialogue/window/closeButton\n" +
                     "gone campaignDetailsDialogue/window\ntap " + StartHex() + "\nwait \"Explore\"\nrun 5\n" +
                     "gone MaskScene/inputMask 1\n");
}

TEST_F(CampaignWoundsLesson, WaitsWhileTheHeroesAreWhole) {
  Script(driver, "tap " + StartHex() + "\nwait \"Explore\"\nrun 5\ngone MaskScene/inputMask 1\n");
}

TEST_F(CampaignWoundsLesson, SkippedLeavesTheDetailsToThePlayer) {
  WoundTheFirstHero();
  Script(driver, "tap " + StartHex() + "\ninclude lessons/campaigns_hp_skipped.drive\nwait \"Explore\"\n");
}

TEST(TrialLessons, TheLessonLeadsIntoTheTrialOfForceAndItsFirstBattleAndNeverComesBack) {
  Play(FromSaveWithLessonToCome("late_game.json", TutorialType::Ravezezo), "trials_lesson.drive");
}

TEST(TrialLessons, TheLessonSkippedLeavesTheTrialsToThePlayer) {
  Play(FromSaveWithLessonToCome("late_game.json", TutorialType::Ravezezo), "trials_lesson_skipped.drive");
}

}  // namespace
}  // namespace velmora
