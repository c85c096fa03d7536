#pragma once

#include <vector>

#include "core/text/enum.h"
#include "game/battle/effects/stat_modifier.h"

namespace velmora {

class Archive;
enum class PillarsCurrencyType : int32_t;
enum class PurchaseableItemTypes : int32_t;

VELMORA_ENUM(PillarBackgroundImageType, Empty = 0, Bronze = 1, Silver = 2, Gold = 3);

// One level of a pillar item: its bonus, and the price of leaving it for the next.
struct PillarsLevelConfig {
  PillarsCurrencyType currencyType{};
  int32_t costToUpgrade = 0;
  PillarBackgroundImageType backgroundImageType = PillarBackgroundImageType::Empty;
  // The first one names the stat and the percentage shown to the player.
  std::vector<StatModifier> statModifiers{};

  void Fields(Archive& a);
};

struct PillarsItemConfig {
  // From level 0, which is not upgraded.
  std::vector<PillarsLevelConfig> levels;

  int32_t MaxLevel() const { return static_cast<int32_t>(levels.size()) - 1; }
  void Fields(Archive& a);
};

struct PillarsClassConfig {
  // An item's id is its index here.
  std::vector<PillarsItemConfig> items;

  void Fields(Archive& a);
};

struct PillarsOfPowerConfigObject {
  PillarsClassConfig faith;
  PillarsClassConfig wisdom;
  PillarsClassConfig valor;
  PillarsClassConfig force;

  // Throws std::out_of_range for a class that has no pillar.
  const PillarsClassConfig& GetClassConfig(int32_t classId) const;
  void Fields(Archive& a);
};

// One of a family of currencies that convert into each other.
struct CurrencyMeta {
  PurchaseableItemTypes itemType{};
  int32_t itemId = 0;
  // Its worth in units of the family's smallest currency.
  int32_t multFromBase = 0;

  void Fields(Archive& a);
};

struct PillarsCurrencies {
  // Indexed by PillarsCurrencyType, smallest medal first.
  std::vector<CurrencyMeta> currencies;

  void Fields(Archive& a);
};

}  // namespace velmora
