#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/driver/i_game_probe.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

constexpr int32_t HAMMER = 912;
constexpr int32_t ARTIFACT = 14;
constexpr int32_t FOREST_BLACKSMITH = 1005;
constexpr int32_t MIDLAND_BLACKSMITH = 1006;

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
  GiveCollectibles(save, HAMMER, 15);
  const int32_t artifacts = Artifacts(save);

  const std::string record = save.dump();
  engine::Driver driver(FromSaveRecord(record));
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, "include forge.drive\n"));
  const nlohmann::json after = nlohmann::json::parse(driver.GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  EXPECT_EQ(CollectiblesIn(after, HAMMER), 0) << "three, five and seven";
  EXPECT_EQ(Artifacts(after), artifacts + 16) << "four anvils of four artifacts";
}

// A player who won the barrow before its smith waited there: the first episode's save, with no blacksmith at the forge.
std::string BeforeTheSmith() {
  nlohmann::json save = nlohmann::json::parse(ReadSavedGame("mid_story.json"));
  save["playerData"]["forgeData"]["blacksmithIds"] = nlohmann::json::array();
  return save.dump();
}

class BlacksmithJourney : public StageJourney {
 protected:
  BlacksmithJourney()
      : StageJourney({.install = InstallApplication,
                      .start = StartGame,
                      .save = BeforeTheSmith(),
                      .seed = 1,
                      .now = HourAfterSaving(BeforeTheSmith())}) {}

  ExploreStateManager& States() { return Explore()->GetContainer().Resolve<ExploreStateManager>(); }

  // On by taps towards the goal, fighting at a stroke whatever is offered on the way, until `done` holds.
  void PlayUntil(const std::function<bool()>& done, const std::function<OverworldLocation()>& goal) {
    for (int tap = 0; tap < 120 && !done(); ++tap) {
      if (driver.Sees("\"QUICK\"")) {
        driver.Tap("\"QUICK\"");
        driver.Run(3);
      } else if (driver.Sees("\"Skip\"")) {
        driver.Tap("\"Skip\"");
        driver.Run(1);
      } else if (!Explore() || States().VictoryConditionsLeft() == 0) {
        driver.Run(1);
      } else {
        ASSERT_TRUE(TapTowards(goal())) << driver.Look();
        driver.Run(2);
      }
    }
    ASSERT_TRUE(done()) << driver.Look();
  }
};

// The barrow played again by taps: Smith Alder waits by the road, off the stage's goals, is announced and speaks when
// the party goes to him, comes to the forge with the victory, and lights it. There the free rare anvil is forged, its
// three artifacts kept; the hammer anvils are refused with the hammers they lack and the diamond anvil leads to the
// diamonds; what was forged holds after a restart.
TEST_F(BlacksmithJourney, ASmithMetInTheBarrowLightsTheForgeWhereTheFreeAnvilIsForgedAndTheOthersAskTheirPrice) {
  Script(BACK_IN_THE_KINGDOM);
  Script(R"(tap forge/button
wait "Find a blacksmith on the road to light the forge."
tap 40 120
gone "Find a blacksmith on the road to light the forge."
tap playModesButton
wait "Play Modes"
wait "Goblin Isles"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
wait "GOBLIN ISLES"
tap prevEpisode
wait "HAUNTED WOODS"
tap stage6/button
wait "THE BARROW KING"
tap "Explore"
wait "Choose heroes"
tap "Start!"
wait ExploreScene 20
wait "Defeat the scouts"
tap "Auto: On"
wait "Auto: Off"
)");
  // The scouts, and then the smith by the road.
  const OverworldLocation smith(10, 10, 21);
  const auto goal = [this] { return States().VictoryConditions().begin()->first; };
  PlayUntil([this] { return driver.Sees("\"Defeat the boss\""); }, goal);
  ASSERT_TRUE(Tiles().CurrentMap()->TryGetTile(smith)->HasRewards(true)) << "he waits, off the stage's goals";
  ASSERT_FALSE(States().VictoryConditions().contains(smith));
  bool announced = false;
  PlayUntil(
      [&] {
        announced |= driver.Sees("\"BLACKSMITH FOUND!\"");
        return announced;
      },
      [&] { return smith; });
  Script(R"(
gone "BLACKSMITH FOUND!"
)");
  EXPECT_FALSE(Tiles().CurrentMap()->TryGetTile(smith)->HasRewards(true));
  PlayUntil([this] { return driver.Sees("\"We won!\""); }, goal);
  Script(R"(
wait "Blacksmith Found!"
run 1
tap "Tap to collect"
gone "We won!"
wait HomeScene/homeCanvas 20
expect /playerData/forgeData/blacksmithIds [1005]
tap "Kingdom"
wait KingdomScene/kingdomCanvas 20
run 2
tap forge/button
wait "New anvils in"
gone "Find a blacksmith on the road to light the forge."
wait anvil0/buy/Row/priceText
)");
  const nlohmann::json before = nlohmann::json::parse(driver.GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  Script(R"(
tap anvil0/buy
wait "New artifacts!"
run 1
tap "Tap to collect"
run 2
tap "Tap to collect"
gone "New artifacts!"
wait anvil0/purchased
tap anvil0/cell
wait "Not ready yet..."
tap anvil1/buy
wait confirmPurchase/buy
tap confirmPurchase/buy
wait "My lord, we need 3 more Hammers"
tap "Ok"
gone "My lord, we need 3 more Hammers"
tap confirmPurchase/window/closeButton
gone confirmPurchase/buy
tap anvil2/buy
wait confirmPurchase/buy
tap confirmPurchase/buy
wait "My lord, we need 10 more Hammers"
tap "Ok"
gone "My lord, we need 10 more Hammers"
tap confirmPurchase/window/closeButton
gone confirmPurchase/buy
tap anvil3/buy
wait confirmPurchase/buy
tap confirmPurchase/buy
wait "Pouch of Diamonds"
gone confirmPurchase/buy
expect /playerData/forgeData/items/3/timesPurchased 0
run 1
restart
gone "Continue" 1
wait KingdomScene/kingdomCanvas 20
include offer_of_the_session.drive
run 2
expect /playerData/forgeData/blacksmithIds [1005]
expect /playerData/forgeData/items/0/timesPurchased 1
expect /playerData/uncollectedRewards []
tap forge/button
wait anvil0/purchased
wait "New anvils in"
run 1
)");
  const nlohmann::json after = nlohmann::json::parse(driver.GetContainer().Resolve<engine::IGameProbe>().SaveRecord());
  EXPECT_EQ(Artifacts(after), Artifacts(before) + 3) << "the rare anvil's three artifacts, kept once";
  EXPECT_EQ(after["playerData"]["diamonds"], before["playerData"]["diamonds"]) << "nothing was paid in diamonds";
}

}  // namespace
}  // namespace velmora
