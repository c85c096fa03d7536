#include <gmock/gmock.h>

#include "game/party/campaigns/character_filtered_counter.h"
#include "game/player/player.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "screens/encounters/encounters_fixture.h"

namespace velmora {
namespace {

using ReviveScreensTest = EncountersTest;

TEST_F(ReviveScreensTest, ReviveCountsTheCampaignOnShowAndRefreshesTheParty) {
  IReviveScreens& screens = project.Resolve<IReviveScreens>();
  EXPECT_EQ(screens.CampaignHealthLabel(), "Campaigns") << "no campaign chosen: the offline ones";
  project.Resolve<CharacterFilteredCounter>().SetMatchData({.healthLabel = "Haunted Woods"});
  EXPECT_EQ(screens.CampaignHealthLabel(), "Haunted Woods");

  int refreshes = 0;
  project.Resolve<FakeSession>().LocalPlayer()->onPartyChanged.Add(this, [&] { ++refreshes; });
  screens.RefreshPartyManagement();
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace velmora
