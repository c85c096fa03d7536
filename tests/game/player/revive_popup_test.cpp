/*
 * Checks that a bought revive raises the fallen heroes, increases the price and is reported. The
 * popup manager is created from a child container whose bindings replace the screens and the
 * timing, while the rest comes from the test game.
 */
#include "core/signals/signal_bus.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/save/player_health_refresh_data.h"
#include "tests/game/player/player_test.h"

namespace velmora {

namespace {

struct NoCampaignSelected : IReviveScreens {
  // No label is supplied here, yet the popup still counts the hero killed under "Campaigns".
  std::string CampaignHealthLabel() const override { return {}; }
  void RefreshPartyManagement() override { ++refreshes; }

  int refreshes = 0;
};

struct TenMinutesToGo : IReviveTimingManager {
  int64_t RemainingSeconds(const std::string& label) const override { return label == "Campaigns" ? 630 : -1; }
  bool ShouldRevive(const std::string&) const override { return false; }
};

using RevivePopupTest = PlayerTest;

TEST_F(RevivePopupTest, EachBoughtReviveRaisesTheFallenAndThePrice) {
  // Declared before the popup, so it is destroyed after it. The bindings must be in place before
  // Create resolves them.
  Container scene(&container);
  scene.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
  scene.Bind<NoCampaignSelected>().As<IReviveScreens>();
  scene.Bind<TenMinutesToGo>().As<IReviveTimingManager>();
  scene.Bind<HealthReviveTimerHandler>();
  const auto popup = scene.Create<PlayerRevivePopupManager>();
  Me().Data().playerHealthRefreshData->AddOrSetHealthLabelData("Campaigns", clock.Now().ToFileTime(), 0);
  Recruit();
  Recruit()->Kill("Campaigns");

  popup->Init("Revive Timer");
  EXPECT_EQ(popup->AliveOutOfTotalString(), "1/2");
  popup->ReviveAllCharactersAndIncreaseReviveCount();
  EXPECT_EQ(popup->AliveOutOfTotalString(), "2/2");
  EXPECT_EQ(popup->GetDiamondCost(), 10);
  // Resolving the concrete type has to give the same instance the popup used, or the counter would
  // read 0.
  EXPECT_EQ(scene.Resolve<NoCampaignSelected>().refreshes, 1);
  EXPECT_THAT(Analytics().CallsOf("ReportCampaignReviveHeroes"), ElementsAre(HasSubstr("Revive Timer, 1, 0, 5, 10")));

  // Nobody is dead any more, so the price rises with the calls and not with the heroes revived. It
  // reads 200 after 21 calls.
  for (int i = 0; i < 20; ++i) popup->ReviveAllCharactersAndIncreaseReviveCount();
  EXPECT_EQ(popup->GetDiamondCost(), 200);
}

}  // namespace

}  // namespace velmora
