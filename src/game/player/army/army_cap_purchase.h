#pragma once

#include <cstdint>

namespace velmora {

class IAnalyticsManager;
class IArmyCapSizeManager;
class Player;

// The army's cap raised a step for its price in gold or diamonds.
namespace ArmyCapPurchase {

// Reports the cap before and after to `analytics`, pays `price` in diamonds or gold and raises the cap a step.
// Nothing is reported, paid or raised when the player cannot pay. Ends with whether the cap was raised.
bool Purchase(Player& player, IArmyCapSizeManager& armyCap, IAnalyticsManager& analytics, bool withDiamonds,
              int32_t price);

// What the spending says to the analytics.
inline constexpr char SPENDING_REASON[] = "ExpandArmySizeCap";

}  // namespace ArmyCapPurchase
}  // namespace velmora
