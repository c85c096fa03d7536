/*
 * Decides which battles cost energy, takes the price and reports it to analytics. OpenOnServer
 * asks the backend first and calls Spend only when a seed comes back, so a refused battle leaves
 * the energy untouched.
 */
#include "game/battle/flow/battle_energy.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/arena/arena_league.h"
#include "game/backend/i_mines_backend.h"
#include "game/battle/battle_info.h"
#include "game/battle/battle_type.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/energy/energy_usage_log.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::BattleEnergy {

bool IsOnlyViewed(const BattleInfo& battle) {
  return battle.battleType == BattleType::SummaryBattle || battle.battleType == BattleType::ReplayBattle;
}

void Spend(const BattleInfo& battle, const Price& price, IPlayerEnergyManager& energy, IAnalyticsManager& analytics) {
  if (IsOnlyViewed(battle)) return;
  // A price of zero or less still goes through UseEnergy; only the report is skipped.
  energy.UseEnergy(price.amount);
  if (price.amount <= 0) return;
  const auto type = static_cast<int32_t>(battle.battleType);
  std::string source;
  // Values from 0 up to DedOvo share one source, so where a new type is placed in the enum decides
  // whether it lands here or reaches the throw.
  if (type >= 0 && type <= static_cast<int32_t>(BattleType::DedOvo))
    source = "BattleStarted";
  else if (battle.battleType == BattleType::Ravezezo)
    source = "KingsTrial";
  else if (battle.battleType == BattleType::ChestBattle)
    source = "ChestBattle";
  else
    throw std::out_of_range("battleType");
  analytics.ReportBattleEnergySpent(battle, price.type, price.amount, energy.EnergyRemaining(), source);
}

Task<bool> OpenOnServer(Price price, IMinesBackend& backend, Ref<ArenaLeague> league, Ref<BattleInfo> battle,
                        IPlayerEnergyManager& energy, IAnalyticsManager& analytics) {
  const OverworldLocation location = battle->EnemyOverworldLocation();
  // Nothing is paid yet, so the balance is worked out ahead: with 10 left and a price of 3, the
  // log carries 7 and a change of -3.
  const EnergyUsageLog log = EnergyUsageLog::CreateFromCurrentAndChange(
      price.type, energy.EnergyRemaining() - price.amount, -price.amount, "Starting battle");
  const std::optional<int64_t> seed = co_await backend.StartTileBattle(*league, location, log);
  if (!seed) co_return false;
  Spend(*battle, price, energy, analytics);
  battle->RollServerDice(*seed);
  co_return true;
}

}  // namespace velmora::BattleEnergy
