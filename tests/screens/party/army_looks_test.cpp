#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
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
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/session/game_flow.h"
#include "journeys/saved_game.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/party/party_mgmt_manager.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_widgets.h"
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

// The badges of the army's tabs once stood over the tabs' words, cut off by the strip's edge above them, and the last
// tab's by the strip's end. At every shape of window each badge shown stands whole and clear of the words of its tab.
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
  // The late player has set no defence: the last tab, the arena's, asks for one with its mark.
  EXPECT_FALSE(Seen("tabArena/badge/background").empty());
  ASSERT_GE(badges.size(), 4u);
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

// With the inventory open on the reserves, the phone's window once left the heroes' grid no room: its fixed parts ran
// past the window's height, and the "Done" button stood over the grid's second row of filters. At both of the game's
// shapes, the army's column stands one part under the other with nothing over another, every part in the window, the
// grid shows a whole row of heroes, and the places of the page with the XP each needs stay seen whole.
class ArmyInventoryLookTest : public LateArmyLookTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ArmyInventoryLookTest() : LateArmyLookTest(GetParam().first, GetParam().second) {}

  engine::Rect SeenRect(std::string_view target) const {
    const std::vector<engine::Sighting> seen = Seen(target);
    EXPECT_EQ(seen.size(), 1u) << target << "\n" << driver.Look();
    return seen.empty() ? engine::Rect{} : seen.front().rect;
  }
  std::string Describe(const engine::Rect& rect) const {
    return engine::ScreenReader(driver.GetEngine()).DescribeRect(rect);
  }
  // The rectangle around everything that the targets name, each seen once at least.
  engine::Rect Around(std::initializer_list<std::string_view> targets) const {
    std::optional<engine::Rect> around;
    for (std::string_view target : targets) {
      const std::vector<engine::Sighting> seen = Seen(target);
      EXPECT_FALSE(seen.empty()) << target;
      for (const engine::Sighting& each : seen) {
        around =
            around ? engine::Rect{{std::min(around->min.x, each.rect.min.x), std::min(around->min.y, each.rect.min.y)},
                                  {std::max(around->max.x, each.rect.max.x), std::max(around->max.y, each.rect.max.y)}}
                   : each.rect;
      }
    }
    return around.value_or(engine::Rect{});
  }
};

TEST_P(ArmyInventoryLookTest, TheColumnStandsClearAndTheGridShowsARow) {
  OpenArmy();
  driver.Tap("\"Reserves\"");
  driver.Run(1);
  driver.Tap("inventory/Row/stateToggle");
  driver.Wait("\"Level Up\"");
  driver.Tap("\"Level Up\"");
  driver.Wait("\"Need * XP\"");
  driver.Run(1);
  const float unit = driver.GetEngine().GetViewport().PixelsPerUnit();
  const engine::Rect window = SeenRect("partyMgmt/window");
  // The column's parts, from the top. The grid's filters stand whole, or fold away together while the window is
  // short of room, until the inventory folds.
  const std::vector<std::string_view> filters = {
      "allHeroesVisuals/statusFilterButton",  "allHeroesVisuals/factionsFilterButton",
      "allHeroesVisuals/classesFilterButton", "allHeroesVisuals/ranksFilterButton",
      "allHeroesVisuals/sortButton",          "allHeroesVisuals/typesFilterButton",
      "allHeroesVisuals/clearFilterButton",   "allHeroesVisuals/orderButton"};
  const size_t filtersSeen = std::ranges::count_if(filters, [&](std::string_view f) { return !Seen(f).empty(); });
  EXPECT_TRUE(filtersSeen == 0 || filtersSeen == filters.size()) << filtersSeen;
  std::vector<std::pair<std::string, engine::Rect>> parts = {
      {"tabs", Around({"tabMain", "tabReserves"})},
      {"pages", Around({"pageTabs/PartyMgmtPageToggle"})},
      {"panels", SeenRect("panelsFrame")},
      {"inventory", SeenRect("partyMgmt/window/Column/inventory")},
  };
  if (filtersSeen > 0) {
    parts.emplace_back("filters", Around({filters[0], filters[1], filters[2], filters[3], filters[4], filters[5],
                                          filters[6], filters[7]}));
  }
  parts.emplace_back("grid", SeenRect("allHeroesVisuals/grid"));
  parts.emplace_back("done", SeenRect("doneButton"));
  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, rect] = parts[i];
    EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.max)) << name << " " << Describe(rect);
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // Counted from the bottom of the screen up.
      EXPECT_GE(rect.min.y + 0.5f, parts[j].second.max.y)
          << name << " " << Describe(rect) << " over " << parts[j].first << " " << Describe(parts[j].second);
    }
  }
  const engine::Rect grid = parts[parts.size() - 2].second;
  EXPECT_GE(grid.Height(), 216 * unit) << "a row of heroes: " << Describe(grid);
  // The first row of the page's places, each with the XP or the rank it needs, is seen whole in its frame.
  const engine::Rect panels = parts[2].second;
  const std::vector<engine::Sighting> needs = Seen("\"Need *\"");
  size_t firstRow = 0;
  for (const engine::Sighting& need : needs) {
    if (need.rect.min.y < panels.min.y) continue;
    ++firstRow;
    EXPECT_TRUE(panels.Contains(need.rect.min) && panels.Contains(need.rect.max)) << Describe(need.rect);
  }
  EXPECT_GE(firstRow, 5u) << driver.Look();
  TakePicture(driver, "army_inventory_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, ArmyInventoryLookTest,
                         testing::Values(std::pair(750, 1334), std::pair(720, 1600), std::pair(388, 691)), WindowName);

