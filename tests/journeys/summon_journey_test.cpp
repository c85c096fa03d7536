#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

constexpr int32_t COMMON_BREW = 927;
// The late player of the story, with fifteen common brews, plays summon_quests.drive: a multi summon cut short by a
// quit after its third reveal, then six single summons, and claims the month's quest to summon fifteen times (the
// script waits for it to be done). The hero
// summon gives only heroes, so each draw is a hero more in the army, granted exactly once.
TEST(SummonJourney, AMultiSummonCutShortByAQuitGrantsEveryDrawAndTheSummonQuestIsClaimed) {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame("late_game.json"));
  GiveCollectibles(save, COMMON_BREW, 15);
  const size_t heroes = save.at("playerData").at("characters").size();

  const std::string record = save.dump();
  engine::Driver driver(FromSaveRecord(record));
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "include summon_quests.drive\n"));
  const nlohmann::json after = nlohmann::json::parse(driver.GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  EXPECT_EQ(CollectiblesIn(after, COMMON_BREW), 0) << "ten for the multi summon, taken once, and five singles";
  EXPECT_EQ(after.at("playerData").at("characters").size(), heroes + 16) << "ten, the free one and five";
}

}  // namespace
}  // namespace velmora
