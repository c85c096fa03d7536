#pragma once

#include <cstdint>

namespace velmora {

class IPlayerKingdomLevelManager;
class Player;

// The castle raised a level for its price in gold.
namespace CastleUpgrade {

// Pays `cost` in gold (nothing when it is free) and raises the castle a level. Nothing is paid or raised when the
// castle stands at its last level or the player cannot pay. Ends with whether the castle was raised.
bool PayAndUpgrade(Player& player, IPlayerKingdomLevelManager& kingdom, int32_t cost);

// What the gold's spending says to the analytics.
inline constexpr char SPENDING_REASON[] = "UpgradeCastle";

}  // namespace CastleUpgrade
}  // namespace velmora
