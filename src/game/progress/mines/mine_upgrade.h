#pragma once

#include <cstdint>
#include <string>

#include "core/async/task.h"
#include "core/ownership/ref.h"

namespace velmora {

class ArenaLeague;
class Expedition;
class IAnalyticsManager;
class IMinesBackend;
class Mine;
class Player;
enum class PurchaseCurrency : int32_t;

// A building's upgrade as the upgrade dialog sells it: paid first, then given by the game itself or, for a place on
// a tournament's map, asked of the server, which gives the price back when it refuses.
namespace MineUpgrade {

// Takes `price` in `currency` under `source` when the player has it; false, taking nothing, when they do not.
bool Pay(Player& payer, int32_t price, PurchaseCurrency currency, const std::string& source);

// Gives back the gold of an upgrade that did not happen, logging why.
void Refund(Player& payer, int32_t price, const std::string& reason);

// Asks the server for the paid upgrade of a tournament's place, which waits for the server's update of its tile
// meanwhile: that update brings the new level and ends the wait. A refusal ends the wait and gives the player back
// `price` in gold, the currency such a place is paid in. Ends with whether the server took it.
Task<bool> UpgradeOnline(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> payer,
                         int32_t price);

// The reason that a refused online upgrade gives for its refund.
inline constexpr char REFUSED_REASON[] = "Try again later";

// A mine of the player's own map upgraded: one level up, reported to analytics, and counted by the side quests
// unless it lies on a tournament's map.
void LevelUp(Player& player, Mine& mine, IAnalyticsManager& analytics);

// An expedition's camp upgraded: its exploring one level up, counted by the side quests and reported to analytics.
void LevelUp(Player& player, Expedition& expedition, IAnalyticsManager& analytics);

}  // namespace MineUpgrade
}  // namespace velmora
