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

// The title's "Continue" into the kingdom, and the day's greetings that meet a player coming back, each met as it
// shows, so that it fits every save: the season's and the running event's announcements closed, the day's gift
// collected, as far as the save has them due, and the offer that the session puts before the player closed.
inline constexpr char BACK_IN_THE_KINGDOM[] = "include back_in_the_kingdom.drive\n";

// The same up to the session's offer, which is left standing.
inline constexpr char BACK_IN_THE_KINGDOM_TO_THE_OFFER[] = R"(tap "Continue"
wait KingdomScene/kingdomCanvas 20
include greetings_before_the_offer.drive
)";

// The offer that each session puts before the player, closed: after the greetings and after every restart.
inline constexpr char SESSION_OFFER_CLOSED[] = "include offer_of_the_session.drive\n";

// The day's gift in the kingdom, collected with its presentation.
inline constexpr char DAILY_GIFT_COLLECTED[] = "include daily_gift_collected.drive\n";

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
wait "Arena Defense Team"
run 1
tap "Ulf"
run 0.5
tap "Mope"
run 0.5
tap "DONE"
gone "DONE"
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
