#include <gmock/gmock.h>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/events/trials/ravezezo_definition_model.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TrialsTest : public TestGame {
 protected:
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
  EXPECT_THAT(Select(trial->levelDefinitions, [](const auto& level) { return level->energyCost; }),
              ElementsAre(3, 3, 5, 2));
  EXPECT_TRUE(trial->IsTimeFrameActive());
  EXPECT_FALSE(trial->ClosestFutureTimeFrame());

  for (const int32_t level : {0, 0}) Get<IGameProgressManager>().CompleteRavezezoLevel("force", level);
  EXPECT_THAT(Select(trial->levelDefinitions, &RavezezoLevelDefinitionModel::State),
              ElementsAre(Completed, Unlocked, Locked, Locked));
}

TEST_F(TrialsTest, ASaturdayNightWindowStaysOpenIntoTheNewWeek) {
  clock.Set(DateTime(2024, 3, 17, 2));
  const auto trial = Load(
      R"("isTimedTrial": true, "repeatingWeeklyEvents": [{"day": "Saturday", "hour": 22, "lengthInMinutes": 240}])");
  EXPECT_TRUE(trial->IsTimeFrameActive());
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(trial->IsTimeFrameActive());
  EXPECT_EQ(trial->ClosestFutureTimeFrame()->StartTime(), DateTime(2024, 3, 23, 22));
  clock.Advance(TimeSpan::FromDays(7));
  EXPECT_EQ(trial->ClosestFutureTimeFrame()->StartTime(), DateTime(2024, 3, 30, 22));
}

}  // namespace

}  // namespace velmora
