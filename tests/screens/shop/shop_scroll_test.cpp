/*
 * Checks where the shop's list stands after the shop is opened at a section: first at the
 * artifacts, further down their tab, then at the orbs' offers while the shop is still open.
 * Positions are compared in world space, where a larger y is higher.
 */
#include <gmock/gmock.h>

#include "engine/controls/scroll_view.h"
#include "engine/scene/scene_manager.h"
#include "journeys/late_kingdom_test.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop_sections.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {
namespace {

class ShopScrollTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdomAndCloseItsGreetings(); }

  ShopPanel& Panel(ShopPanelTypes type) { return ShopSection(driver, type); }

  engine::ScrollView& Scroll() {
    // The scenes may hold other scroll views, so the one sitting under the ShopManager is taken.
    for (const auto& view : driver.GetEngine().Scenes().FindAll<engine::ScrollView>(Search::IncludeInactive)) {
      if (view->Object().GetInParents<ShopManager>()) return *view;
    }
    throw std::runtime_error("the shop has no list");
  }
};

TEST_F(ShopScrollTest, TheShopOpenedOnASectionFurtherDownItsTabScrollsToItAndOnItsOffersToTheTop) {
  MapScreensManager::NullableInstance()->ShowArtifactsShop();
  driver.Wait("\"Artifacts\"");
  driver.Run(3);
  engine::ScrollView& view = Scroll();
  const SceneObject& scroll = view.Object();
  EXPECT_LT(view.NormalizedPosition().y, 0.99f) << "the artifacts stand below the tavern's orbs";
  const Rect section = Panel(ShopPanelTypes::Artifacts).Object().WorldRect();
  const Rect shown = scroll.WorldRect();
  // A normalized y of 1 is the list's top and 0 its end. Tops at 900 and 901 pass as aligned; a
  // section too near the end can't reach the top, so standing at the end passes too.
  EXPECT_TRUE(view.NormalizedPosition().y < 0.001f || std::abs(section.max.y - shown.max.y) < 2)
      << "its top at the top of the list, unless the list ends first";
  EXPECT_GT(section.max.y, shown.min.y) << "and in sight";

  MapScreensManager::NullableInstance()->ShowOrbsOffersShop();
  driver.Run(2);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
}

}  // namespace
}  // namespace velmora
