#include "engine/scene/scene.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HomeSlotsTest : public ScreenTest {};

// Each home-type scene offers the revive popup through its facade, and takes taps on its mines.
TEST_F(HomeSlotsTest, TheHomeTypeScenesOpenTheRevivePopupAndHoldTheirMines) {
  StartNewPlayer();
  driver.Allow("not found in GetDiamondCost");  // a new player has lost no campaign heroes yet
  for (const std::string scene : {"HomeScene", "GuildScene"}) {
    LoadScene(scene);
    const auto screens = MapScreensManager::Instance();
    ASSERT_TRUE(screens) << scene;
    EXPECT_TRUE(screens->GetScene().Root().GetInChildren<MinesManager>()) << scene;
    screens->ShowRevivePopup();
    driver.Wait("\"Revive Heroes\"");
    driver.Wait("\"Revive All\"");
  }
}

}  // namespace
}  // namespace velmora
