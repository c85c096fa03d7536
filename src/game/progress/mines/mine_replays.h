#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class Player;
struct ArenaMessage;

// The replays of the matches fought over the player's mines while the player was away, as their reports in the inbox
// offer them. A report is claimed once it has nothing more to show.
namespace MineReplays {

// What a report's replay comes to once its match has been fetched.
enum class Showing { Nothing, NotInThisVersion, Replay };

// Settles a report before its replay: one whose match did not come or had no defenders is claimed with nothing to
// show; one whose attackers this version of the game cannot draw is claimed, and the player is to be asked to update;
// any other is left to be replayed.
Showing Settle(Player& player, const ArenaMessage& message);

// The player skipped a replay: its report is claimed.
void Skip(Player& player, const ArenaMessage& message);

}  // namespace MineReplays
}  // namespace velmora
