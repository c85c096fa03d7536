#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/game_setup.h"
#include "core/time/date_time.h"
#include "engine/driver/driver.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"
#include "journeys/written_save.h"
#include "platform/folders.h"
#include "support/served_values.h"

namespace velmora {
namespace {

struct Journey {
  std::string script;
  int64_t seed = 1;
  // A save under saves/ to start from, as `velmora-drive --save` takes it; a new game without.
  std::string save = {};
  // Some of the values that the server hands out, changed.
  nlohmann::json remoteValues = nlohmann::json::object();
  // Lessons of the save that its player has not met yet, to meet them on the way.
  std::vector<TutorialType> forget = {};
  // Random gestures after the script, none of which may meet the advisor's word that a screen is not open yet.
  int gestures = 0;
  // The local time that a new game begins at; the journeys' morning without.
  std::optional<DateTime> now = {};
  // The save's player has seen every battle status explained, so that no explanation holds up a fight on auto.
  bool statusesSeen = false;
  // A save under saves/ that the journey's end must be, for the next leg of its road to start from; written again
  // with VELMORA_WRITE_SAVES=1.
  std::string writes = {};
};

// Every battle status, as the save keeps those that its player has seen; the game's ids are all below this.
constexpr int32_t STATUS_IDS = 300;

std::string WithEveryStatusSeen(const std::string& save) {
  nlohmann::json record = nlohmann::json::parse(save);
  nlohmann::json& seen = record["playerData"]["knownStatuses"] = nlohmann::json::array();
  for (int32_t id = 1; id < STATUS_IDS; ++id) seen.push_back({{"id", id}, {"wasRevealed", false}});
  return record.dump();
}

// The game as a player finds it.
void Play(const Journey& journey) {
  const auto install = [remoteValues = journey.remoteValues](Container& container) {
    InstallApplication(container);
    if (!remoteValues.empty()) ServeRemoteValues(container, remoteValues);
  };
  engine::DriverOptions options{.install = install, .start = StartGame, .seed = journey.seed};
  if (!journey.save.empty()) {
    options.save = ForgettingLessons(ReadSavedGame(journey.save), journey.forget);
    if (journey.statusesSeen) options.save = WithEveryStatusSeen(*options.save);
    options.now = HourAfterSaving(*options.save);
  }
  if (journey.now) options.now = *journey.now;
  engine::Driver driver(std::move(options));
  std::ostringstream output;
  try {
    driver.RunScriptFile(JOURNEYS / journey.script, output);
    if (journey.gestures > 0) {
      // What the other monkeys meet too.
      driver.Allow("Unknown victory condition");
      driver.Allow("Unsupported faction to defeat");
    }
    // A door to a screen that the scene lacks is logged as an error, which fails the gesture that opened it.
    for (int gesture = 1; gesture <= journey.gestures; ++gesture) driver.Monkey(1);
    if (!journey.writes.empty()) {
      nlohmann::json played =
          AsStoredSave(nlohmann::json::parse(driver.Get("")), driver.GetContainer().Resolve<IGameFlow>().UserId());
      ExpectStoredSaveFollows(played, journey.writes, StoryFacts);
    }
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

TEST(Journeys, ANewPlayerChoosesAHeroAndComesBackHomeAfterARestart) { Play({"new_game.drive"}); }

TEST(Journeys, TheFirstBattlesLessonIsFollowedByTapsOnItsHoleComesBackAfterARestartBeforeItsOrderAndNeverAfter) {
  Play({"tutorial_first_battle.drive"});
}

TEST(Journeys, TheFirstStagesLessonComesBackAfterARestartUnderItsMaskAndNeverOnceExploreIsTappedThroughItsHole) {
  Play({"tutorial_first_stage.drive"});
}

TEST(Journeys, ATapOnTheFirstBattlesBoardWhileTheEnemyActsSaysThatItIsTheEnemysTurn) {
  Play({"first_battle_enemy_turn.drive"});
}

TEST(Journeys, ATapOffTheOneOrderThatTheFirstBattlesScriptTakesSaysToTapTheLitHex) {
  Play({"first_battle_scripted_order.drive"});
}

TEST(Journeys, ATapOnTheBanditsFigureOverTheHexBehindHimInTheFirstBattleShootsHim) {
  Play({"first_battle_figure_tap.drive"});
}

TEST(Journeys, TheWindowClosedInMidBattleAsksFirstThenRetreatsAndSaysSoWhenTheGameOpensAgain) {
  Play({"closed_in_battle.drive", 1, "mid_story.json"});
}

TEST(Journeys, TheFirstBattlesLessonSkippedLeavesTheBattleToThePlayerAndCountsAsDone) {
  Play({"tutorial_first_battle_skip.drive"});
}

TEST(Journeys, ANewPlayerPlaysTheFrostLordsNightBeforeChoosingAHero) {
  Play({.script = "intro_night.drive", .remoteValues = {{"startWithIntroStage", true}}});
}

TEST(Journeys, ThePlayerGoesBackFromTheEpisodeMapToTheKingdomWithTheBackKey) {
  Play({.script = "episode_map_back.drive", .save = "mid_story.json"});
}

TEST(Journeys, ANewPlayerReadsTheFirstStageChangesDifficultyOpensTheWorldMapAndSetsOut) { Play({"episode_map.drive"}); }

TEST(Journeys, ANewPlayerWinsTheFirstStageByTapsAndComesHomeWithItsStars) { Play({"first_stage.drive"}); }

TEST(Journeys, ANewPlayerPlaysOnThroughTheSquiresStageToTheKingdom) { Play({"prologue.drive"}); }

TEST(Journeys, ANewPlayerPlaysOnFromTheKingdomAndFreesTheOldWatchtower) { Play({"watchtower.drive"}); }

TEST(Journeys, ANewPlayerSummonsAHeroRecruitsAnotherOnTheRoadAndCommandsTheFourOfTheCastlesFirstMission) {
  Play({"forgotten_mine.drive"});
}

TEST(Journeys, ANewPlayerCanDeleteTheirDataAndStartANewAdventureAfterTheFarewell) { Play({"delete_account.drive"}); }

TEST(Journeys, AFeatThatLeadsToTheBookOfHeroesOpensItWhereARevealHoldsAfterARestart) { Play({"feats_go.drive"}); }

TEST(Journeys, ANewPlayerChangesTheSettingsAndRestoresTheCloudCopyWhichHoldsAfterReopening) {
  Play({"settings.drive"});
}

TEST(Journeys, ANewPlayerWinsTheFirstStageAgainByItsQuickCompletion) { Play({"quick_complete.drive"}); }

TEST(Journeys, AMonkeyLooseFromANewGameMeetsNoErrorAndNoDeadEnd) { Play({"monkey.drive", 7}); }

TEST(Journeys, AMonkeysGameWhoseDataWasDeletedOpensAgainAtTheFirstBattleOrTheTitle) { Play({"monkey_deleted.drive"}); }

TEST(Journeys, AMonkeyLooseUnderTheFirstBattlesLessonAlwaysFindsItsHoleItsDialogOrItsSkip) {
  Play({"lesson_monkey.drive", 7});
}

// The road begins in the morning, so that the bandits' camp fills again at noon, hours after its first chest is won:
// on the journeys' morning of the game's calendar, twelve four-weeks before it, so that the saves that its legs write
// over three days are in the past of the journeys' clock as every other save is.
const DateTime ROAD_START = JourneysMorning() - TimeSpan::FromDays(12 * 28);

TEST(Journeys, ANewPlayersRoadMeetsEachLessonAtItsMomentFollowsItByTapsOnItsHolesAndNeverMeetsItAgain) {
  Play({.script = "road_followed.drive", .now = ROAD_START, .writes = "road_shore.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedAsItShowsMeetsNoneOfThemAgain) {
  Play({.script = "road_skipped.drive", .now = ROAD_START, .writes = "road_crossroads_skipped.json"});
}

// The skipped road goes on from where it stopped, the next time the player comes back: the king falls to the party
// that lacks the lessons' gifts at this try, and the gold mine's lesson is skipped in its turn.
TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedGoesOnToTheShoreAndSkipsTheGoldMinesLessonToo) {
  Play({.script = "road_skipped_shore.drive",
        .save = "road_crossroads_skipped.json",
        .writes = "road_shore_skipped.json"});
}

// Back at the shore, a stage won before is played again by hand, and one of its boards has towers on the way.
TEST(Journeys, ANewPlayersRoadComesBackToTheShoreAndIsShownTheTowersOfTheBoard) {
  Play({.script = "road_fog_again.drive", .save = "road_shore.json"});
}

// From the shore the road goes on to the islet, whose win opens the expeditions; the first one brings an artifact home.
TEST(Journeys, ANewPlayersRoadSendsTheFirstExpeditionAndPutsTheArtifactItBringsOnAHeroByTheLesson) {
  Play({.script = "road_artifact.drive", .save = "road_shore.json", .writes = "road_expedition.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedSendsTheExpeditionsAndSkipsTheArtifactsLesson) {
  Play({.script = "road_artifact_skipped.drive",
        .save = "road_shore_skipped.json",
        .writes = "road_expedition_skipped.json"});
}

// The day after the expedition the player raises a hero to the top of his rank with the orbs of a sacrifice and the
// expedition's experience, and the lesson of rank takes him to the altar.
TEST(Journeys, ANewPlayersRoadRaisesAHeroToTheTopOfHisRankAndFollowsTheLessonOfRankAfterARestart) {
  Play({.script = "road_rank.drive", .save = "road_expedition.json", .writes = "road_rank.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedRaisesAHeroToTheTopOfHisRankAndSkipsTheLessonOfRank) {
  Play({.script = "road_rank_skipped.drive",
        .save = "road_expedition_skipped.json",
        .writes = "road_rank_skipped.json"});
}

// The next evening the player gets ready as Admiral Blackgale's defeat would advise, and beats him on the board.
TEST(Journeys, ANewPlayersRoadRanksWrenUpWithASummonedHerosOrbsAndBeatsAdmiralBlackgale) {
  Play({.script = "road_blackgale.drive", .save = "road_rank.json", .writes = "road_blackgale.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedRanksTwoHeroesUpAndBeatsAdmiralBlackgale) {
  Play({.script = "road_blackgale_skipped.drive",
        .save = "road_rank_skipped.json",
        .writes = "road_blackgale_skipped.json"});
}

// An hour later the second episode: its first four stages, from the play modes.
TEST(Journeys, ANewPlayersRoadSetsOutOnTheSecondEpisodeAndWinsItsFirstFourStages) {
  Play({.script = "road_isles.drive", .save = "road_blackgale.json", .writes = "road_isles.json"});
}

// Then the rest of the isles up to Bombs Away, which opens the ascension altar.
TEST(Journeys, ANewPlayersRoadPlaysOnThroughTheIslesToBombsAway) {
  Play({.script = "road_bombs_away.drive", .save = "road_isles.json", .writes = "road_bombs_away.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedPlaysOnThroughTheIslesToBombsAway) {
  Play({.script = "road_bombs_away_skipped.drive",
        .save = "road_isles_skipped.json",
        .writes = "road_bombs_away_skipped.json"});
}

// The ascension altar is open: its lesson, cut short by a restart, comes back in the kingdom and is followed there.
TEST(Journeys, ANewPlayersRoadMeetsTheAscensionAltarsLessonAfterARestartAndFollowsIt) {
  Play({.script = "road_ascend.drive", .save = "road_bombs_away.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedSkipsTheAscensionAltarsLessonAfterARestart) {
  Play({.script = "road_ascend_skipped.drive", .save = "road_bombs_away_skipped.json"});
}

// The back key waits while a lesson plays: pressed on the altars' list under the lesson's mask, it leaves the list to
// the lesson, which goes on to the ascension altar.
TEST(Journeys, TheBackKeyLeavesTheAltarsToTheAscensionAltarsLessonThatOpenedThem) {
  Play({.script = "lesson_back_key.drive", .save = "road_bombs_away.json"});
}

// The arena opened at the isles: the player goes there from the play modes and meets its two lessons, the first cut
// short by a restart and met again from its start; after another restart neither comes back.
TEST(Journeys, ANewPlayersRoadGoesToTheArenaAndFollowsItsLessonsAfterARestart) {
  Play({.script = "road_arena.drive", .save = "road_bombs_away.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedGoesToTheArenaAndSkipsItsLessons) {
  Play({.script = "road_arena_skipped.drive", .save = "road_bombs_away_skipped.json"});
}

// Then the isles' last stage, Gorbag's Gate, won by taps, opens the King's Trials, whose lesson leads into the first
// trial's first battle; after a restart the trials open without it.
TEST(Journeys, ANewPlayersRoadWinsGorbagsGateAndFollowsTheTrialsLesson) {
  Play({.script = "road_trials.drive", .save = "road_bombs_away.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedWinsGorbagsGateAndSkipsTheTrialsLesson) {
  Play({.script = "road_trials_skipped.drive", .save = "road_bombs_away_skipped.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedSetsOutOnTheSecondEpisodeAndWinsItsFirstFourStages) {
  Play({.script = "road_isles_skipped.drive",
        .save = "road_blackgale_skipped.json",
        .writes = "road_isles_skipped.json"});
}

// The islet's win opened the campaigns too, which the player looks into the next day.
TEST(Journeys, ANewPlayersRoadOpensTheCampaignsAndFollowsTheirFirstLessonAfterARestart) {
  Play({.script = "road_campaigns.drive", .save = "road_expedition.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedOpensTheCampaignsAndSkipsTheirFirstLesson) {
  Play({.script = "road_campaigns_skipped.drive", .save = "road_expedition_skipped.json"});
}

TEST(Journeys, ANewPlayersRoadWithEachLessonSkippedComesBackToTheShoreAndSkipsTheTowersLesson) {
  Play({.script = "road_fog_again_skipped.drive", .save = "road_shore_skipped.json"});
}

// Random gestures, on a few seeds of their own, under a lesson's mask on the new player's road: the mask always leaves
// something to touch, its dialog, the control in its hole or its "Skip", the lesson ends, followed or skipped, and
// what the monkey left behind loads again.
void LoseTheMonkeyUnderTheRoadsLesson(const std::string& script, TutorialType lesson) {
  for (const int64_t monkeySeed : {1, 7, 13}) {
    SCOPED_TRACE("the monkey's seed " + std::to_string(monkeySeed));
    engine::Driver driver({.install = InstallApplication, .start = StartGame, .now = ROAD_START});
    std::ostringstream output;
    try {
      driver.RunScriptFile(JOURNEYS / script, output);
      driver.Monkey(200, monkeySeed);
      // The road's next lesson may have begun under the monkey's taps, as that of experience does once the bag holds
      // books enough: the monkey plays on until its mask lifts too.
      for (int gesture = 0; gesture < 100 && driver.Sees("MaskScene/inputMask"); ++gesture) driver.Monkey(1);
      driver.Gone("MaskScene/inputMask", 5);
      const auto completed = nlohmann::json::parse(driver.Get("/playerData/sagaProgressDatas/0/completedTutorialsId"));
      const auto done = [&](TutorialType type) {
        return std::find(completed.begin(), completed.end(), static_cast<int>(type)) != completed.end();
      };
      // Unless the monkey found the settings' farewell and began a new adventure, which has met none of the road.
      if (done(TutorialType::AutoExplore)) EXPECT_TRUE(done(lesson)) << completed;
      driver.Restart();
      driver.Run(5);
    } catch (const engine::DriverFailure& failure) {
      FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }
}

TEST(Journeys, AMonkeyLooseUnderTheTreasurysFirstLessonOnTheRoadAlwaysFindsItsHoleItsDialogOrItsSkip) {
  LoseTheMonkeyUnderTheRoadsLesson("road_monkey_treasury.drive", TutorialType::Treasury1);
}

TEST(Journeys, AMonkeyLooseUnderTheLessonOfExperienceOnTheRoadAlwaysFindsItsHolesItsDialogOrItsSkip) {
  LoseTheMonkeyUnderTheRoadsLesson("road_monkey_experience.drive", TutorialType::XP);
}

// The same under the ascension altar's lesson, where the road meets it in the kingdom after Bombs Away. The monkey
// leaves either the same game, the lesson done and every lesson met before still met, which opens again in the
// kingdom or on the story's map with no lesson's mask over it and the lesson not come back; or, had it found the
// settings' farewell, a new adventure that has met nothing of the road, which opens again at its beginning. A save
// set aside at the reopening is neither.
TEST(Journeys, AMonkeyLooseUnderTheAscensionAltarsLessonOnTheRoadAlwaysFindsItsHolesItsDialogOrItsSkip) {
  const std::string save = ReadSavedGame("road_bombs_away.json");
  const nlohmann::json saved = nlohmann::json::parse(save).at("playerData");
  const auto met = [](const nlohmann::json& playerData, int lesson) {
    const nlohmann::json completed =
        playerData.value(nlohmann::json::json_pointer("/sagaProgressDatas/0/completedTutorialsId"), nlohmann::json());
    return std::find(completed.begin(), completed.end(), lesson) != completed.end();
  };
  const auto isSameGame = [&](const nlohmann::json& playerData) {
    return !playerData.is_null() && playerData.at("playingStartTime") == saved.at("playingStartTime");
  };
  for (const int64_t monkeySeed : {1, 7, 13}) {
    SCOPED_TRACE("the monkey's seed " + std::to_string(monkeySeed));
    engine::Driver driver(
        {.install = InstallApplication, .start = StartGame, .save = save, .now = HourAfterSaving(save)});
    std::ostringstream output;
    try {
      std::istringstream script("tap \"Continue\"\nwait \"The ascension altar has woken*\" 30\n");
      driver.RunScript(script, output, JOURNEYS);
      driver.Monkey(200, monkeySeed);
      driver.Gone("MaskScene/inputMask", 5);
      const nlohmann::json left = nlohmann::json::parse(driver.Get("/playerData"));
      const bool stayed = isSameGame(left);
      if (stayed) {
        EXPECT_TRUE(met(left, static_cast<int>(TutorialType::Ascend)));
        for (const int lesson : saved.at("sagaProgressDatas").at(0).at("completedTutorialsId"))
          EXPECT_TRUE(met(left, lesson)) << "the lesson " << lesson << " was forgotten";
      } else if (!left.is_null()) {
        EXPECT_FALSE(met(left, static_cast<int>(TutorialType::AltarOfSouls))) << "a new adventure met the road";
      }
      std::istringstream again(stayed ? "restart\ngone \"Continue\" 1\nwait WorldEnergy/pill 20\nrun 3\n"
                                        "gone MaskScene/inputMask 5\n"
                                      : "include monkey_restart.drive\n");
      driver.RunScript(again, output, JOURNEYS);
      const nlohmann::json reopened = nlohmann::json::parse(driver.Get("/playerData"));
      EXPECT_EQ(isSameGame(reopened), stayed) << "the reopening changed the game";
      if (stayed) EXPECT_TRUE(met(reopened, static_cast<int>(TutorialType::Ascend)));
      const auto entered = driver.Enter();
      for (const auto& file : std::filesystem::directory_iterator(Folders::Data()))
        EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("refused")));
    } catch (const engine::DriverFailure& failure) {
      FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
    }
  }
}

TEST(Journeys, AMonkeyLooseOnTheFrostLordsNightTapsItsTilesAndMeetsNoError) {
  Play({.script = "monkey_night.drive", .seed = 7, .remoteValues = {{"startWithIntroStage", true}}});
}

TEST(Journeys, APlayerWellIntoTheStoryComesBackToTheKingdomItsCastleAndItsTreasury) {
  Play({"late_game.drive", 1, "late_game.json"});
}

// With every feature open the day has quests that need the arena, the tournaments and a guild; the evening the story
// ends, before the castle's fifth level, it has a few that the story finished.
TEST(Journeys, APlayerClaimsEveryDailyQuestAndTheOneForAllOfThemFromTheKingdom) {
  Play({"daily_quests.drive", 1, "story_done.json"});
}

TEST(Journeys, APlayerFreshFromThePrologueRaisesTheCastleAndSeesItAtItsNewLevel) {
  Play({"castle_level_up.drive", 1, "castle_ready.json"});
}

// The castle's cap stays under the energy that the player holds: its upgrade screen says that what is above it is kept.
TEST(Journeys, APlayerHoldingEnergyAboveTheCapIsToldThatTheCastleKeepsIt) {
  Play({"castle_energy_above_cap.drive", 1, "castle_ready.json"});
}

TEST(Journeys, APlayerUnlocksAChestWonInBattleFromTheTreasuryAndOpensItOnceReady) {
  Play({"treasury_chest.drive", 1, "treasury_chest.json"});
}

TEST(Journeys, APlayerLevelsAHeroFromTheArmysInventoryAndKeepsItAfterARestart) {
  Play({"inventory.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBrowsingTheArmyTapsAHeroInTheGridAndSeesItsCardWithNoHeroMoved) {
  Play({"army_roster_card.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerTrainsAHeroOnItsCardWithATrainingDummyAndKeepsItAfterARestart) {
  Play({"hero_card_training.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerUpgradesTheTrainingGroundsFromTheArmyScreenOfTheirBuilding) {
  Play({"training_grounds.drive", 1, "late_game.json"});
}

TEST(Journeys, ALatePlayerAscendsThreeHeroesForTheCastleAndRanksUpAndLevelsUpOthersAtTheAltars) {
  Play({"altars.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerTapsAGoldMineInTheKingdomAndFindsItsPanelOnTheArmyScreenAtOnce) {
  Play({"mine_first_tap.drive", 1, "late_game.json"});
}

TEST(Journeys, OnAnArenasMapTheTopBarsGoldAndDiamondsOpenTheShop) { Play({"arena_shop.drive", 1, "late_game.json"}); }

TEST(Journeys, ALatePlayerWinsAnArenaAttackOnAutoCollectsItsBronzeMedalsAndFindsItInTheLog) {
  Play({.script = "arena_attack.drive", .save = "late_game.json", .statusesSeen = true});
}

TEST(Journeys, ALatePlayerLeadsTheGoldenValeAndClaimsItsFirstPlaceFromTheInboxOnceTheRoundHasEnded) {
  Play({"league_reward.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerWhoFinishedTheStoryPicksTheLastEpisodeFromThePlayModesAndPlaysItOnBrutal) {
  Play({"play_modes.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerClaimsTheWeeksFinishedQuestsAndFollowsTheOneLeftToTheDailyQuests) {
  Play({"weekly_quests.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerSendsHeroesOfTheForestOnTheHauntedWoodsExpedition) {
  Play({"expedition.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBackAfterTheFirstEpisodeWinsTheFirstStageOfTheIslesByTapsAndOpensTheNext) {
  Play({"landfall.drive", 1, "mid_story.json"});
}

TEST(Journeys, APlayerBackAfterTheFirstEpisodeGoesOnToTheSecondStageOfTheIslesWhereTikaJoins) {
  Play({"amazon_scout.drive", 1, "mid_story.json"});
}

TEST(Journeys, APlayerTapsOneExpeditionCampAfterAnotherAndEachOpensOnItsOwnPanel) {
  Play({"expedition_camps.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerWellIntoTheStorySummonsForFreeByAnAdvertAndForDiamondsAndAQuitKeepsTheRevealedHero) {
  Play({"summon.drive", 1, "late_game.json"});
}
TEST(Journeys, APlayerBuysGoldForDiamondsAndDiamondsThroughTheStoreEachOnceAndKeepsThemAfterARestart) {
  Play({"shop.drive", 1, "late_game.json"});
}

TEST(Journeys, AHerosCardAsksWhereMoreOfItsOrbsAreFoundAndTheDialogLeadsToTheRankUpAltar) {
  Play({"get_more_from_card.drive", 1, "late_game.json"});
}

TEST(Journeys, TheRankUpAltarTakenFromAHerosCardOnTheArmyScreenOpensInPlaceOfTheArmy) {
  Play({"get_more_from_army.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerTakesTheShopsFreeChestTwiceTheSecondForAnAdvertAndBuysAnEpicChestEachOnce) {
  Play({"chest_shop.drive", 1, "late_game.json"});
}

TEST(Journeys, DiamondsRefusedOnTheStoresSheetCostNothingAndGiveNothing) {
  Play({"shop_refused.drive", 1, "late_game.json"});
}

TEST(Journeys, WithPurchasesSwitchedOffTheMerchantSaysSoAndTheStoreIsNeverAsked) {
  Play({.script = "shop_blocked.drive", .save = "late_game.json", .remoteValues = {{"block_in_app_purchases", true}}});
}

TEST(Journeys, APlayerBuysTheStarterPackFromItsBubbleThroughTheStoreOnceAndItsBubbleGoes) {
  Play({"offers.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBuysADailyPackThroughTheStoreAndCollectsEachDayOnceWhenItComesAcrossARestart) {
  Play({"daily_pack.drive", 1, "late_game.json"});
}

TEST(Journeys, TheServersOfferIsBoughtThroughTheStoreOnceAndIsNotOfferedAgainAfterARestart) {
  Play({"backend_offer.drive", 1, "late_game.json"});
}

TEST(Journeys, TheGemFairAddsHalfAgainToOneDiamondPackAndIsUsedUpByIt) {
  Play({"shop_sale.drive", 1, "late_game.json"});
}

TEST(Journeys, ASessionThatBeginsDuringTheGemFairShowsTheSaleWhoseButtonLeadsToTheShop) {
  Play({"sale_popup.drive", 1, "late_game.json"});
}

TEST(Journeys, TheSaleOfASessionWaitsForTheAltarThatItsLessonLeftOpenToClose) {
  Play({.script = "sale_after_the_altar.drive", .save = "late_game.json", .forget = {TutorialType::Ascend}});
}

TEST(Journeys, APlayerTakesTheSeasonsFreeBrewFromTheKingdomsBubbleOnce) {
  Play({"seasonal_brews.drive", 1, "late_game.json"});
}

TEST(Journeys, TheLatePlayerGoesThroughTheSeasonOverviewsTabsAndItsSummons) {
  Play({"season_overview.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBuysADiamondMinePackAndCollectsItsInstantDiamondsAndEachDayOnceAtMidnightAcrossARestart) {
  Play({"daily_diamonds.drive", 1, "late_game.json"});
}

TEST(Journeys, ANewRareHerosUpgradeOfferComesUpByItselfOnceAfterTheSessionsOffers) {
  Play({"hero_upgrade_offer.drive", 1, "late_game.json"});
}

TEST(Journeys, TheGetMoreOrbsDialogOfANewHerosCardShowsItsUpgradeOfferAtOnce) {
  Play({"get_more_offer.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBuysTheirArenaMineAProtectionFromItsPanelAndTheNextCostsMoreAcrossARestart) {
  Play({"mine_boost.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerBuysTheDiamondsSectionsChestOfTheWeekAndCollectsItsFirstDayFromTheSameCell) {
  Play({"shop_daily_chest.drive", 1, "late_game.json"});
}

TEST(Journeys, APlayerWatchesAnAdvertFromTheShopsFreeChestsAndTheChestItDrewIsOpenedOnce) {
  Play({"shop_advert_chest.drive", 1, "late_game.json"});
}

TEST(Journeys, AMonkeyLooseInTheLateGameMeetsNoErrorAndNoDeadEnd) {
  Play({"late_game_monkey.drive", 7, "late_game.json"});
}

TEST(Journeys, AMonkeyLooseAtTheCastlesLastLevelMeetsNoErrorAndNoDeadEnd) {
  Play({"late_game_monkey.drive", 7, "castle_top.json"});
}

TEST(Journeys, AMonkeyLooseUnderTheArenasLessonsAlwaysFindsTheirHolesTheirDialogsOrTheirSkip) {
  for (const int64_t seed : {1, 7}) {
    Play({"arena_lessons_monkey.drive",
          seed,
          "late_game.json",
          {},
          {TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2}});
  }
}

TEST(Journeys, AMonkeyLooseAtTheAltarsOnTheHeroCardAndInTheShopMeetsNoErrorAndNoDeadEnd) {
  for (const char* script : {"altars_monkey.drive", "hero_card_monkey.drive", "shop_monkey.drive"}) {
    SCOPED_TRACE(script);
    Play({script, 11, "late_game.json"});
  }
}

TEST(Journeys, AMonkeyLooseInTheArenaAndAtTheGuildsMeetsNoErrorAndNoDeadEnd) {
  for (const char* script : {"arena_monkey.drive", "guilds_monkey.drive"}) {
    SCOPED_TRACE(script);
    Play({script, 11, "late_game.json"});
  }
}

// A hero card opened on a league's map or on the guild's asks there where more of its orbs are found, and goes there.
TEST(Journeys, AHeroCardOnALeaguesMapOrOnTheGuildsFindsWhereMoreOrbsAreAndGoesThere) {
  for (const char* script : {"league_get_more.drive", "guild_map_get_more.drive"}) {
    SCOPED_TRACE(script);
    Play({script, 1, "late_game.json"});
  }
}

// Seeds whose gestures reach the league's quests, and a hero card's get-more dialog, from its map.
TEST(Journeys, AMonkeyLooseOnALeaguesMapAndOnTheGuildsMeetsNoScreenThatIsNotOpenAndNoDeadEnd) {
  for (const auto& [script, seed] :
       {std::pair{"league_map.drive", 5}, {"league_map.drive", 8}, {"guild_map.drive", 11}}) {
    SCOPED_TRACE(script);
    Play({.script = script, .seed = seed, .save = "late_game.json", .gestures = 150});
  }
}

// The guild is the server's, so these found one first.
TEST(Journeys, AMonkeyLooseAtAGuildsEventsAndOnItsCampaignMeetsNoErrorAndNoDeadEnd) {
  for (const char* script : {"guild_events_monkey.drive", "guild_campaign_monkey.drive"}) {
    SCOPED_TRACE(script);
    Play({script, 11, "late_game.json"});
  }
}

TEST(Journeys, AMonkeyLooseAtTheProfileTheSeasonAndTheDiamondMineMeetsNoErrorAndNoDeadEnd) {
  for (const char* script : {"profile_monkey.drive", "season_monkey.drive", "diamond_mine_monkey.drive"}) {
    SCOPED_TRACE(script);
    Play({script, 11, "late_game.json"});
  }
}

}  // namespace
}  // namespace velmora
