#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/arena/arena_league.h"
#include "game/battle/effects/battle_rule.h"

namespace velmora {

struct PlayerReward;
struct RewardTier;

namespace ArenaSelectionRules {

// How a panel shows a league by its status.
struct StatusLook {
  // Before the countdown; none hides the countdown.
  std::optional<std::string> countdownLabel;
  bool isGrey = false;
  bool isLoading = false;
  bool showsStanding = false;
};
StatusLook LookFor(ArenaLeagueStatus status);

// The seconds that a panel counts down: to the start of a cycle still to come, else to its end. On the way a cycle
// that has started opens for joining, and one that has ended is checked again.
int64_t CountdownSeconds(ArenaLeague& league);

// What the advisor says when a join is refused, by what the server said.
std::string JoinErrorAlertText(const std::string& error);
// A refusal that a new sign-in may cure.
bool AsksForSignIn(const std::string& error);

// Which rule stands in each of `cells` cells: by position when any active rule has one, else in list order. A rule
// that has no cell is logged and left out.
std::vector<std::optional<BattleRule>> PlaceRules(const std::vector<BattleRule>& rules, size_t cells);

// The prize a panel offers: a text and what its picture is.
struct PrizeLook {
  std::string text;
  // None shows no picture.
  Ref<PlayerReward> reward;
};
// The player's own prize while they play; else the first of the league's hero orbs, chests, orb sacks and summon
// currencies. None hides the frame.
std::optional<PrizeLook> PrizeFor(ArenaLeague& league);

}  // namespace ArenaSelectionRules
}  // namespace velmora
