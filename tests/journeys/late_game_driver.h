#pragma once

#include <functional>
#include <string>

#include "app/game_setup.h"
#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"

namespace velmora {

// The late player's game, an hour after its save was written, as a journey that plays it by taps starts it. A
// journey that needs more of the game than it ships with, a scripted backend say, installs it after the application.
inline engine::DriverOptions LateGameDriverOptions(std::function<void(Container&)> alsoInstall = {}) {
  engine::DriverOptions options = FromSaveRecord(ReadSavedGame("late_game.json"));
  if (alsoInstall) {
    options.install = [alsoInstall = std::move(alsoInstall)](Container& container) {
      InstallApplication(container);
      alsoInstall(container);
    };
  }
  return options;
}

// Once the day's greetings are done, each session puts its offer before the player, who closes it: after the opening
// below and after every restart.
inline constexpr char SESSION_OFFER_CLOSED[] = R"(wait offerScreen/window/closeButton
tap offerScreen/window/closeButton
gone offerScreen/window/closeButton
run 1
)";

// The day's gift in the kingdom, collected with its presentation.
inline constexpr char DAILY_GIFT_COLLECTED[] = R"(wait "Daily Gift"
run 1
tap "Collect"
wait "Tap to collect"
run 1
tap "Tap to collect"
gone "Tap to collect"
run 2
)";

// The title's "Continue" into the kingdom, and the announcements of the season under way and of the running event
// that meet a player coming back, each closed.
inline const std::string BACK_IN_THE_KINGDOM = R"(tap "Continue"
wait KingdomScene/kingdomCanvas 20
wait seasonAnnouncement/closeButton
tap seasonAnnouncement/closeButton
gone seasonAnnouncement/closeButton
wait eventAnnouncement/closeButton
tap eventAnnouncement/closeButton
gone eventAnnouncement/closeButton
)";

// What the late player meets on coming back, played as a player does before going anywhere: the title's "Continue",
// the kingdom, the season under way announced once and closed, the day's gift collected with its presentation, and the
// offer that the session puts before the player closed.
inline const std::string LATE_GAME_OPENING = BACK_IN_THE_KINGDOM + DAILY_GIFT_COLLECTED + SESSION_OFFER_CLOSED;

// The day's free hero summon, from the kingdom's recruit bubble to the revealed hero collected.
inline constexpr char FREE_HERO_SUMMON[] = R"(tap recruitBubble
wait "Tavern"
run 1
tap "Hero Summon"
wait "FREE!"
run 1.5
tap "FREE!"
wait summonReveal/Column/collectButton 5
tap summonReveal/Column/collectButton
gone summonReveal/Column/collectButton
)";

// The King's Trials opened from the play modes, down their list.
inline constexpr char TRIALS_OPENED[] = R"(tap playModesButton
wait "Play Modes"
drag scroll 0 -600
run 1
tap trials/button
wait "King's Trials"
)";

// The attack-and-defence arena opened from the play modes, its cycle's countdown shown.
inline constexpr char ARENA_OPENED[] = R"(tap playModesButton
wait "Play Modes"
run 1
tap "Arena"
wait "Ends in: *"
run 2
)";

// The arena's defence set from its tab to Ulf and Mope, two of the late player's heroes.
inline constexpr char ARENA_DEFENCE_SET[] = R"(tap "Defense"
run 1
tap "Edit Defense"
wait "Arena Defense"
run 1
tap "Ulf"
run 0.5
tap "Mope"
run 0.5
tap "Done"
gone "Done"
wait "Team Power: 126"
)";

// One page of a reward's presentation tapped on, as a player does: its "Tap to collect", else its skip.
inline void TapThePresentationOn(engine::Driver& driver) {
  if (driver.Sees("\"Tap to collect\"")) {
    driver.Tap("\"Tap to collect\"");
  } else if (driver.Sees("VictoryAnimationManager/content/tapToSkip")) {
    driver.Tap("VictoryAnimationManager/content/tapToSkip");
  }
}

// A reward's presentation tapped through to its end.
inline void CollectPresentation(engine::Driver& driver) {
  for (int i = 0; i < 40 && driver.Sees("VictoryAnimationManager/content"); ++i) {
    TapThePresentationOn(driver);
    driver.Run(0.5);
  }
}

// What a stage's end presents, tapped through page by page, its rewards collected, until the campaign's map shows
// again; whether it does.
inline bool CollectUntilTheCampaignsMap(engine::Driver& driver) {
  for (int tap = 0; tap < 30 && !driver.Sees("mapContent"); ++tap) {
    TapThePresentationOn(driver);
    driver.Run(1);
  }
  return driver.Sees("mapContent");
}

}  // namespace velmora
