/*
 * Adds a hero straight to the local player while the tavern's window is up, then checks on the
 * screen and in the map screens' manager that the joining shows and ends at a tap.
 */
#include <gmock/gmock.h>

#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "journeys/battle_journey.h"
#include "journeys/late_game_driver.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"

namespace velmora {
namespace {

constexpr int32_t UNIT_NINE = 114;

class HeroJoinedJourney : public BattleJourney {
 protected:
  HeroJoinedJourney() : BattleJourney(LateGameDriverOptions()) {}
  Player& Me() { return *driver.GetContainer().Resolve<ILocalPlayerProvider>().LocalPlayer(); }
};

// A hero who joins while the tavern is open is shown joining, and a tap on the shade sends it on.
TEST_F(HeroJoinedJourney, AHeroWhoJoinsWhileTheTavernIsOpenIsShownJoining) {
  Script(BACK_IN_THE_KINGDOM);
  Script(
      "tap recruitBubble\nwait \"Hero Summon\"\nrun 1\ntap \"Hero Summon\"\nwait tavern/window/closeButton\nrun 1\n");
  EXPECT_FALSE(driver.Sees("\"A hero joins you!\""));
  // Were the hero already in the army, the joining below would not be a new one, so the test stops
  // here.
  ASSERT_FALSE(Me().HasCharacterInArmy(UNIT_NINE));
  Me().AddCharacterToPlayer(MakeRef<Character>(UNIT_NINE, 1), -1, false, true);
  Script("wait \"A hero joins you!\"\nwait \"Unit Nine\"\nrun 1\n");
  TakePicture(driver, "hero_joined_in_the_tavern");
  // The tavern's close button is awaited again because the tap must send away the joining alone
  // and leave the tavern open.
  Script("tap shade\ngone \"A hero joins you!\" 1\nwait tavern/window/closeButton\n");
  EXPECT_FALSE(MapScreensManager::Instance()->IsShowingJoinedAnimation());
}

}  // namespace
}  // namespace velmora
