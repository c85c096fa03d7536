#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/di/container.h"
#include "engine/driver/screen_reader.h"
#include "engine/engine.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "journeys/saved_game.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The late player's army, opened from the episode map, in a window of its own size.
class LateArmyLookTest : public ScreenTest {
 protected:
  LateArmyLookTest(int width, int height)
      : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json")), width, height) {}

  void OpenArmy() {
    StartFromSave(ReadSavedGame("late_game.json"));
    LoadScene("HomeScene");
    driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
    driver.Wait("PartyMgmtScene/partyMgmt/window");
    driver.Run(1);
  }

  std::vector<engine::Sighting> Seen(std::string_view target) const {
    return engine::ScreenReader(driver.GetEngine()).Find(target);
  }
};

// The badges of the army's tabs once stood over the tabs' words, cut off by the strip's edge above them. At every
// shape of window each badge shown stands clear of the words of its tab.
class ArmyTabsLookTest : public LateArmyLookTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ArmyTabsLookTest() : LateArmyLookTest(GetParam().first, GetParam().second) {}

  // Where the letters of a one-line label are drawn, about its middle.
  engine::Rect Letters(const engine::Sighting& label) const {
    const Weak<engine::Text> text = label.object->Get<engine::Text>();
    const Vector2 end = label.object->LocalToScreen().Point(text->EndPosition());
    const Vector2 middle = label.rect.Center();
    const float halfWidth = std::abs(end.x - middle.x);
    const float height = text->ShownFontSize() * driver.GetEngine().GetViewport().PixelsPerUnit() * 0.7f;
    return engine::Rect::Around({middle.x, end.y}, {2 * halfWidth, height});
  }
};

TEST_P(ArmyTabsLookTest, EveryTabsBadgeStandsClearOfItsWords) {
  OpenArmy();
  std::vector<engine::Rect> badges;
  for (const char* tab : {"tabMain", "tabReserves", "tabMines", "tabExpedition", "tabTraining", "tabArena"}) {
    const std::vector<engine::Sighting> label = Seen(std::string(tab) + "/label");
    ASSERT_FALSE(label.empty()) << tab;
    const std::vector<engine::Sighting> badge = Seen(std::string(tab) + "/badge/background");
    if (badge.empty()) continue;
    badges.push_back(badge.front().rect);
    const engine::Rect letters = Letters(label.front());
    EXPECT_FALSE(badge.front().rect.Overlaps(letters))
        << tab << ": badge " << engine::ScreenReader(driver.GetEngine()).DescribeRect(badge.front().rect)
        << " over the words " << engine::ScreenReader(driver.GetEngine()).DescribeRect(letters);
  }
  ASSERT_GE(badges.size(), 3u);
  // Each is seen whole, none cut off by the strip: a badge is round at its narrowest, as tall as it is wide.
  const float narrowest = std::ranges::min(badges, {}, &engine::Rect::Width).Width();
  for (const engine::Rect& badge : badges) EXPECT_NEAR(badge.Height(), narrowest, 0.5f);
  TakePicture(driver, "army_tabs_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, ArmyTabsLookTest, LookWindows(), WindowName);

// A hero's card opened over the army showed its cross beside the army's, two crosses a finger apart: the screen
// underneath hides its own while it is covered, and shows it again once it is on top, at every shape of window.
class CoveredPopupTest : public LateArmyLookTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  CoveredPopupTest() : LateArmyLookTest(GetParam().first, GetParam().second) {}

  // The theme's crosses, named or not.
  size_t CrossesSeen() const { return Seen("closeButton").size() + Seen("CloseButton").size(); }
};

TEST_P(CoveredPopupTest, OnlyTheTopScreensCrossIsShown) {
  OpenArmy();
  EXPECT_EQ(CrossesSeen(), 1u);
  driver.Tap("c0/heroInfoButton");
  driver.Wait("characterCard/window");
  driver.Run(1);
  EXPECT_EQ(CrossesSeen(), 1u) << driver.Look();
  TakePicture(driver,
              "card_over_the_army_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
  driver.Back();
  driver.Gone("characterCard/window");
  driver.Run(1);
  ASSERT_EQ(CrossesSeen(), 1u);
  driver.Tap("partyMgmt/window/closeButton");
  driver.Gone("PartyMgmtScene/partyMgmt/window");
}

INSTANTIATE_TEST_SUITE_P(Windows, CoveredPopupTest, LookWindows(), WindowName);

}  // namespace
}  // namespace velmora
