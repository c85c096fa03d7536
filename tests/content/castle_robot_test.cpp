#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/build_info.h"
#include "core/build_paths.h"
#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_level_mission.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/kingdom/kingdom_level_config.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/session/i_game_flow.h"
#include "support/fakes/fake_session.h"
#include "support/shipped_game.h"
#include "support/story_player.h"
#include "support/written_saves.h"

namespace velmora {
namespace {

constexpr double SECONDS_PER_DAY = 86400;
// The castle's level that the late game leaves, and the days after it by which each higher level is raised: those that
// the robot took when this was written, with some slack. The climb to the last level takes minutes, so it is played
// only when VELMORA_CASTLE_CLIMB is set.
constexpr int32_t LATE_GAME_CASTLE = 5;
const std::map<int32_t, double> DAYS_BY_LEVEL = {{6, 12}};
const std::map<int32_t, double> DAYS_BY_LEVEL_CLIMBED = {{6, 12}, {7, 36}, {8, 53}, {9, 88}, {10, 104}};
constexpr TomeClass TRIALS[] = {TomeClass::Force, TomeClass::Wisdom, TomeClass::Faith, TomeClass::Valor};

// What a journey from the castle's last level relies on: the story's facts and the blacksmiths at the forge.
nlohmann::json TopFacts(const nlohmann::json& save) {
  nlohmann::json facts = StoryFacts(save);
  facts["blacksmiths"] = save.at("playerData").at("forgeData").at("blacksmithIds");
  return facts;
}

class CastleRobotTest : public ShippedGame {
 protected:
  // The player whom the late game leaves, back an hour after that save was written.
  Player& LoadTheLateGame() {
    std::ifstream in(BuildPaths::TestsDir() / "journeys" / "saves" / "late_game.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto save = MakeRef<PlayerSaveData>(FromJson<PlayerSaveData>(text.str()).Value());
    clock.Set(DateTime::FromUnixMilliseconds(save->playerData->lastSaveTime) + TimeSpan::FromHours(1));
    return Get<FakeSession>().LoadGame(save);
  }

  // The save that the climb leaves at the castle's last level, stamped as the game's save stamps it:
  // tests/journeys/saves/castle_top.json.
  void ExpectTheTopSaveFollows(Player& player) {
    player.SavedData()->version = BuildInfo::APP_VERSION;
    player.Data().lastSaveTime = ToTimestamp(clock.Now());
    const nlohmann::json played =
        AsStoredSave(nlohmann::json::parse(ToJson(*player.SavedData())), Get<IGameFlow>().UserId());
    ASSERT_EQ(played.at("playerData").at("name"), SavedPlayerName("late_game.json"))
        << "the climb starts from the late game's player";
    ExpectStoredSaveFollows(played, "castle_top.json", TopFacts);
  }

  // What a steady player sets out to do in a session: whatever the castle's next missions still ask for; once they
  // are all done, nothing but the mines' sacks and the free summons while the gold for the castle comes in.
  StoryPlayer::Session PlanFor(int32_t session) {
    auto& castle = Get<IPlayerKingdomLevelManager>();
    StoryPlayer::Session plan{.trial = TRIALS[session % std::size(TRIALS)]};
    for (const auto& mission : castle.GetMissionsForLevel(castle.NextKingdomLevel())) {
      if (mission->IsCompleted()) continue;
      using enum KingdomLevelMissionType;
      switch (mission->Type()) {
        case CompleteStoryStagesAtDifficulty:
          plan.difficulty = dynamic_cast<const IDifficultyMission&>(*mission).GetDifficulty();
          plan.stages = 3;
          break;
        case CompleteTrialByLevel:
          if (const auto& trial = dynamic_cast<const ITrialMission&>(*mission); !trial.IsAnyTrial())
            plan.trial = trial.TrialClass();
          plan.trialLevels = 2;
          break;
        case CompleteKingTrials:
          plan.trialLevels = 2;
          break;
        case UpgradeSpecificStructureToLevel:
          break;
        default:
          // The heroes grow, in every place that pays orbs, souls, medals and experience.
          plan.stages = std::max(plan.stages, 3);
          plan.trialLevels = 2;
          plan.campaignStages = 5;
          // And a rank is won with orbs, which a hero's own stage pays.
          if (mission->Type() == CommandHeroesAtRank) plan.heroStages = 6;
      }
    }
    // Once the castle's missions ask only for gold, for its price and its buildings' levels, the gold is kept for
    // them: the heroes have only what is beyond the price. Until then it is kept for a hero who has the level and the
    // orbs for the next rank; the buildings wait for it, and all of it goes to the castle once its missions are done.
    const KingdomLevelMissions missions = castle.GetMissionsForLevel(castle.NextKingdomLevel());
    plan.keepsGoldForCastle = std::ranges::all_of(missions, [](const auto& mission) {
      return mission->IsCompleted() || dynamic_cast<const IBuildingTypeMission*>(mission.Get());
    });
    const bool waitsForGold =
        AreMissionsDone(castle.NextKingdomLevel()) || (!plan.keepsGoldForCastle && IsARankUpWaiting());
    const int32_t cap = castle.GetBuildingUpgradeLevel(BuildingType::Mine, castle.KingdomLevel());
    plan.mineLevel = waitsForGold ? 0 : cap;
    plan.expeditionLevel = waitsForGold ? 0 : NeededLevel(BuildingType::Expedition, plan.expeditions);
    return plan;
  }

  // The level that the next castle level's missions ask of buildings of that type, and how many of them.
  int32_t NeededLevel(BuildingType type, int32_t& count) {
    auto& castle = Get<IPlayerKingdomLevelManager>();
    int32_t level = 0;
    for (const auto& mission : castle.GetMissionsForLevel(castle.NextKingdomLevel())) {
      const auto* building = dynamic_cast<const IBuildingTypeMission*>(mission.Get());
      if (!building || building->GetBuildingType() != type || mission->IsCompleted()) continue;
      const auto& config = castle.GetLevelConfig(castle.NextKingdomLevel())->missions;
      for (const auto& dto : config) {
        if (dto.missionType == mission->Type() && dto.buildingType == type) {
          level = std::max(level, dto.buildingLevel);
          count = std::max(count, dto.counter);
        }
      }
    }
    return level;
  }

  bool IsARankUpWaiting() {
    Player& player = *Get<FakeSession>().LocalPlayer();
    return std::ranges::any_of(player.AllCharacters(), [&](const Ref<Character>& hero) {
      return hero->Rank() < 6 && hero->Level() >= hero->MaxLevel() &&
             player.GetEvoItemBalance(hero->BaseId()) >= hero->EvoItemsToRankup();
    });
  }

  // Plays on from the late game until the last level given, or its days, have come; fails for each level that is not
  // raised within its days. The play that reaches the castle's last level leaves its save.
  void ClimbTo(const std::map<int32_t, double>& daysByLevel) {
    Player& player = LoadTheLateGame();
    auto& castle = Get<IPlayerKingdomLevelManager>();
    ASSERT_EQ(castle.KingdomLevel(), LATE_GAME_CASTLE);
    StoryPlayer robot(container, player);
    robot.keepsAll = true;
    robot.TakeMines();
    const auto [lastLevel, lastDays] = *daysByLevel.rbegin();
    std::map<int32_t, double> reached;
    for (int32_t session = 0; castle.KingdomLevel() < lastLevel && robot.seconds < lastDays * SECONDS_PER_DAY;
         ++session) {
      const StoryPlayer::Session plan = PlanFor(session);
      const double before = robot.seconds;
      clock.Advance(TimeSpan::FromHours(plan.hours));
      robot.Play(plan);
      // A stage that waited for its energy moved the day on.
      clock.Advance(TimeSpan::FromSeconds(robot.seconds - before - plan.hours * 3600));
      reached.try_emplace(castle.KingdomLevel(), robot.seconds / SECONDS_PER_DAY);
    }
    // The days that each level took, in the test's report (--gtest_output=xml), for the story's notes.
    for (const auto& [level, days] : reached) RecordProperty("day of level " + std::to_string(level), days);
    for (const auto& [level, days] : daysByLevel) {
      ASSERT_TRUE(reached.contains(level)) << "level " << level << " not reached in " << days << " days";
      EXPECT_LE(reached[level], days) << "level " << level;
    }
    EXPECT_FALSE(player.Data().forgeData->blacksmithIds.empty()) << "the forge is still dark";
    if (castle.IsMaxKingdomLevel()) ExpectTheTopSaveFollows(player);
  }

  bool AreMissionsDone(int32_t level) {
    const auto missions = Get<IPlayerKingdomLevelManager>().GetMissionsForLevel(level);
    return std::ranges::all_of(missions, [](const auto& mission) { return mission->IsCompleted(); });
  }
};

// After the story the same player plays three sessions a day, offline and buying nothing, at whatever the castle's next
// missions ask, takes the daily gift and the diamond mine's free diamonds, spends the diamonds on the King's Summon,
// goes back to the barrow to bring its blacksmith to the dark forge, and claims the daily and weekly quests done: the
// heroes whom the day's battles leave out explore the expeditions that the story opened; the story's stages are played
// again at a difficulty, the heroes' own stages for their orbs, a trial's next levels (or the last one won again, once
// the next is too strong), campaign stages and their boxes (whose medals raise the pillars of power), the heroes
// trained, grown and ascended with the souls that the trials pay, the mine raised with the gold left; the gold is saved
// for a rank that a hero is ready for, and for the castle and its buildings once they are all that its missions still
// ask. Each level comes within its days.
TEST_F(CastleRobotTest, TheCastleRisesBySteadyPlay) { ClimbTo(DAYS_BY_LEVEL); }

// The same play on to the castle's last level, which leaves tests/journeys/saves/castle_top.json.
TEST_F(CastleRobotTest, TheCastleRisesToItsLastLevelBySteadyPlay) {
  if (!std::getenv("VELMORA_CASTLE_CLIMB")) GTEST_SKIP() << "set VELMORA_CASTLE_CLIMB to play the longer climb";
  ClimbTo(DAYS_BY_LEVEL_CLIMBED);
}

}  // namespace
}  // namespace velmora
