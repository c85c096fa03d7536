/*
 * Maps a reward's strategy, filters and group to named archive fields, nested from the strategy
 * through its filters to their value lists; the names must match the keys of the data that is
 * read.
 */
#include "game/rewards/generation/selection_strategy_config.h"

#include "core/json/archive.h"

namespace velmora {

void StrategySelectionFilterConfigValue::Fields(Archive& a) {
  a("ids", ids);
  a("rarities", rarities);
  a("chestFactions", chestFactions);
  a("heroFactions", heroFactions);
  a("heroClasses", heroClasses);
  a("artifactTypes", artifactTypes);
  a("tomeClasses", tomeClasses);
  a("artifactStars", artifactStars);
}

void StrategySelectionFilterConfig::Fields(Archive& a) {
  a("type", type);
  a("value", value);
}

void SelectionStrategyConfig::Fields(Archive& a) {
  a("strategy", strategy);
  a("filters", filters);
  a("groupId", groupId);
}

}  // namespace velmora
