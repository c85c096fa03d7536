/*
 * Sells one step of the army cap, with the balance check ahead of every side effect.
 */
#include "game/player/army/army_cap_purchase.h"

#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::ArmyCapPurchase {

bool Purchase(Player& player, IArmyCapSizeManager& armyCap, IAnalyticsManager& analytics, bool withDiamonds,
              int32_t price) {
  // Never a cap raised for less than its price.
  if (withDiamonds ? player.Diamonds() < price : player.Gold() < price) return false;
  // Reported before the upgrade, since afterwards both caps would read one step higher: a rise
  // from 50 to 60 would no longer show its starting 50.
  analytics.ReportArmyCapIncrease(armyCap.CurrentArmyCap(), armyCap.NextUpgradeArmyCap(), withDiamonds, price);
  if (withDiamonds) {
    player.SpendDiamonds(price, SPENDING_REASON);
  } else {
    player.SpendGold(price, SPENDING_REASON);
  }
  armyCap.UpgradeCap();
  return true;
}

}  // namespace velmora::ArmyCapPurchase
