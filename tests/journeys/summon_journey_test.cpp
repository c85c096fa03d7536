#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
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

// The rectangles of what the screen shows under paths that end so, as the driver's look lists them.
std::vector<std::string> Places(const std::string& look, const std::string& ending) {
  const std::regex place(ending + R"( \[(-?\d+),(-?\d+) (\d+)x(\d+)\])");
  std::vector<std::string> found;
  std::istringstream lines(look);
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, place)) found.push_back(line);
  }
  return found;
}

bool Overlap(const std::string& a, const std::string& b) {
  const std::regex rect(R"(\[(-?\d+),(-?\d+) (\d+)x(\d+)\])");
  std::smatch x, y;
  if (!std::regex_search(a, x, rect) || !std::regex_search(b, y, rect)) return false;
  const auto at = [](const std::smatch& m, int i) { return std::stoi(m[i]); };
  return at(x, 1) < at(y, 1) + at(y, 3) && at(y, 1) < at(x, 1) + at(x, 3) && at(x, 2) < at(y, 2) + at(y, 4) &&
         at(y, 2) < at(x, 2) + at(x, 4);
}

// The season's summon says how long it lasts where every hero of its line-up keeps its rarity in sight, at the
// game's shape and at the taller one.
TEST(SummonJourney, TheSeasonalSummonsCountdownCoversNoHerosRarity) {
  for (const auto& [width, height] : {std::pair{750, 1334}, std::pair{720, 1600}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::DriverOptions options = LateGameDriverOptions();
    options.width = width;
    options.height = height;
    engine::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(PlayScript(driver, std::string(BACK_IN_THE_KINGDOM) + R"(tap recruitBubble
wait "Seasonal Summon"
run 1
tap "Seasonal Summon"
wait "Ends in: *"
run 1
)"));
    const std::string look = driver.Look();
    const std::vector<std::string> countdown = Places(look, "limitBox/limitTimer");
    const std::vector<std::string> rarities = Places(look, "rarityBox/rarity");
    ASSERT_EQ(countdown.size(), 1u) << look;
    ASSERT_GE(rarities.size(), 3u) << look;
    for (const std::string& rarity : rarities) EXPECT_FALSE(Overlap(countdown.front(), rarity)) << rarity;
  }
}

}  // namespace
}  // namespace velmora
