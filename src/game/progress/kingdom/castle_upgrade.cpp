/*
 * Sells a castle level for gold: both refusals are tested before any gold is spent, and the castle
 * rises only after the payment.
 */
#include "game/progress/kingdom/castle_upgrade.h"

#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"

namespace velmora::CastleUpgrade {

bool PayAndUpgrade(Player& player, IPlayerKingdomLevelManager& kingdom, int32_t cost) {
  if (kingdom.IsMaxKingdomLevel() || player.Gold() < cost) return false;
  if (cost > 0) player.SpendGold(cost, SPENDING_REASON);
  kingdom.UpgradeCastle();
  return true;
}

}  // namespace velmora::CastleUpgrade
