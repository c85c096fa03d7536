#pragma once

#include <string>

#include "game/data/tables/per_enum_data.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

class Archive;

struct HeroUpgradeOfferConfigurationForRarity {
  std::string ribbonValue;
  PlayerRewards rewards;  // templates: the orbs and tomes are fitted to the hero

  void Fields(Archive& a);
};

// The offer that follows the recruiting of a hero.
struct HeroUpgradeOfferConfiguration {
  int32_t internalId = 0;  // part of the offer's id
  std::string subtitle;
  PerRarityData<HeroUpgradeOfferConfigurationForRarity> offerConfigurationsPerRarityMap;

  const HeroUpgradeOfferConfigurationForRarity& GetConfigurationForRarity(ObjectRarity rarity) const {
    return offerConfigurationsPerRarityMap[rarity];
  }

  void Fields(Archive& a);
};

}  // namespace velmora
