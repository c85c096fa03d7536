#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

// From this save, or from a new game without one.
engine::DriverOptions StartingFrom(const nlohmann::json& save) {
  if (save.is_null()) return {.install = InstallApplication, .start = StartGame};
  return FromSaveRecord(save.dump());
}

// The save under saves/ whose player has not met the lessons of `toCome` yet.
nlohmann::json SaveWithLessonsToCome(const std::string& name, const std::vector<TutorialType>& toCome) {
  return nlohmann::json::parse(ForgettingLessons(ReadSavedGame(name), toCome));
}

// The first chest of the treasury unlocks, and the next one won, which the first lesson's end made the chest that a
// lock holds shut, waits beside it.
void ALockedChestBeside(nlohmann::json& save) {
  auto& player = save.at("playerData");
  auto& chests = player.at("unlockableChestsData").at("unlockableChests");
  chests.at(0)["unlockStartTime"] = player.at("lastSaveTime").get<int64_t>() + 30 * 60 * 1000;
  nlohmann::json locked = chests.at(0);
  locked["shouldFreezeTime"] = true;
  locked["timeToUnlockMs"] = 300000;
  locked["unlockStartTime"] = 0;
  chests.push_back(locked);
  player["didGiveTutorialChest"] = true;
}

// A lesson met, followed or skipped, by a script among the journeys.
struct LessonPlay {
  std::string name;
  std::string script;
  // A save under saves/ whose player has met every lesson of its story but those to come; a new game without.
  std::string save = {};
  std::vector<TutorialType> toCome = {};
  std::function<void(nlohmann::json& save)> change = {};
};

void PrintTo(const LessonPlay& play, std::ostream* out) { *out << play.script; }

class LessonPlays : public testing::TestWithParam<LessonPlay> {};

TEST_P(LessonPlays, GoAsTheirScriptsSay) {
  const LessonPlay& play = GetParam();
  nlohmann::json save;
  if (!play.save.empty()) save = SaveWithLessonsToCome(play.save, play.toCome);
  if (play.change) play.change(save);
  engine::Driver driver(StartingFrom(save));
  PlayScript(driver, "include " + play.script + "\n");
}

std::string NameOf(const testing::TestParamInfo<LessonPlay>& info) { return info.param.name; }

