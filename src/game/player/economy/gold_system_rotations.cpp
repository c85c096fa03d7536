/*
 * Restocks the forge and the treasury and tells whether today is a special day. Both rotations
 * leave remaining stock alone unless forced, then let the special day choose the number of items
 * and the title. The treasury also moves to another faction and announces its refresh with a
 * signal.
 */
#include "core/di/project_services_locator.h"
#include "core/signals/signal_bus.h"
#include "core/text/string_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/shop/forge/forge_configuration.h"
#include "game/shop/treasury/treasury_configuration.h"
#include "game/shop/treasury/treasury_refresh_tick_signal.h"

namespace velmora::GoldSystem {

// The remote setting must hold seven titles separated by commas, picked by the number of the
// weekday. An empty title marks an ordinary day, and any other count of titles gives the default
// result.
SpecialDay IsTodaySpecialDay() {
  constexpr size_t DAYS_IN_WEEK = 7;
  const auto titles = Split(ProjectServicesLocator::Locate<IRemoteConfigManager>().SystemValues().SpecialDays(), ',');
  if (titles.size() != DAYS_IN_WEEK) return {};
  const std::string& title = titles.at(static_cast<size_t>(TimeProvider().Now().GetDayOfWeek()));
  return {!title.empty(), title};
}

bool RotateForgeDataIfNeeded(Player& localPlayer, bool force) {
  PlayerForgeData& forge = *localPlayer.Data().forgeData;
  // The false tells the caller that nothing was rotated.
  if (!force && forge.ItemCount() > 0) return false;
  const auto [isSpecial, title] = IsTodaySpecialDay();
  forge.ResetNextUpdateTime(isSpecial ? ForgeConfiguration::SPECIAL_ITEMS() : ForgeConfiguration::REGULAR_ITEMS(),
                            isSpecial, title, false);
  return true;
}

bool RotateTreasuryDataIfNeeded(Player& localPlayer, bool force, bool ignoreFirst) {
  PlayerTreasuryData& treasury = *localPlayer.Data().treasuryData;
  if (!force && treasury.ItemCount() > 0) return false;
  const auto [isSpecial, title] = IsTodaySpecialDay();
  // The current faction is read before the setter replaces it, since it is the one to avoid.
  treasury.SetActiveFaction(GetRandomTreasuryFactionForPlayer(localPlayer, isSpecial, treasury.ActiveFaction()));
  treasury.ResetNextUpdateTime(
      isSpecial ? TreasuryConfiguration::SPECIAL_ITEMS() : TreasuryConfiguration::REGULAR_ITEMS(), isSpecial, title,
      ignoreFirst);
  // Fired last, so listeners find the new faction and items in place. Without a signal bus the
  // rotation still completes.
  if (auto* signalBus = ProjectServicesLocator::TryLocate<IProjectContextSignalBus>()) {
    signalBus->Fire<TreasuryRefreshTickSignal>();
  }
  return true;
}

ChestFaction GetRandomTreasuryFactionForPlayer(const Player& player, bool isSpecialDay, ChestFaction factionToAvoid) {
  using namespace TreasuryConfiguration;
  std::vector<int32_t> weights;
  std::vector<ChestFaction> factions;
  for (const auto& [weight, faction] : isSpecialDay ? SPECIAL_FACTION_PROBABILITIES : REGULAR_FACTION_PROBABILITIES) {
    // Skipping an entry before either push keeps the two lists in step, so an index drawn from the
    // weights fits the factions.
    if (faction == factionToAvoid || !player.HasVisitedTavern(faction)) continue;
    weights.push_back(weight);
    factions.push_back(faction);
  }
  // With no other visited faction to choose from, the current one stays, and no draw is made from
  // an empty list.
  return factions.empty() ? factionToAvoid : factions[GetRandomIndexByWeights(weights)];
}

}  // namespace velmora::GoldSystem
