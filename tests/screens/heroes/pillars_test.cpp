#include <gmock/gmock.h>

#include "core/signals/signal_bus.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t BRONZE = 953;
constexpr int32_t SILVER = 954;

class PillarsTest : public ScreenTest {
 protected:
  void Open() {
    StartNewPlayer();
    LoadScene("KingdomScene");
    driver.Run(1.5);
    GetContainer().Resolve<IProjectContextSignalBus>().Fire(PillarsOfPowerOpenSignal{});
    driver.Wait("\"Pillars of Power\"");
    driver.Run(1);
  }
  int32_t Medals(int32_t id) { return Me().ItemAmount(PurchaseableItemTypes::PillarsCurrency, id); }
  // The levels of every item of every pillar, summed.
  int32_t Levels() {
    auto& pillars = GetContainer().Resolve<IPillarsOfPowerManager>();
    int32_t levels = 0;
    for (const int32_t classId : {1, 3, 4, 5}) {
      for (const auto& item : pillars.GetItemsForClass(classId)) levels += item.level;
    }
    return levels;
  }
};

// A player with the level's medals pays them by its button; the popup closes, the item shows its new level and bonus,
// and the level is kept.
TEST_F(PillarsTest, AnUpgradePaidInTheLevelsMedalsRaisesTheItemAndClosesThePopup) {
  Open();
  Me().AddItemToInventory(PurchaseableItemTypes::PillarsCurrency, BRONZE, 25);
  driver.Tap("pillarsOfPower/window/Column/Row/PowerPillarView/items/PowerPillarItemView");
  driver.Wait("\"UPGRADE TO LEVEL 1\"");
  TakePicture(driver, "pillars_upgrade");
  driver.Tap("baseButton");
  driver.Gone("\"UPGRADE TO LEVEL 1\"");
  EXPECT_EQ(Levels(), 1);
  EXPECT_EQ(Medals(BRONZE), 15);
  EXPECT_TRUE(driver.Sees("\"1/15\""));
  EXPECT_TRUE(driver.Sees("\"+*%\""));
}

// Short of the level's medal, the player pays with a bigger one; with neither, both buttons send for more and nothing
// is spent.
TEST_F(PillarsTest, ShortOfTheLevelsMedalsABiggerOnePaysAndWithNoneNothingIsSpent) {
  Open();
  driver.Tap("pillarsOfPower/window/Column/Row/PowerPillarView/items/PowerPillarItemView");
  driver.Wait("\"UPGRADE TO LEVEL 1\"");
  EXPECT_FALSE(driver.Sees("conversionButton"));
  driver.Tap("pillarsUpgrade/closeButton");
  driver.Gone("\"UPGRADE TO LEVEL 1\"");
  EXPECT_EQ(Levels(), 0);

  Me().AddItemToInventory(PurchaseableItemTypes::PillarsCurrency, SILVER, 3);
  driver.Tap("pillarsOfPower/window/Column/Row/PowerPillarView/items/PowerPillarItemView");
  driver.Wait("conversionButton");
  driver.Tap("conversionButton");
  driver.Gone("\"UPGRADE TO LEVEL 1\"");
  EXPECT_EQ(Levels(), 1);
  EXPECT_EQ(Medals(SILVER), 1);
}

}  // namespace
}  // namespace velmora
