/*
 * Holds the separate steps of an upgrade: payment, the request to the server with its refund, and
 * the rise in level. No step calls Pay, so the caller must have paid before LevelUp or
 * UpgradeOnline; a refusal gives `price` back without checking that it was taken.
 */
#include "game/progress/mines/mine_upgrade.h"

#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/backend/i_mines_backend.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/economy/gold_system.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/player.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/progress/mines/mine.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::MineUpgrade {

bool Pay(Player& payer, int32_t price, PurchaseCurrency currency, const std::string& source) {
  if (!GoldSystem::HasEnoughStandardCurrency(payer, price, currency)) return false;
  // Any currency other than diamonds is spent as gold.
  if (currency == PurchaseCurrency::Diamonds) {
    payer.SpendDiamonds(price, source);
  } else {
    payer.SpendGold(price, source);
  }
  return true;
}

void Refund(Player& payer, int32_t price, const std::string& reason) {
  VortisanLogger::LogError(reason);
  payer.AddGold(price);
}

// The Ref parameters are held by the coroutine while it waits; the backend is a plain reference
// and must outlive the task.
Task<bool> UpgradeOnline(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> payer,
                         int32_t price) {
  // Raised before the request goes out. It stays raised on success, because acceptance does not
  // yet bring the new level.
  mine->waitingForOnlineUpdates = true;
  if (co_await backend.UpgradeTile(*league, mine->Location())) co_return true;
  mine->waitingForOnlineUpdates = false;
  Refund(*payer, price, REFUSED_REASON);
  co_return false;
}

void LevelUp(Player& player, Mine& mine, IAnalyticsManager& analytics) {
  // The level rises before the report, so going from 6 to 7 is reported as 7.
  mine.SetLevel(mine.Level() + 1);
  analytics.ReportStructureUpgrade(KingdomStructureType::Mine, mine.Level());
  if (!mine.IsOnlineMine()) player.SideQuestManager().PlayerUpgradedMine();
}

void LevelUp(Player& player, Expedition& expedition, IAnalyticsManager& analytics) {
  expedition.SetAutoExploreLevel(expedition.AutoExploreLevel() + 1);
  player.SideQuestManager().PlayerUpgradedExpedition();
  analytics.ReportStructureUpgrade(KingdomStructureType::Expedition, expedition.AutoExploreLevel());
}

}  // namespace velmora::MineUpgrade
