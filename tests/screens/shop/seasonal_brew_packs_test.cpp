#include <gmock/gmock.h>

#include <algorithm>

#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/shop/seasonal_brews/seasonal_brew_packs_manager.h"
#include "journeys/saved_game.h"
#include "screens/shop/offers/seasonal_brew_packs_views.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The late player, in the middle of the sky's season, at either window.
class SeasonalBrewPacksLookTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  SeasonalBrewPacksLookTest()
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), GetParam().first, GetParam().second) {}
};

// The banner is a picture of the season's place: its far view over most of it, and a band of its ground along the
// foot that the title stands on.
TEST_P(SeasonalBrewPacksLookTest, TheBannerShowsTheSeasonsFarViewOverABandOfItsGround) {
  StartFromSave(ReadSavedGame("late_game.json"));
  LoadScene("KingdomScene");
  driver.Run(3);
  ASSERT_TRUE(GetContainer().Resolve<ISeasonalBrewPacksManager>().LoadedSuccessfully());
  MapScreensManager::Instance()->ShowSeasonalBrewPacks();
  driver.Wait("\"NEXT FREE\"");
  driver.Wait("\"GET THE SKY BREWS!\"");
  driver.Run(1);
  TakePicture(driver, Format("seasonal_brews_{0}x{1}", GetParam().first, GetParam().second));

  const auto view = driver.GetEngine().Scenes().FindFirst<SeasonalBrewPacksSceneView>();
  ASSERT_TRUE(view);
  const auto backgrounds = view->Object().Find("scenery")->Get<BackgroundsManager>();
  const Rect banner = backgrounds->Object().Parent()->ScreenRect();
  const auto shown = backgrounds->LoadedBackground(backgrounds->CurrentBackground());
  ASSERT_TRUE(shown);
  const Rect vista = shown->Find("vista")->ScreenRect();
  const Rect ground = shown->Find("bottom")->ScreenRect();
  // The ground is drawn over the foot of the far view.
  const float farView = std::min(vista.max.y, banner.max.y) - std::max(ground.max.y, banner.min.y);
  const float groundBand = std::min(ground.max.y, banner.max.y) - std::max(ground.min.y, banner.min.y);
  EXPECT_GE(farView, 0.6f * banner.Height()) << "of " << banner.Height();
  EXPECT_GT(groundBand, 0.2f * banner.Height());
  EXPECT_LE(vista.max.y, banner.max.y + 1) << "the far view's own top stands in the banner";
  const Text& title = *view->Object().Find("banner")->Get<Text>();
  const Rect ink = title.Fit().ink;
  for (const Vector2 corner : {ink.min, ink.max}) {
    const Vector2 point = title.Object().LocalToScreen().Point(corner);
    EXPECT_TRUE(banner.Contains(point));
    EXPECT_LT(point.y, ground.max.y) << "the title stands on the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SeasonalBrewPacksLookTest,
                         testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

}  // namespace
}  // namespace velmora
