#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "journeys/late_kingdom_test.h"
#include "screens/arena/profile/arena_profile_visuals.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The late player's own profile, over the kingdom.
class ArenaProfileTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override {
    OpenTheKingdom(2);
    MapScreensManager::NullableInstance()->ShowProfile();
    driver.Wait("\"Army Power\"");
  }
  ArenaProfileVisuals& Profile() {
    return *GetContainer()
                .Resolve<engine::SceneManager>()
                .Find("KingdomScene")
                ->Root()
                .Find("profile")
                ->GetInChildren<ArenaProfileVisuals>();
  }
  bool Shows(std::string_view target) const { return driver.Sees(target); }
};

TEST_F(ArenaProfileTest, EachTabShowsItsOwnListAndTheProfileAlwaysOpensOnTheFirst) {
  EXPECT_TRUE(Shows("profileList"));
  EXPECT_FALSE(Shows("eventsList"));
  Profile().SelectTabIndex(2);
  driver.Run(0.5);
  EXPECT_TRUE(Shows("\"No events completed\""));
  EXPECT_FALSE(Shows("profileList"));

  Profile().Close();
  driver.Run(1);
  MapScreensManager::NullableInstance()->ShowProfile();
  driver.Run(1);
  EXPECT_TRUE(Shows("profileList"));
  EXPECT_FALSE(Shows("eventsList"));
}

// The popup asks for a save as it opens, and the time since it counts on while the popup stays open.
TEST_F(ArenaProfileTest, TheLastSaveCountsOnWhileTheProfileIsOpen) {
  driver.Wait("\"Just now\"");
  driver.Run(5.2);
  EXPECT_TRUE(Shows("\"5 seconds ago\""));
  driver.Run(30);
  EXPECT_TRUE(Shows("\"35 seconds ago\""));
}

// A tap outside closes one layer at a time: the sign-in panel first, then the popup.
TEST_F(ArenaProfileTest, ATapOutsideClosesTheSignInPanelBeforeThePopup) {
  driver.Tap("\"Sign In\"");
  driver.Wait("\"Facebook\"");
  Profile().BackgroundTapped();
  driver.Gone("\"Facebook\"");
  EXPECT_TRUE(Shows("\"Army Power\""));
  Profile().BackgroundTapped();
  driver.Gone("\"Army Power\"");
}

// A name is the player's own words: its signs open no tag in the question that asks to take it, nor on the profile.
TEST_F(ArenaProfileTest, ANameWithTheSignsOfTagsIsAskedAboutAndShownAsTyped) {
  Profile().ChangePlayerName("B\u00f8b <i>Str\u00f6m</i> <color=red>&");
  driver.Wait("\"My lord, Change name to: \"B\u00f8b <i>Str\u00f6m</i> <color=red>&\"? Future changes*\"");
  driver.Tap("\"Confirm\"");
  driver.Wait("\"B\u00f8b <i>Str\u00f6m</i> <color=red>&\"");
}

}  // namespace
}  // namespace velmora
