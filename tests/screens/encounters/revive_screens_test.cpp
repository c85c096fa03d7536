/*
 * Checks reviving from two sides against a fake session: the project's revive screens, which name
 * the campaign whose health counts and refresh the party, and the popup, loaded in a scene that
 * holds nothing else. The popup test goes from a fallen hero, through the displayed count and
 * price, to a paid revive. Its order matters: the health label and the fallen hero are set up
 * before Show, and the alert factory is initialised before ReviveTapped, because the payment is
 * confirmed in that alert.
 */
#include <gmock/gmock.h>

#include "core/signals/signal_bus.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/heroes/character.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/player/player.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/maps_view/encounters/revive_heroes_popup.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using ReviveScreensTest = EncountersTest;

TEST_F(ReviveScreensTest, ReviveCountsTheCampaignOnShowAndRefreshesTheParty) {
  IReviveScreens& screens = project.Resolve<IReviveScreens>();
  EXPECT_EQ(screens.CampaignHealthLabel(), "Campaigns") << "no campaign chosen: the offline ones";
  // The screens were resolved before the match data was set, so the new answer shows that the
  // label is looked up at each call and not kept.
  project.Resolve<CharacterFilteredCounter>().SetMatchData({.healthLabel = "Haunted Woods"});
  EXPECT_EQ(screens.CampaignHealthLabel(), "Haunted Woods");

  int refreshes = 0;
  project.Resolve<FakeSession>().LocalPlayer()->onPartyChanged.Add(this, [&] { ++refreshes; });
  screens.RefreshPartyManagement();
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ReviveScreensTest, ThePopupShowsWhoStandsAndWhatReviveCosts) {
  assets.Provide("scenes/revive_test.xml", R"(<Scene><Include template="encounters/revive_heroes_popup"/></Scene>)");
  engine.Scenes().Load("ReviveTest", {.extraBindings = [](Container& scene) {
                         scene.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
                         scene.Bind<HealthReviveTimerHandler>();
                         scene.Bind<PlayerRevivePopupManager>();
                       }});
  Player& me = *project.Resolve<FakeSession>().LocalPlayer();
  // Health is kept per label. The label registered here has to be the one that Kill and the final
  // IsAliveWithLabel use.
  me.Data().playerHealthRefreshData->AddOrSetHealthLabelData("Campaigns", 0, 0);
  for (const int32_t id : {1, 2}) me.AddCharacterToPlayer(MakeRef<Character>(id, 1));
  // One of the two heroes falls, which gives the 1/2 read below.
  me.AllCharacters().back()->Kill("Campaigns");
  driver.Allow("Failed to load avatar");

  const auto popup = engine.Scenes().ActiveScene()->Root().GetInChildren<ReviveHeroesPopup>();
  popup->Show();
  Run();
  TakePicture(driver, "revive_popup");
  const auto text = [&](std::string_view id) { return popup->Object().Find(id)->Get<Text>()->GetText(); };
  EXPECT_EQ(text("window/currentReviveText"), "1/2");
  EXPECT_EQ(text("window/buyReviveButton/Row/priceText"), "5");

  // The price shown is the price paid, and every fallen hero stands again.
  project.Resolve<CharacterAlertDialog::Factory>().Initialize();
  me.AddDiamonds(100);
  // Read after the gift, so the check compares a difference of 5 and does not depend on what the
  // player started with.
  const int64_t diamonds = me.Diamonds();
  popup->ReviveTapped();
  driver.Wait("DiamondsButton");
  driver.Tap("DiamondsButton");
  Run(0.5);
  EXPECT_EQ(me.Diamonds(), diamonds - 5);
  EXPECT_TRUE(me.AllCharacters().back()->IsAliveWithLabel("Campaigns"));
  EXPECT_FALSE(popup->IsDisplayedInStack());
}

}  // namespace
}  // namespace velmora
