/*
 * Builds the fixed table of tier looks and finds the entry for a given tier. The provider takes
 * this table by default, but can be given another.
 */
#include "game/arena/dedovo/tier_config.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

std::vector<TierConfig> TierConfig::Authored() {
  constexpr char STAR[] = "icons/symbols/star";
  // Fills in the medal's address, so "bronze" becomes "icons/items/medal@bronze"; the star sprite
  // is the same for every tier.
  const auto tier = [&](TierType type, uint32_t rgba, const char* medal, int32_t stars) {
    return TierConfig(type, Color::FromRgba(rgba), Format("icons/items/medal@{0}", medal), stars, STAR);
  };
  using enum TierType;
  return {tier(Bronze1, 0xcd8548ff, "bronze", 1), tier(Bronze2, 0xcd8548ff, "bronze", 2),
          tier(Bronze3, 0xcd8548ff, "bronze", 3), tier(Silver1, 0x9fb0c4ff, "silver", 1),
          tier(Silver2, 0x9fb0c4ff, "silver", 2), tier(Silver3, 0x9fb0c4ff, "silver", 3),
          tier(Gold1, 0xf0b428ff, "gold", 1),     tier(Gold2, 0xf0b428ff, "gold", 2),
          tier(Gold3, 0xf0b428ff, "gold", 3),     tier(Platinum, 0x6fd0e8ff, "diamond", 3)};
}

// The pointer leads into the provider's own list, so it must not outlive the provider. Callers
// must expect null for a tier missing from the list.
const ITierConfig* DedOvoTierConfigProvider::TierConfigByType(TierType tierType) const {
  for (const TierConfig& config : tierConfigs) {
    if (config.Type() == tierType) return &config;
  }
  VortisanLogger::LogReportedError(Format("Failed locating tier config for type: {0}", tierType));
  return nullptr;
}

}  // namespace velmora