// The player fresh from the prologue, with one chest won and waiting in the treasury.
INSTANTIATE_TEST_SUITE_P(
    TreasuryLessons, LessonPlays,
    testing::Values(LessonPlay{"TheFirstChestIsPutToUnlockingByTapsOnTheLessonsHolesAndTheLessonNeverComesBack",
                               "treasury_lesson_first.drive",
                               "treasury_chest.json",
                               {TutorialType::Treasury1, TutorialType::Treasury2}},
                    LessonPlay{"TheFirstLessonSkippedLeavesTheChestLockedAndDoesNotComeBack",
                               "treasury_lesson_first_skipped.drive",
                               "treasury_chest.json",
                               {TutorialType::Treasury1, TutorialType::Treasury2}},
                    // The same player later, the chest that a lock holds shut beside the first.
                    LessonPlay{"TheLockedChestIsOpenedWithTheKeyTheLessonGivesAndTheLessonNeverComesBack",
                               "treasury_lesson_second.drive",
                               "treasury_chest.json",
                               {TutorialType::Treasury2},
                               ALockedChestBeside},
                    LessonPlay{"TheSecondLessonSkippedLeavesTheLockedChestInTheTreasury",
                               "treasury_lesson_second_skipped.drive",
                               "treasury_chest.json",
                               {TutorialType::Treasury2},
                               ALockedChestBeside}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    KingdomLessons, LessonPlays,
    testing::Values(
        LessonPlay{"TheCastlesLessonIsFollowedByTapsBeforeTheDaysGreetingsAndNeverComesBack",
                   "kingdom_lesson_castle.drive",
                   "castle_ready.json",
                   {TutorialType::KingdomCastle}},
        LessonPlay{"TheCastlesLessonSkippedLetsTheDaysGreetingsCome",
                   "kingdom_lesson_castle_skipped.drive",
                   "castle_ready.json",
                   {TutorialType::KingdomCastle}},
        // The first episode's story wins the forest's mine, which opens with its last stages.
        LessonPlay{"TheGoldMinesLessonLeadsToTheMinesPanelAndNeverComesBack",
                   "kingdom_lesson_gold_mine.drive",
                   "mid_story.json",
                   {TutorialType::GoldMine}},
        LessonPlay{"TheGoldMinesLessonSkippedLeavesThePlayerInTheKingdom",
                   "kingdom_lesson_gold_mine_skipped.drive",
                   "mid_story.json",
                   {TutorialType::GoldMine}},
        // Before the forest's mine opens, the mine's lesson waits, and the castle's has been passed long ago.
        LessonPlay{"TheGoldMinesLessonWaitsForTheMine",
                   "kingdom_no_lesson.drive",
                   "castle_ready.json",
                   {TutorialType::GoldMine}}),
    NameOf);

// A new game follows the tavern's first lesson on its way to the forgotten mine (forgotten_mine.drive).
INSTANTIATE_TEST_SUITE_P(
    SummonLessons, LessonPlays,
    testing::Values(LessonPlay{"TheFirstLessonSkippedAfterTheWatchtowerLeavesTheFreeSummonToThePlayer",
                               "summon_lesson_skipped.drive"},
                    LessonPlay{"TheSecondLessonShowsTheHeroSummonOnTheMapAfterThePrologueAndNeverComesBack",
                               "summon_lesson_second.drive",
                               "castle_ready.json",
                               {TutorialType::Summon2}},
                    LessonPlay{"TheSecondLessonSkippedDoesNotComeBack",
                               "summon_lesson_second_skipped.drive",
                               "castle_ready.json",
                               {TutorialType::Summon2}}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(CampaignLessons, LessonPlays,
                         testing::Values(LessonPlay{"TheFirstLessonLeadsIntoTheHauntedWoodsFirstLevelAndNeverComesBack",
                                                    "campaigns_lesson_intro.drive",
                                                    "mid_story.json",
                                                    {TutorialType::CampaignsIntro}},
                                         LessonPlay{"TheFirstLessonSkippedLeavesTheListToThePlayer",
                                                    "campaigns_lesson_intro_skipped.drive",
                                                    "mid_story.json",
                                                    {TutorialType::CampaignsIntro}}),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(
    TrialLessons, LessonPlays,
    testing::Values(LessonPlay{"TheLessonLeadsIntoTheTrialOfForceAndItsFirstBattleAndNeverComesBack",
                               "trials_lesson.drive",
                               "late_game.json",
                               {TutorialType::Ravezezo}},
                    LessonPlay{"TheLessonSkippedLeavesTheTrialsToThePlayer",
                               "trials_lesson_skipped.drive",
                               "late_game.json",
                               {TutorialType::Ravezezo}}),
    NameOf);

// Two caps won from a box, which fit the empty head of every hero of the player well into the story.
void TwoCapsInTheBag(nlohmann::json& save) {
  save.at("playerData").at("consumableItems").push_back({{"type", 14}, {"itemID", 52}, {"itemAmount", 2}});
}

INSTANTIATE_TEST_SUITE_P(
    ArtifactLessons, LessonPlays,
    testing::Values(LessonPlay{"TheFirstCardWithAFittingSlotLeadsToWearingTheArtifactAndTheLessonNeverComesBack",
                               "artifact_lesson.drive",
                               "mid_story.json",
                               {TutorialType::Artifact},
                               TwoCapsInTheBag},
                    LessonPlay{"TheLessonSkippedLeavesTheSlotsToThePlayer",
                               "artifact_lesson_skipped.drive",
                               "mid_story.json",
                               {TutorialType::Artifact},
                               TwoCapsInTheBag},
                    // Nothing in the bag fits an open slot of any hero yet.
                    LessonPlay{"WaitsWhileNothingInTheBagFits",
                               "artifact_no_lesson.drive",
                               "mid_story.json",
                               {TutorialType::Artifact}}),
    NameOf);

// The late player opens the arena of attack and defence for the first time.
INSTANTIATE_TEST_SUITE_P(
    ArenaLessons, LessonPlays,
    testing::Values(LessonPlay{"TheyLeadFromTheFirstOpeningToTheDefendersAndFromTheirDoneToTheAttackAndNeverComeBack",
                               "arena_lessons.drive",
                               "late_game.json",
                               {TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2}},
                    LessonPlay{"SkippedTheyLeaveTheDefendersAndTheAttackToThePlayer",
                               "arena_lessons_skipped.drive",
                               "late_game.json",
                               {TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2}},
                    // The second points at the arena's own tabs: defenders chosen from the army at home start nothing.
                    LessonPlay{"DefendersChosenAtHomeStartNoLessonAndTheArenasOwnDoneDoes",
                               "arena_defenders_at_home.drive",
                               "late_game.json",
                               {TutorialType::DedOvoIntro2}}),
    NameOf);

// The kingdom has learnt of the arena's cycle, then the game's server stops answering while the device stays online,
// and the player opens the arena. It says so in one alert, above the tab that it turns to, and its "OK" closes the
// arena.
void OpenTheArenaWithTheServerDown(engine::Driver& driver) {
  PlayScript(driver, "include arena_lessons_server_down.drive\n");
  const std::string look = driver.Look();
  size_t alerts = 0;
  for (size_t at = look.find("internal difficulties"); at != std::string::npos;
       at = look.find("internal difficulties", at + 1)) {
    ++alerts;
  }
  EXPECT_EQ(alerts, 1U) << look;
  EXPECT_EQ(look.find("covered by DedOvoScene"), std::string::npos) << look;
  PlayScript(driver, "tap \"OK\"\ngone \"OK\"\ngone DedOvoScene/dedOvo/window\nrun 1\n");
}

TEST(ArenaWithTheServerDown, SaysSoOnceAndItsOKClosesIt) {
  engine::Driver driver(StartingFrom(SaveWithLessonsToCome("late_game.json", {})));
  OpenTheArenaWithTheServerDown(driver);
}

// The arena's first lesson waits for the server's word on the cycle: it does not start over an arena that could not
// load, and plays in full at the first opening after the server answers again.
TEST(ArenaWithTheServerDown, ItsFirstLessonWaitsForTheServersWordOnTheCycle) {
  engine::Driver driver(
      StartingFrom(SaveWithLessonsToCome("late_game.json", {TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2})));
  OpenTheArenaWithTheServerDown(driver);
  EXPECT_FALSE(driver.Sees("MaskScene/inputMask")) << driver.Look();
  PlayScript(
      driver,
      "online\ntap playModesButton\nwait \"Play Modes\"\nrun 1\ntap \"Arena\"\ninclude lessons/DedOvoIntro.drive\n");
}

// A campaign's level starts with its heroes whole; the first one to come back from it badly hurt is its lesson's
// moment.
class CampaignWoundsLesson : public testing::Test {
 protected:
  CampaignWoundsLesson() : driver(StartingFrom(SaveWithLessonsToCome("mid_story.json", {TutorialType::CampaignsHp}))) {
    PlayScript(driver, "include campaigns_started.drive\n");
  }

  std::string StartHex() const {
    const auto start =
        nlohmann::json::parse(driver.Get("/playerData/infiniteMapsProgress/0/campaignProgress/hexMap/start"));
    return Format("hex_{0}_{1}", start.at("col").get<int32_t>(), start.at("row").get<int32_t>());
  }

  void WoundTheFirstHero() {
    const Ref<Player> player = driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer();
    player->AllCharacters().front()->SetHealth("Campaigns", 40);
  }

  engine::Driver driver;
};

TEST_F(CampaignWoundsLesson, ComesWithAHexsDetailsAndLeadsToTheArmyScreensCountersAndNeverComesBack) {
  WoundTheFirstHero();
  PlayScript(driver, "tap " + StartHex() + "\ninclude lessons/campaigns_hp.drive\nwait partyMgmt/window\nback\n" +
                         "gone partyMgmt/window\nrun 2\ntap campaignDetailsDialogue/window/closeButton\n" +
                         "gone campaignDetailsDialogue/window\ntap " + StartHex() + "\nwait \"Explore\"\nrun 5\n" +
                         "gone MaskScene/inputMask 1\n");
}

TEST_F(CampaignWoundsLesson, WaitsWhileTheHeroesAreWhole) {
  PlayScript(driver, "tap " + StartHex() + "\nwait \"Explore\"\nrun 5\ngone MaskScene/inputMask 1\n");
}

TEST_F(CampaignWoundsLesson, SkippedLeavesTheDetailsToThePlayer) {
  WoundTheFirstHero();
  PlayScript(driver, "tap " + StartHex() + "\ninclude lessons/campaigns_hp_skipped.drive\nwait \"Explore\"\n");
}

}  // namespace
}  // namespace velmora
