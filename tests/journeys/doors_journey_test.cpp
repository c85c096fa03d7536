#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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
    // The lighthouse stands clear of the bubbles, where the land opens.
    {"archipelago", "tap expedition_archipelago/button", "\"Archipelago Lv. * Expedition\""},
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

// From the late player's kingdom to the episode map, and its doors: each bubble and button of the map's frame, the
// top bar's, a stage's popup, the expedition's camp on the map and the way to the episode before, and back.
constexpr char TO_THE_EPISODE_MAP[] = R"(tap playModesButton
wait "Episode 4"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
run 2
)";

constexpr Door LATE_EPISODE_MAP[] = {
    {"recruit", "tap homeHud/Column/recruitBubble", "summonsList/window"},
    {"treasury", "tap homeHud/Column/treasuryButton", "treasury/window"},
    {"chat", "tap homeHud/Column/chatBubble", "chat/window"},
    {"inbox", "tap homeHud/Column/inboxBubble", "inbox/window"},
    {"events", "tap homeHud/Column/liveEventsBubble", "LiveEventsScene/LiveEventsScreen"},
    {"army", "tap armyButton", "PartyMgmtScene/partyMgmt"},
    {"shop", "tap shopButton", "shop/window"},
    {"guild", "tap guildButton", "GuildsScene/guilds"},
    {"quests", "tap questsButton", "questsLog/window"},
    {"settings", "tap settingsButton", "settingsPopup/window"},
    {"profile", "tap topPanel/profile", "profile/window"},
    {"energy", "tap WorldEnergy/pill", "energyPopup/window"},
    {"gold", "tap Gold/pill", "shop/window"},
    {"diamonds", "tap Diamond/pill", "shop/window"},
    {"world map", "tap worldMapButton", "StoryMapScene/storyMap"},
    {"difficulty", "tap SagaDifficultyPickerView/buttonContainer/pickerButton", "\"Nightmare\"",
     "tap \"Brutal*\"\ngone \"Nightmare\""},
    {"stage", "tap @4-1", "stageInfoPopup/window"},
    {"expedition camp", "tap unlockables/0,0:11/button", "\"Archipelago Lv. * Expedition\""},
    {"episode before", "tap prevEpisode", "\"To Episode 4\"", "tap \"To Episode 4\"\ngone \"To Episode 4\""},
};

// The guilds of a player without one: the list to join and its search, the form to found one and its banner.
constexpr char TO_THE_GUILDS[] = R"(tap guildButton
wait GuildsScene/guilds
run 1
)";

constexpr Door LATE_GUILDS[] = {
    {"join", "tap joinToggle", "\"Search by name\"", "tap createToggle\nrun 0.5"},
    {"search", "tap joinToggle\nrun 0.5\ntap join/Row/searchButton", "\"No guilds found.\"",
     "tap createToggle\nrun 0.5"},
    {"banner", "tap form/Row/bannerButton", "bannerChooser/window"},
};

// The army screen's tabs, lists and the doors of a hero's card, opened from the episode map's army button.
constexpr char TO_THE_ARMY[] = R"(tap armyButton
wait PartyMgmtScene/partyMgmt
run 1
)";

constexpr Door LATE_ARMY[] = {
    {"mines tab", "tap tabMines", "\"Gold Mine Lv. *\"", "tap tabMain\nrun 0.5"},
    {"expeditions tab", "tap tabExpedition", "\"Haunted Woods Lv. * Expedition\"", "tap tabMain\nrun 0.5"},
    {"training tab", "tap tabTraining", "\"Training Grounds Lv. *\"", "tap tabMain\nrun 0.5"},
    {"arena tab", "tap tabArena", "\"Arena Defense Team\"", "tap tabMain\nrun 0.5"},
    {"reserves tab", "tap tabReserves", "\"Page 1\"", "tap tabMain\nrun 0.5"},
    {"inventory", "tap inventory/Row/stateToggle", "\"Book Of Heroes\"", "tap inventory/Row/stateToggle\nrun 0.5"},
    {"more heroes", "tap AllHeroesRow/more/heroInfoButton", "summonsList/window"},
    {"hero card", "tap AllHeroesRow/c0/heroInfoButton", "CharacterCardScene/characterCard"},
};

constexpr char TO_A_HEROS_CARD[] = R"(tap AllHeroesRow/c0/heroInfoButton
wait CharacterCardScene/characterCard
run 1
)";

constexpr Door LATE_HEROS_CARD[] = {
    {"description", "tap characterCard/window/Row/Node/infoButton", "characterDescription/window"},
    {"sacrifice lock", "tap sacrificeLock/lockButton", "\"My lord, unlock *\"", "tap \"BACK\"\ngone \"BACK\""},
    {"rename", "tap renameButton", "\"Set hero name:\"", "tap \"Cancel\"\ngone \"Set hero name:\""},
    {"hero points", "tap characterCard/window/Row/Column/pointsButton", "Persistent/alert",
     "back\ngone Persistent/alert"},
    {"orbs", "tap getMoreOrbsButton", "getMore/window"},
};

