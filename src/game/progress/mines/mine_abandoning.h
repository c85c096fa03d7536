#pragma once

#include <cstdint>

#include "core/async/task.h"
#include "core/ownership/ref.h"

namespace velmora {

class ArenaLeague;
class IAnalyticsManager;
class IMinesBackend;
class Mine;
class Player;

// A place on a tournament's map given up by the player who holds it.
namespace MineAbandoning {

// Gives up `mine` in `league` once the player has paid its `energyCost` (`MineEnergy::Spend`): its guards go back to
// the reserves at once, and the server is told, with the energy as it now stands. A refusal gives the energy back,
// since nothing was given up for it. Ends with whether the server took it.
Task<bool> Abandon(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> player,
                   int32_t energyCost);

// A tournament place shown as contested with no report of its match to settle it: the warning is logged, analytics
// hear of it and the player leaves the place, its guards back in the reserves. The server is not asked.
void LeaveContested(Player& player, IAnalyticsManager& analytics, const Mine& mine);

// What a contested place without a report leaves in the log and in analytics.
inline constexpr char CONTESTED_WARNING[] = "An online mine was contested, but had no messages.";
inline constexpr char CONTESTED_EVENT[] = "OnlineContestedNoMessages";

// What the energy's change says to the server.
inline constexpr char ENERGY_DESCRIPTION[] = "Abandon mine";

}  // namespace MineAbandoning
}  // namespace velmora
