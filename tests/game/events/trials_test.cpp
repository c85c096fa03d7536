/*
 * Checks how a trial's definition, its time windows and the player's saved wins combine into what
 * each level costs and whether it is open. Every test writes its definition as JSON, which Load
 * binds into the container before it builds the model. Wins then go through the progress manager,
 * directly or by way of TrialVictory, and the model already in hand must show the new states
 * without being loaded again.
 */
#include <gmock/gmock.h>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/events/trials/ravezezo_progress_data.h"
#include "game/events/trials/trial_victory.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TrialsTest : public TestGame {
 protected:
  // The text is pasted in behind a comma and parsed strictly, so it must hold at least one field
  // and no trailing comma. The definitions are bound before the provider is created, because the
  // provider takes them from the container. The provider is a temporary, and the returned Ref
  // keeps the model.
  Ref<RavezezoDefinitionModel> Load(const std::string& fields) {
    const std::string json = R"([{"id": "force", "tomeClass": "Force", )" + fields + "}]";
    container.BindValue(
        RavezezoDefinitionProvider(*FromJson<std::vector<Ref<RavezezoDefinition>>>(json, JsonMode::Strict)));
    Get<FakeSession>().StartNewGame();
    return container.Create<RavezezoDefinitionModelProvider>()->GetForTomeClass(TomeClass::Force);
  }
};

TEST_F(TrialsTest, LevelsCostByTheirFirstRangeAndFollowTheSavedWins) {
  using enum RavezezoLevelState;
  const auto trial = Load(R"("levelsDefinitions": [{}, {}, {}, {}], "energyRanges": [
    {"levelRange": {"m_Min": 0, "m_Max": 1}, "energyCost": 3}, {"levelRange": {"m_Min": 1, "m_Max": 2}, "energyCost": 5}])");
  // Both ends of a range count. Level 1 lies in both ranges and takes the first one's 3, level 2
  // costs 5, and level 3 lies in none and falls back to 2.
  EXPECT_THAT(Select(trial->levelDefinitions, [](const auto& level) { return level->energyCost; }),
              ElementsAre(3, 3, 5, 2));
  // A trial without a time limit is always active and so has no next window to announce.
  EXPECT_TRUE(trial->IsTimeFrameActive());
  EXPECT_FALSE(trial->ClosestFutureTimeFrame());

  // Level 0 is won twice on purpose: the repeat must not open level 2 as well.
  for (const int32_t level : {0, 0}) Get<IGameProgressManager>().CompleteRavezezoLevel("force", level);
  EXPECT_THAT(Select(trial->levelDefinitions, &RavezezoLevelDefinitionModel::State),
              ElementsAre(Completed, Unlocked, Locked, Locked));
}

TEST_F(TrialsTest, ASaturdayNightWindowStaysOpenIntoTheNewWeek) {
  // This is a Sunday at 02:00, exactly 240 minutes after the window opened on Saturday the 16th at
  // 22:00. The closing moment still counts as open; one second later it is over.
  clock.Set(DateTime(2024, 3, 17, 2));
  const auto trial = Load(
      R"("isTimedTrial": true, "repeatingWeeklyEvents": [{"day": "Saturday", "hour": 22, "lengthInMinutes": 240}])");
  EXPECT_TRUE(trial->IsTimeFrameActive());
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(trial->IsTimeFrameActive());
  EXPECT_EQ(trial->ClosestFutureTimeFrame()->StartTime(), DateTime(2024, 3, 23, 22));
  // It is now just past the window of the 23rd, so the next start moves on to the 30th.
  clock.Advance(TimeSpan::FromDays(7));
  EXPECT_EQ(trial->ClosestFutureTimeFrame()->StartTime(), DateTime(2024, 3, 30, 22));
}

// A win makes its enemies known to the player and counts in the trial, which opens the next level; a win of a level
// won before only counts again.
TEST_F(TrialsTest, AWinMakesItsEnemiesKnownAndOpensTheNextLevel) {
  using enum RavezezoLevelState;
  const auto trial = Load(R"("levelsDefinitions": [{}, {}, {}])");
  Player& me = *Get<FakeSession>().LocalPlayer();
  constexpr int32_t enemy = 101;
  ASSERT_FALSE(me.DoesPlayerKnowHero(enemy));
  // The enemy gets an empty owner, since it belongs to no player.
  const std::vector<Ref<Character>> enemies = {MakeRef<Character>(enemy, 1, Weak<IPlayer>(), 1)};

  TrialVictory::RecordWin(&me, Get<IGameProgressManager>(), "force", 0, enemies);
  EXPECT_TRUE(me.DoesPlayerKnowHero(enemy));
  EXPECT_THAT(Select(trial->levelDefinitions, &RavezezoLevelDefinitionModel::State),
              ElementsAre(Completed, Unlocked, Locked));

  // Without a player nobody learns of the enemies, but the win is still counted, which makes two
  // completions of level 0.
  TrialVictory::RecordWin(nullptr, Get<IGameProgressManager>(), "force", 0, enemies);
  EXPECT_THAT(Select(trial->levelDefinitions, &RavezezoLevelDefinitionModel::State),
              ElementsAre(Completed, Unlocked, Locked));
  EXPECT_EQ(Get<IGameProgressManager>().GetOrCreateRavezezoProgresses("force")->GetTimesCompleted(0), 2);
}

}  // namespace

}  // namespace velmora
