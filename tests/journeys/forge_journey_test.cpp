#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

constexpr int32_t HAMMER = 912;
constexpr int32_t ARTIFACT = 14;
constexpr int32_t COLLECTIBLE = 19;
constexpr int32_t FOREST_BLACKSMITH = 1005;
constexpr int32_t MIDLAND_BLACKSMITH = 1006;

int32_t Hammers(const nlohmann::json& save) {
  for (const auto& item : save.at("playerData").at("consumableItems")) {
    if (item.at("itemID") == HAMMER && item.at("type") == COLLECTIBLE) return item.at("itemAmount");
  }
  return 0;
}

int32_t Artifacts(const nlohmann::json& save) {
  int32_t count = 0;
  for (const auto& item : save.at("playerData").at("consumableItems")) {
    if (item.at("type") == ARTIFACT) count += item.at("itemAmount").get<int32_t>();
  }
  return count;
}

// The late player of the story, once the forest and midland blacksmiths have been found on the road and with fifteen
// hammers, plays forge.drive. The midland blacksmith adds an artifact to each anvil: four from the rare one and four
// from each epic one, each granted once.
TEST(ForgeJourney, AFreeAnvilAndThreeEpicAnvilsForHammersAreForgedOnceAndHoldAfterARestart) {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame("late_game.json"));
  save["playerData"]["forgeData"]["blacksmithIds"] = {FOREST_BLACKSMITH, MIDLAND_BLACKSMITH};
  save["playerData"]["consumableItems"].push_back({{"itemAmount", 15}, {"itemID", HAMMER}, {"type", COLLECTIBLE}});
  const int32_t artifacts = Artifacts(save);

  const std::string record = save.dump();
  engine::Driver driver(
      {.install = InstallApplication, .start = StartGame, .save = record, .seed = 1, .now = HourAfterSaving(record)});
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys/forge.drive", output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
  const nlohmann::json after = nlohmann::json::parse(driver.GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  EXPECT_EQ(Hammers(after), 0) << "three, five and seven";
  EXPECT_EQ(Artifacts(after), artifacts + 16) << "four anvils of four artifacts";
}

}  // namespace
}  // namespace velmora