// While something of the inventory is chosen, a place's platform tells whether it suits the hero: lit under each hero
// that the XP can level, shown under no other, such as a hero who needs a rank first; where the platforms had stood
// in their rarity's colours whatever was chosen, and only a caption told. Unchosen, every platform comes back.
class LateArmyTest : public LateArmyLookTest {
 protected:
  LateArmyTest() : LateArmyLookTest(750, 1334) {}
};

TEST_F(LateArmyTest, ThePlatformIsLitUnderTheHeroesThatTheChosenItemSuitsAndShownUnderNoOther) {
  OpenArmy();
  driver.Tap("\"Reserves\"");
  driver.Run(1);
  driver.Tap("inventory/Row/stateToggle");
  driver.Wait("\"Level Up\"");
  const auto cells = [&] {
    const auto panel = driver.GetEngine().Scenes().FindFirst<PartyMgmtManager>()->PresentedPanels().front();
    std::vector<Weak<PartyMgmtCell>> found;
    for (int32_t i = 0; i < 20; ++i) {
      const Weak<SceneObject> place = panel->Object().Find("r" + std::to_string(i));
      if (place && place->Get<PartyMgmtCell>()->GetCharacter()) found.push_back(place->Get<PartyMgmtCell>());
    }
    return found;
  };
  const auto platformShown = [](const PartyMgmtCell& cell) { return cell.Object().Find("stageImage")->IsActiveSelf(); };
  for (const Weak<PartyMgmtCell>& cell : cells()) EXPECT_TRUE(platformShown(*cell));
  driver.Tap("\"Level Up\"");
  driver.Wait("\"Need * XP\"");
  driver.Run(0.5);
  const Ref<Player> player = GetContainer().Resolve<GameFlow>().LocalPlayer();
  size_t lit = 0;
  size_t bare = 0;
  for (const Weak<PartyMgmtCell>& cell : cells()) {
    const bool suits =
        ConsumableItemSystem::CanUseCategoryWithCharacter(*player, *cell->GetCharacter(), PurchaseableItemTypes::XP);
    EXPECT_EQ(platformShown(*cell), suits) << cell->GetCharacter()->DisplayName();
    (suits ? lit : bare) += 1;
  }
  EXPECT_GT(lit, 0u);
  EXPECT_GT(bare, 0u);
  TakePicture(driver, "army_inventory_platforms");
  driver.Tap("\"Level Up\"");
  driver.Gone("\"Need * XP\"");
  driver.Run(0.5);
  for (const Weak<PartyMgmtCell>& cell : cells()) EXPECT_TRUE(platformShown(*cell));
}

}  // namespace
}  // namespace velmora
