#pragma once

#include <optional>
#include <vector>
#include "core/di/inject.h"
#include "game/heroes/pillars/convertible_currencies.h"

namespace velmora {

class IAnalyticsManager;
class ILocalPlayerProvider;
class IPillarsOfPowerManager;
class ISaveGameService;

// The next upgrade of one pillar item of the local player: what it costs, the ways to pay, and paying.
class PillarUpgrade {
 public:
  using Payment = std::vector<CurrencyCost>;

  PillarUpgrade(int32_t classId, int32_t itemIndex) : classId(classId), itemIndex(itemIndex) {}

  int32_t Level() const;
  const PillarsItemConfig& ItemConfig() const;
  const PillarsLevelConfig& LevelConfig() const { return ItemConfig().levels.at(Level()); }
  bool IsUpgradeable() const { return Level() < ItemConfig().MaxLevel(); }

  // In the level's own medal alone.
  Payment BasePayment() const;
  // With bigger medals making up the difference; empty when that would be the base payment again.
  std::optional<Payment> ConversionPayment() const;
  bool CanAfford(const Payment& payment) const;
  // False, with nothing changed, when the player cannot pay or the item is at its highest level.
  bool Upgrade(const Payment& payment);

 private:
  // The level's medal and all bigger ones.
  std::span<const CurrencyMeta> UsableMedals() const;
  Payment PayWith(std::span<const CurrencyMeta> medals) const;
  void ReportUpgrade(const Payment& payment) const;

  int32_t classId;
  int32_t itemIndex;
  Inject<IPillarsOfPowerManager> pillars;
  Inject<PillarsCurrencies> pillarsCurrencies;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analytics;
  Inject<ISaveGameService> saveGameService;
};

}  // namespace velmora
