#include <nlohmann/json.hpp>
#include <string>

#include "engine/driver/driver.h"
#include "journeys/saved_game.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

struct ScreenSize {
  int width;
  int height;
};

// The player of the late save, well into the story and back on the story's Brutal, visits the guild's own map, at each
// of the window's shapes.
class GuildOnScreenTest : public ScreenTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  GuildOnScreenTest()
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().width, GetParam().height) {
    driver.Allow("dedovo-event-initSession");
  }

  std::string Named(const std::string& picture) const {
    return picture + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }

  int64_t Saved(const std::string& pointer) const { return nlohmann::json::parse(driver.Get(pointer)).get<int64_t>(); }
};

// The map opens at the difficulty the story was left at, where the guild's stages are all locked; its picker brings the
// player back to Normal, where the first stage is open. The scene shows the guild's energy, which its stages spend, and
// the story's energy is left alone.
TEST_P(GuildOnScreenTest, TheGuildMapChangesDifficultyAndItsStagesSpendGuildEnergy) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("GuildScene");
  driver.Wait("\"Guild Episode\"");
  driver.Run(2);
  TakePicture(driver, Named("guild_map_brutal"));
  EXPECT_TRUE(driver.Sees("\"Brutal\"")) << driver.Look();
  EXPECT_TRUE(driver.Sees("GuildEnergy/pill")) << driver.Look();
  EXPECT_TRUE(driver.Sees("\"30/30\""));
  EXPECT_FALSE(driver.Sees("WorldEnergy/pill"));
  const int64_t worldEnergy = Saved("/playerData/worldEnergyData/energyRemaining");

  driver.Tap("pickerButton");
  driver.Tap("\"Normal\"");
  driver.Run(2);
  driver.Drag("EpisodeMapView/scroll", {0, -1500});
  driver.Run(2);
  TakePicture(driver, Named("guild_map_normal"));
  driver.Tap("stage1/button");
  driver.Wait("\"Guild Stage 0-1\"");
  TakePicture(driver, Named("guild_stage_popup"));
  // No party has set out on the guild's map yet, so the heroes are chosen first.
  driver.Tap("exploreButton");
  driver.Wait("\"Choose heroes\"");
  driver.Tap("\"Start!\"");
  driver.Wait("\"Abandon\"", 20);
  EXPECT_EQ(Saved("/playerData/guildEnergyData/energyRemaining"), 25);
  EXPECT_EQ(Saved("/playerData/worldEnergyData/energyRemaining"), worldEnergy);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildOnScreenTest, testing::Values(ScreenSize{750, 1334}, ScreenSize{720, 1600}));

}  // namespace
}  // namespace velmora
