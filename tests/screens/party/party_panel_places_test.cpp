#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "screens/party/party_mgmt_panel.h"
#include "screens/party/party_mgmt_widgets.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A mine's panel shows the places of the mine's last level: those its level opens take heroes, the rest are locked.
class PartyPanelPlacesTest : public ScreenTest {
 protected:
  Weak<PartyMgmtPanel> ShowPanel(const std::string& panelTemplate = "party/party_panel") {
    GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                       PlayerViewingContextSource::HomeScene);
    engine::Engine& engine = driver.GetEngine();
    engine.GetAssets().Provide("scenes/places_test.xml",
                               "<Scene><Include template=\"" + panelTemplate + "\"/></Scene>");
    engine.Scenes().Load("PlacesTest");
    return engine.Scenes().ActiveScene()->Root().GetInChildren<PartyMgmtPanel>();
  }

  // Each place shown, as "open" or "locked".
  static std::vector<std::string> Places(const PartyMgmtPanel& panel) {
    std::vector<std::string> shown;
    for (int i = 0; i < 15; ++i) {
      const Weak<SceneObject> place = panel.Object().Find("p" + std::to_string(i));
      if (!place || !place->IsActiveSelf()) continue;
      shown.emplace_back(place->Get<PartyMgmtCell>()->IsLocked() ? "locked" : "open");
    }
    return shown;
  }
};

TEST_F(PartyPanelPlacesTest, AMinesPanelShowsItsLastLevelsPlacesAndLocksThoseItsLevelDoesNotOpen) {
  struct Case {
    OverworldLocation at;
    int32_t level;
    size_t open;
    size_t shown;
  };
  // The kingdom's forest mine keeps five guards at every level; an Oasis camp takes one more for each level, up to 15.
  for (const Case& c : {Case{{11, 6, 2}, 7, 5, 5}, Case{{3, 3, 25}, 1, 6, 15}, Case{{3, 3, 25}, 4, 9, 15},
                        Case{{3, 3, 25}, 10, 15, 15}}) {
    SCOPED_TRACE(c.at.ToString() + " at level " + std::to_string(c.level));
    StartNewPlayer();
    const Ref<Mine> mine = Me().GetOrCreatePlayerMine(c.at);
    mine->MineData()->level = c.level;
    const Weak<PartyMgmtPanel> panel = ShowPanel();
    ASSERT_TRUE(panel);
    panel->InitMine(mine);
    panel->Refresh(Me());
    std::vector<std::string> expected(c.shown, "locked");
    std::fill_n(expected.begin(), c.open, "open");
    EXPECT_EQ(Places(*panel), expected);
  }
}

// A panel's places stand in two staggered rows, the odd ones a step lower with all that they show; a page of the
// reserves stands its places in one grid. Drawing a panel again moves nothing further.
TEST_F(PartyPanelPlacesTest, OddPlacesStandAStepLowerButOnAPageOfTheReserves) {
  StartNewPlayer();
  const Ref<Mine> camp = Me().GetOrCreatePlayerMine({3, 3, 25});
  const Weak<PartyMgmtPanel> panel = ShowPanel();
  ASSERT_TRUE(panel);
  panel->InitMine(camp);
  auto place = [&](const PartyMgmtPanel& shown, int i) { return shown.Object().Find("p" + std::to_string(i)); };
  auto heroY = [&](const PartyMgmtPanel& shown, int i) {
    return place(shown, i)->Find("avatar")->AnchoredPosition().y;
  };
  for (int refresh = 0; refresh < 2; ++refresh) {
    panel->Refresh(Me());
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(place(*panel, i)->Get<PartyMgmtCell>()->IsHigher(), i % 2 == 0);
      EXPECT_FLOAT_EQ(heroY(*panel, i), heroY(*panel, 0) - (i % 2 == 0 ? 0 : PartyMgmtCell::ROW_STEP));
    }
  }

  const Weak<PartyMgmtPanel> page = ShowPanel("party/reserves_panel");
  ASSERT_TRUE(page);
  page->InitReserves(0);
  page->Refresh(Me());
  for (int i = 0; i < 20; ++i) {
    const Weak<SceneObject> reservesPlace = page->Object().Find("r" + std::to_string(i));
    EXPECT_TRUE(reservesPlace->Get<PartyMgmtCell>()->IsHigher()) << i;
  }
}

}  // namespace
}  // namespace velmora
