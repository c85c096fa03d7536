#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "support/pictures.h"

namespace velmora {
namespace {

// The late player's own profile, opened from the kingdom's top bar, on the game's own server.
class ArenaProfileJourney : public testing::Test {
 protected:
  ArenaProfileJourney() : driver(LateGameDriverOptions()) {}

  void SetUp() override { Script(BACK_IN_THE_KINGDOM); }

  void Script(const std::string& lines) { PlayScript(driver, lines); }

  void OpenProfile() { Script("tap \"Profile\"\nwait \"Army Power\"\nrun 1\n"); }

  void EnterName(const std::string& name) {
    Script("tap rename\nwait \"Set online name\"\ntap inputBox/window/field\ntype \"" + name +
           "\"\ntap \"Confirm\"\nrun 1\n");
  }

  Player& Me() { return *Arena().LocalPlayer(); }
  ArenaManager& Arena() { return driver.GetContainer().Resolve<ArenaManager>(); }
  // What the server's record says, as the record's listener brought it back.
  std::string NameOnTheServer() { return Arena().LocalArenaPlayer()->name; }

  engine::Driver driver;
};

// A blank name used to pass the check and cost the diamonds of a change that never came; it is now refused before
// anything is asked. The first new name is free, the next one costs ten diamonds, and each reaches the server.
TEST_F(ArenaProfileJourney, ABlankNameIsRefusedTheFirstNewNameIsFreeAndTheNextCostsTenDiamonds) {
  EXPECT_EQ(NameOnTheServer(), Me().Name()) << "the new account's record took the player's own name";
  const int32_t diamonds = Me().Diamonds();
  OpenProfile();
  TakePicture(driver, "arena_profile");

  EnterName("   ");
  Script("wait \"Could not change name at this time\"\ntap \"Ok\"\ngone \"Could not change name at this time\"\n");
  EXPECT_EQ(Me().Data().nameChanges, 0);
  EXPECT_EQ(Me().Diamonds(), diamonds);

  EnterName("Lady Brannoc");
  Script("wait AcceptButton\nrun 1\n");
  TakePicture(driver, "arena_profile_name_change");
  Script("tap AcceptButton\nwait \"Lady Brannoc\"\nrun 1\n");
  EXPECT_EQ(Me().Data().nameChanges, 1);
  EXPECT_EQ(Me().Diamonds(), diamonds);
  EXPECT_EQ(NameOnTheServer(), "Lady Brannoc");

  EnterName("Sir Brannoc");
  Script("wait \"10\"\nrun 1\n");
  TakePicture(driver, "arena_profile_name_change_for_diamonds");
  Script("tap \"10\"\nwait \"Sir Brannoc\"\nrun 1\n");
  EXPECT_EQ(Me().Data().nameChanges, 2);
  EXPECT_EQ(Me().Diamonds(), diamonds - 10);
  EXPECT_EQ(NameOnTheServer(), "Sir Brannoc");
}

// The army's power opens the boards that run for ever, where the player stands, and each arena has a tab of its own.
TEST_F(ArenaProfileJourney, TheArmysPowerOpensTheLifetimeBoardsWithATabForEachArena) {
  OpenProfile();
  Script("tap powerBoard\nwait leaderboard/window/boardTitle\nrun 3\nwait \"" + Me().Name() + "\"\n");
  TakePicture(driver, "arena_lifetime_board");
  Script("tap \"Vale\"\nwait \"Golden Vale\"\nrun 2\ntap \"Springs\"\nwait \"Sanity Springs\"\n");
  Script("tap leaderboard/window/closeButton\ngone leaderboard/window/boardTitle\nwait \"Army Power\"\n");
}

// Signing in from the profile links the account, which the profile then shows as linked and managed. Before, the
// game's progress already goes to the server, but only this device can sign in to it: the profile asks for a sign-in,
// where it said that the progress was kept on this device only.
TEST_F(ArenaProfileJourney, SigningInFromTheProfileLinksTheAccount) {
  OpenProfile();
  EXPECT_TRUE(driver.Sees("\"Sign in to keep your progress safe\""));
  Script("tap \"Sign In\"\nwait \"Facebook\"\nrun 1\n");
  TakePicture(driver, "arena_profile_sign_in");
  Script("tap \"Facebook\"\nwait \"Manage\"\nrun 1\n");
  EXPECT_FALSE(driver.Sees("\"Sign in to keep your progress safe\""));
}

// The player summons a hero during the Summoning Festival and joins the Golden Vale; a week later the round and the
// week's events are over, and the profile lists them, the latest first, each opening its final board.
TEST_F(ArenaProfileJourney, FinishedTournamentsAndEventsAreListedAndOpenTheirFinalBoards) {
  Script(FREE_HERO_SUMMON);
  Script(R"(run 1
tap 375 1250
wait "Tavern"
run 1
tap summonsList/window/closeButton
gone "Tavern"
run 1
tap playModesButton
wait "Play Modes"
tap tournaments/button
wait "Tap To Join, Ends In: "
tap goldenVale/button
wait "The Golden Vale"
wait "Brannoc the Bold" 30
run 2
tap "Kingdom"
wait KingdomScene/kingdomCanvas 20
run 2
skip 7d
run 5
)");
  OpenProfile();
  Script("tap tournamentsToggle\nwait \"Golden Vale\"\nrun 1\n");
  TakePicture(driver, "arena_profile_tournaments");
  Script("tap \"Golden Vale\"\nwait leaderboard/window/boardTitle\nwait \"Brannoc the Bold\"\nrun 2\n");
  TakePicture(driver, "arena_historic_board");
  EXPECT_FALSE(driver.Sees("leaderboard/window/boards")) << "a league's board has no tabs of lifetime boards";
  Script(R"(tap leaderboard/window/closeButton
gone leaderboard/window/boardTitle
tap eventsToggle
wait "Summoning Festival"
run 1
)");
  TakePicture(driver, "arena_profile_events");
  Script("tap \"Summoning Festival\"\nwait leaderboard/window/boardTitle\nrun 3\nwait \"" + Me().Name() + "\"\n");
}

}  // namespace
}  // namespace velmora
