/*
 * Names the archive keys of the hero upgrade offer's settings, with a ribbon and reward templates
 * nested under each rarity.
 */
#include "game/shop/offers/hero_upgrade_offer_configuration.h"

#include "core/json/archive.h"

namespace velmora {

void HeroUpgradeOfferConfigurationForRarity::Fields(Archive& a) {
  a("ribbonValue", ribbonValue);
  a("rewards", rewards);
}

void HeroUpgradeOfferConfiguration::Fields(Archive& a) {
  a("internalId", internalId);
  a("subtitle", subtitle);
  a("offerConfigurationsPerRarityMap", offerConfigurationsPerRarityMap);
}

}  // namespace velmora