std::string Lines(const Door& door) {
  std::string lines = std::string(door.open) + "\nwait " + door.reached + "\nrun 1\n";
  lines += door.back ? std::string(door.back) : std::string("back\ngone ") + door.reached;
  return lines + "\nrun 1\n";
}

// Each door leads to its screen, and the player comes back through it to where it stands, for the next.
void TryEachDoor(engine::Driver& driver, std::span<const Door> doors, const char* home) {
  for (const Door& door : doors) {
    SCOPED_TRACE(door.name);
    PlayScript(driver, Lines(door));
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(driver.Sees(home)) << driver.Look();
  }
}

// The game's own shape and the taller one of many phones.
class DoorsAtEachSize : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  engine::DriverOptions Options() const {
    engine::DriverOptions options = LateGameDriverOptions();
    options.width = GetParam().first;
    options.height = GetParam().second;
    return options;
  }
};

TEST_P(DoorsAtEachSize, EveryDoorOfTheLatePlayersKingdomLeadsToItsScreen) {
  engine::Driver driver(Options());
  PlayScript(driver, BACK_IN_THE_KINGDOM);
  TryEachDoor(driver, LATE_KINGDOM, "KingdomScene/kingdomCanvas/hud/playModesButton");
}

TEST_P(DoorsAtEachSize, EveryDoorOfTheEpisodeMapTheGuildsTheArmyAndAHerosCardLeadsToItsScreen) {
  engine::Driver driver(Options());
  PlayScript(driver, std::string(BACK_IN_THE_KINGDOM) + TO_THE_EPISODE_MAP);
  TryEachDoor(driver, LATE_EPISODE_MAP, "HomeScene/homeCanvas/hud/homeHud/HomeActionButtons");
  if (HasFatalFailure()) return;
  PlayScript(driver, TO_THE_GUILDS);
  TryEachDoor(driver, LATE_GUILDS, "GuildsScene/guilds/window/tabBar");
  if (HasFatalFailure()) return;
  PlayScript(driver, "back\ngone GuildsScene/guilds\nrun 1\n");
  PlayScript(driver, TO_THE_ARMY);
  TryEachDoor(driver, LATE_ARMY, "PartyMgmtScene/partyMgmt/window/Column/doneButton");
  if (HasFatalFailure()) return;
  PlayScript(driver, TO_A_HEROS_CARD);
  TryEachDoor(driver, LATE_HEROS_CARD, "characterCard/window/progressionButtons");
}

// A plaque or a bubble of one of the kingdom's buildings, where the player sees it at the kingdom's first zoom.
struct Sign {
  std::string building;
  std::string line;
  int left, top, right, bottom;
  bool covered;
};

std::vector<Sign> SignsOfTheKingdom(const std::string& look) {
  static const std::regex SIGN(
      R"(kingdomScroll/content/land/(\w+)/(titleContainer/title|collectButton) \[(-?\d+),(-?\d+) (\d+)x(\d+)\]( covered)?)");
  std::vector<Sign> signs;
  std::istringstream lines(look);
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (!std::regex_search(line, found, SIGN)) continue;
    const int left = std::stoi(found[3]), top = std::stoi(found[4]);
    signs.push_back(
        {found[1], line, left, top, left + std::stoi(found[5]), top + std::stoi(found[6]), found[7].matched});
  }
  return signs;
}

// Where much is still closed, every building's plaque (what opens it) and bubble is read whole: none stands under
// another building or over another's plaque or bubble.
TEST_P(DoorsAtEachSize, EveryPlaqueAndBubbleOfAnEarlyKingdomStandsClear) {
  engine::DriverOptions options = FromSaveRecord(ReadSavedGame("castle_ready.json"));
  options.width = GetParam().first;
  options.height = GetParam().second;
  engine::Driver driver(options);
  PlayScript(driver, BACK_IN_THE_KINGDOM);
  const std::vector<Sign> signs = SignsOfTheKingdom(driver.Look());
  ASSERT_GE(signs.size(), 15u) << driver.Look();
  for (const Sign& sign : signs) {
    EXPECT_FALSE(sign.covered) << sign.line;
    for (const Sign& other : signs) {
      if (&other <= &sign || other.building == sign.building) continue;
      const bool overlap =
          sign.left < other.right && other.left < sign.right && sign.top < other.bottom && other.top < sign.bottom;
      EXPECT_FALSE(overlap) << sign.line << "\n" << other.line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DoorsAtEachSize, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}),
                         [](const auto& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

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
