#include <gmock/gmock.h>

#include <string>
#include <tuple>

#include "core/text/format.h"
#include "engine/driver/driver.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// A popup round a list, as the late player opens it from the kingdom.
struct ListPopup {
  const char* name;
  const char* opening;  // the lines of a script that open it
  const char* window;
  const char* list;
  float phoneListHeight;  // on the phone's screen, 750x1334
};

const ListPopup LIST_POPUPS[] = {
    {"campaigns", "tap playModesButton\nwait \"Play Modes\"\ntap campaigns/button\nwait \"Haunted Woods\"\n",
     "campaigns/window", "campaignsList", 1060},
    {"trial_levels",
     "tap playModesButton\nwait \"Play Modes\"\ndrag scroll 0 -600\nrun 1\ntap trials/button\nrun 1\n"
     "tap force/enterButton\nwait level_1\n",
     "ravezezoLevelListView/window", "levelScroll", 964.4f},
    {"tournaments", "tap playModesButton\nwait \"Play Modes\"\ntap tournaments/button\nwait \"Tournaments\"\n",
     "arenaSelection/window", "arenaSelection/window/scroll", 954},
    {"quests", "tap questsBubble\nwait questsLog/window\n", "questsLog/window", "contentPanels", 940},
    {"heroes", "tap training_grounds/button\nwait partyMgmt/window\n", "partyMgmt/window", "allHeroesVisuals", 516},
    {"book_of_heroes",
     "tap training_grounds/button\nwait partyMgmt/window\ntap \"Reserves\"\nrun 1\n"
     "tap inventory/Row/stateToggle\n"
     "wait \"Book Of Heroes\"\ntap \"Book Of Heroes\"\nwait bookOfHeroes/window\n",
     "bookOfHeroes/window", "itemsScroll", 700},
};

class ListPopupsLookTest : public testing::TestWithParam<std::tuple<ListPopup, std::pair<int, int>>> {
 protected:
  const ListPopup& Popup() const { return std::get<0>(GetParam()); }
  int Width() const { return std::get<1>(GetParam()).first; }
  int Height() const { return std::get<1>(GetParam()).second; }

  engine::Rect RectOf(const engine::Driver& driver, std::string_view target) const {
    const auto seen = engine::ScreenReader(driver.GetEngine()).Find(target);
    return seen.empty() ? engine::Rect{} : seen.front().rect;
  }
};

// A list's popup grows with the window: on a screen taller than the phone's it shows more rows, standing as near to
// the screen's top and foot as on the phone, where it kept the phone's height with empty bands above and below.
TEST_P(ListPopupsLookTest, TheListFillsTheScreensHeight) {
  const std::string save = ReadSavedGame("late_game.json");
  engine::DriverOptions options = FromSaveRecord(save);
  options.width = Width();
  options.height = Height();
  engine::Driver driver(std::move(options));
  PlayScript(driver, std::string("include back_in_the_kingdom.drive\n") + Popup().opening + "run 1\n");
  TakePicture(driver, Format("{0}_{1}x{2}", Popup().name, Width(), Height()));
  const engine::Rect window = RectOf(driver, Popup().window);
  const engine::Rect list = RectOf(driver, Popup().list);
  const float screen = driver.GetEngine().GetViewport().Size().y;
  ASSERT_FALSE(window.IsEmpty());
  ASSERT_FALSE(list.IsEmpty());
  EXPECT_LE(screen - window.max.y, 170);
  EXPECT_LE(window.min.y, 170);
  // The phone's list as it was, and every row of height that a taller screen adds.
  EXPECT_NEAR(list.Size().y, Popup().phoneListHeight + (screen - 1334), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ListPopupsLookTest,
                         testing::Combine(testing::ValuesIn(LIST_POPUPS),
                                          testing::Values(std::pair{750, 1334}, std::pair{720, 1600})),
                         [](const auto& info) {
                           const auto& size = std::get<1>(info.param);
                           return Format("{0}_{1}x{2}", std::get<0>(info.param).name, size.first, size.second);
                         });

}  // namespace
}  // namespace velmora
