#include <array>

#include "core/di/project_services_locator.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/shop/forge/forge_configuration.h"
#include "game/shop/treasury/treasury_configuration.h"
#include "game/shop/treasury/treasury_refresh_tick_signal.h"

namespace velmora::GoldSystem {

namespace {

// The title of each day of the week, Sunday first. An ordinary day has none.
constexpr std::array<std::string_view, 7> SPECIAL_DAYS{"Weekend", "", "", "", "", "", "Weekend"};

}  // namespace

SpecialDay IsTodaySpecialDay() {
  const std::string_view title = SPECIAL_DAYS.at(static_cast<size_t>(TimeProvider().Now().GetDayOfWeek()));
  return {!title.empty(), std::string(title)};
}

bool RotateForgeDataIfNeeded(Player& localPlayer, bool force) {
  PlayerForgeData& forge = *localPlayer.Data().forgeData;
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
  treasury.SetActiveFaction(GetRandomTreasuryFactionForPlayer(localPlayer, isSpecial, treasury.ActiveFaction()));
  treasury.ResetNextUpdateTime(
      isSpecial ? TreasuryConfiguration::SPECIAL_ITEMS() : TreasuryConfiguration::REGULAR_ITEMS(), isSpecial, title,
      ignoreFirst);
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
    if (faction == factionToAvoid || !player.HasVisitedTavern(faction)) continue;
    weights.push_back(weight);
    factions.push_back(faction);
  }
  return factions.empty() ? factionToAvoid : factions[GetRandomIndexByWeights(weights)];
}

}  // namespace velmora::GoldSystem
