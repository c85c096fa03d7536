/*
 * Lists, for each part of the live event configuration, the keys under which an archive finds its
 * members. The top-level structure takes in the others as nested values.
 */
#include "game/events/live_events_config_data.h"

#include "core/json/archive.h"

namespace velmora {

void LiveEventSingleInfoData::Fields(Archive& a) {
  a("icon", icon);
  a("textFormat", textFormat);
}

// This hides the base's Fields, so the call to it is what brings in `icon` and `textFormat`.
void UpgradeHeroEventInfoConfig::Fields(Archive& a) {
  LiveEventSingleInfoData::Fields(a);
  a("type", type);
  a("title", title);
}

void UpgradeHeroEventConfig::Fields(Archive& a) {
  a("levelUpPointsPerRank", levelUpPointsPerRank);
  a("rankUpPoints", rankUpPoints);
  a("ascensionPoints", ascensionPoints);
  a("infoConfigs", infoConfigs);
}

// The multipliers may be left out, which is why they are held in an optional.
void SummonEventConfig::Fields(Archive& a) { a.Optional("heroMultiplierPerRarity", heroMultiplierPerRarity); }

void LiveEventsConfigData::Fields(Archive& a) {
  a("upgradeHeroEventConfig", upgradeHeroEventConfig);
  a("summonEventConfig", summonEventConfig);
  a("tomesEventInfoFormat", tomesEventInfoFormat);
  a("heroStageEventInfoFormat", heroStageEventInfoFormat);
  a("tokenSprites", tokenSprites);
}

}  // namespace velmora
