#include <gtest/gtest.h>

#include <string>

#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"

namespace velmora {
namespace {

// A door of the kingdom: the lines that open it, what shows that it led to its screen, and the lines that come back
// to the kingdom (by default the back key, until that screen is gone).
struct Door {
  const char* name;
  const char* open;
  const char* reached;
  const char* back = nullptr;
};

// Every building, button, bubble and play mode of the late player's kingdom, where everything is open.
constexpr Door LATE_KINGDOM[] = {
    {"castle", "tap castle/button", "castleScreen/window"},
    {"castle's missions", "tap castle/progressBar", "castleScreen/window"},
    {"treasury", "tap treasury_building/button", "treasury/window"},
    {"forge", "tap forge/button", "forgePopup/window"},
    {"altar", "tap altar/button", "AltarsScene/altars"},
    {"training grounds", "tap training_grounds/button", "\"Training Grounds Lv. *\""},
    {"arena", "tap arena/button", "DedOvoScene/dedOvo"},
    {"pillars", "tap pillars/button", "PillarsOfPowerScene/pillarsOfPower"},
    {"diamond mine", "tap diamond_mine/button", "DailyDiamondsScene/dailyDiamonds"},
    {"forest mine", "tap mine_forest/button", "\"Gold Mine Lv. *\""},
    {"midland mine", "tap mine_midland/button", "\"Gold Mine Lv. *\""},
    {"desert mine", "tap mine_desert/button", "\"Gold Mine Lv. *\""},
    {"tainted mine", "tap mine_tainted/button", "\"Gold Mine Lv. *\""},
    {"haunted woods", "tap expedition_haunted_woods/button", "\"Haunted Woods Lv. * Expedition\""},
    {"pirates' cove", "tap expedition_pirates_cove/button", "\"Pirates' Cove Lv. * Expedition\""},
    {"deadlands", "tap expedition_deadlands/button", "\"Deadlands Lv. * Expedition\""},
    {"goblin watch", "tap expedition_goblin_watch/button", "\"Goblin Watch Lv. * Expedition\""},
    // The lighthouse stands under the bubbles until the land is moved.
    {"archipelago", "drag kingdomScroll -250 0\nrun 1\ntap expedition_archipelago/button",
     "\"Archipelago Lv. * Expedition\"", "back\ngone PartyMgmtScene/partyMgmt\ndrag kingdomScroll 250 0\nrun 1"},
    {"events", "tap liveEventsBubble", "LiveEventsScene/LiveEventsScreen"},
    {"recruit", "tap recruitBubble", "summonsList/window"},
    {"starter offer", "tap offerBubbles/starter", "\"Starter Pack\""},
    {"featured offer", "tap offerBubbles/featured", "\"Seven Days of Riches\""},
    {"progression offer", "tap offerBubbles/progression", "\"Growth Pack *\""},
    {"season", "tap seasonBubble", "SeasonOverviewScreen/window"},
    {"brews", "tap brewsButton", "SeasonalBrewPacksScene/seasonalBrewPacks"},
    {"quests", "tap questsBubble", "questsLog/window"},
    {"energy", "tap WorldEnergy/pill", "energyPopup/window"},
    {"gold", "tap Gold/pill", "shop/window"},
    {"diamonds", "tap Diamond/pill", "shop/window"},
    {"profile", "tap topPanel/profile", "profile/window"},
    {"play modes", "tap playModesButton", "playModes/window"},
    // A mode that opens closes the list.
    {"story", "tap playModesButton\nwait \"Episode 4\"\ntap story/page/actionButton/details/GreenButton",
     "HomeScene/homeCanvas", "tap kingdomButton\nwait KingdomScene/kingdomCanvas 20\nrun 1"},
    {"campaigns", "tap playModesButton\nwait \"Campaigns\"\ntap campaigns/button", "CampaignsScene/campaigns"},
    {"arena mode", "tap playModesButton\nwait \"Arena\"\ntap arena/button", "DedOvoScene/dedOvo"},
    {"tournaments", "tap playModesButton\nwait \"Tournaments\"\ntap tournaments/button", "arenaSelection/window"},
    {"challenges", "tap playModesButton\nwait \"Challenges\"\ntap challenges/button", "challenges/window"},
    {"guild story",
     "tap playModesButton\nwait \"Play Modes\"\ndrag playModes/window/scroll 0 -700\nrun 1\n"
     "tap guildStory/button",
     "GuildsScene/guilds"},
    // The late player has no guild yet, and is told how to have one.
    {"guild campaigns",
     "tap playModesButton\nwait \"Play Modes\"\ndrag playModes/window/scroll 0 -700\nrun 1\n"
     "tap guildCampaigns/button",
     "\"You are not in a guild. Please join or create one.\"",
     "tap \"OK\"\ngone \"You are not in a guild. Please join or create one.\"\nback\ngone playModes/window"},
    {"king's trials",
     "tap playModesButton\nwait \"Play Modes\"\ndrag playModes/window/scroll 0 -700\nrun 1\n"
     "tap trials/button",
     "RavezezoScene/ravezezoScreen"},
};

std::string Lines(const Door& door) {
  std::string lines = std::string(door.open) + "\nwait " + door.reached + "\nrun 1\n";
  lines += door.back ? std::string(door.back) : std::string("back\ngone ") + door.reached;
  return lines + "\nrun 1\n";
}

// Each door of the kingdom leads to its screen, and the player comes back through it to the kingdom for the next.
TEST(DoorsJourney, EveryDoorOfTheLatePlayersKingdomLeadsToItsScreen) {
  engine::Driver driver(LateGameDriverOptions());
  PlayScript(driver, LATE_GAME_OPENING);
  for (const Door& door : LATE_KINGDOM) {
    SCOPED_TRACE(door.name);
    PlayScript(driver, Lines(door));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(driver.Sees("KingdomScene/kingdomCanvas/hud/playModesButton")) << driver.Look();
  }
}

// Where much is still closed, a building says what opens it, and the guilds' door which episode does.
TEST(DoorsJourney, AClosedDoorSaysWhatOpensIt) {
  engine::Driver driver(FromSaveRecord(ReadSavedGame("castle_ready.json")));
  PlayScript(driver, R"(tap "Continue"
wait KingdomScene/kingdomCanvas 20
include kingdom_greetings.drive
tap forge/button
wait "Forge COMPLETE STAGE 1-6 TO UNLOCK"
tap arena/button
wait "* TO UNLOCK"
tap playModesButton
wait HomeScene/homeCanvas 20
tap guildButton
wait guildGuard/window
wait "Complete episode 1 to unlock"
tap guildGuard/window/GreenButton
gone guildGuard/window
)");
}

}  // namespace
}  // namespace velmora
