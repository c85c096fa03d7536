#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "screens/shop/summons/tavern_manager.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "support/drawn_figure.h"
#include "support/look_windows.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The heroes of a summon's line-up wore their rarity over their heads, a rare druid's antlers under "Rare": each hero's
// rarity reads under its figure, clear of its face, at every shape of window.
class SummonLineUpLooks : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SummonLineUpLooks, EveryHerosRarityStandsClearOfItsFace) {
  engine::DriverOptions options = LateGameDriverOptions();
  options.width = GetParam().first;
  options.height = GetParam().second;
  engine::Driver driver(options);
  ASSERT_NO_FATAL_FAILURE(PlayScript(driver, std::string(BACK_IN_THE_KINGDOM) + R"(tap recruitBubble
wait "Tavern"
run 1
tap "King's Summon"
wait "Heroes of renown answer the king."
run 1.5
)"));
  const engine::ScreenReader reader(driver.GetEngine());
  int checked = 0;
  for (const Weak<TavernItem>& item : driver.GetEngine().Scenes().FindAll<TavernItem>()) {
    const Weak<LoadCharacterAvatar> avatar = item->Avatar();
    if (!avatar || !avatar->Hero()) continue;
    const std::vector<engine::Sighting> rarity = reader.Find(*item->Object().Find("rarity"));
    const std::optional<engine::Rect> figure = DrawnFigure(driver.GetEngine(), *avatar->Hero());
    if (rarity.empty() || !figure) continue;
    ++checked;
    EXPECT_FALSE(rarity.front().rect.Overlaps(FaceOf(*figure)))
        << item->Object().Path() << ": " << reader.DescribeRect(rarity.front().rect) << " over the face "
        << reader.DescribeRect(FaceOf(*figure));
    // The rarity is read under the figure, as its name is.
    EXPECT_LT(rarity.front().rect.Center().y, figure->Center().y) << item->Object().Path();
  }
  EXPECT_GE(checked, 3);
  TakePicture(driver, "summon_line_up_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, SummonLineUpLooks, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
