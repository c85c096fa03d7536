/*
 * Shows an expedition camp in the upgrade dialog: its size, required power, artifacts and XP items
 * at the present level and at the next. Level, price and permission come from the expedition
 * itself, while the row values are worked out from the level and the expedition's data record at
 * each refresh. The expedition must be set before any of these methods run, as none of them checks
 * it.
 */
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/consts/campaign_consts.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog_cell.h"
#include "screens/ui/backgrounds/place_sceneries.h"

namespace velmora {

namespace {

// Minimum 2 and maximum 4 give "2-4"; equal ends are still written as a range, such as "3-3".
std::string RangeText(const IntRange& range) { return std::to_string(range.min) + "-" + std::to_string(range.max); }

}  // namespace

void UpgradeExplorationStats::Bind(Binder& b) {
  UpgradeGeneralBuildingStats::Bind(b);
  b("explorationNeeded", explorationNeeded);
  b("powerReq", powerReq);
  b("artifactsAmount", artifactsAmount);
  b("averageArtifacts", averageArtifacts);
  b("artifactSeriesTypes", artifactSeriesTypes);
  b("xpItems", xpItems);
}

int32_t UpgradeExplorationStats::UpgradeCost() const { return expedition->CostToUpgrade(); }

int32_t UpgradeExplorationStats::Level() const { return expedition->AutoExploreLevel(); }

std::string UpgradeExplorationStats::Image() const {
  // The camp's picture moves one level ahead while an upgrade is offered, as a mine's does.
  return ExploreTileArt::StructureSpriteFor(OverworldObject::ExpeditionCamp,
                                            ShouldShowUpgrade() ? Level() + 1 : Level());
}

BattleScenery UpgradeExplorationStats::Scenery() const {
  return ExpeditionScenery(OverworldLocation(expedition->Id()));
}

bool UpgradeExplorationStats::AllowsUpgrade() const { return expedition->AllowUpgrade(); }

std::string UpgradeExplorationStats::InfoDescription() const {
  return GameConsts::Exploration::UPGRADE_INFO_DESCRIPTION;
}

void UpgradeExplorationStats::RefreshAttributes() {
  const Expedition& place = *expedition;
  const ExpeditionData& data = place.Data();
  const int32_t level = Level();
  const bool upgrade = ShouldShowUpgrade();

  // A size of 1,000 that becomes 1,200 at the next level shows "1,000" and "+200".
  const int32_t size = Expedition::ProgressNeededPerArea(level, data.maxProgressLevel);
  explorationNeeded->Init("Size", Format("{0:n0}", size),
                          Format("+{0:n0}", Expedition::ProgressNeededPerArea(level + 1, data.maxProgressLevel) - size),
                          upgrade);
  // The present value comes from the expedition, and the next one from the per-area formula with
  // the level passed in.
  const int32_t power = place.RequiredPower();
  powerReq->Init("Required Power", Format("{0:n0}", power),
                 Format("+{0:n0}", Expedition::PowerRequirementPerArea(level + 1, data.powerReqLevel) - power),
                 upgrade);
  // From here on, the next level's column holds the full new value and not a difference: "2-4" is
  // followed by "3-5". The range is worked out only when an upgrade is offered.
  artifactsAmount->Init("Artifacts Amount", RangeText(place.ArtifactsAmountRangeForLevel(level)),
                        upgrade ? RangeText(place.ArtifactsAmountRangeForLevel(level + 1)) : "", upgrade);
  averageArtifacts->Init("Average Artifacts", Format("{0:0.00}", place.AverageArtifactsForLevel(level)),
                         Format("{0:0.00}", place.AverageArtifactsForLevel(level + 1)), upgrade);

  // The types depend on the expedition's data and not on its level, so the row passes no upgrade
  // text and a fixed false flag. Several types are joined by commas without spaces.
  std::vector<std::string> series;
  for (const ArtifactData::Series kind : data.artifactSeries) series.emplace_back(EnumName(kind));
  artifactSeriesTypes->Init("Types", Join(",", series), "", false);

  // Also a full value: 3 sacks now and 4 next show "3" and "4", without a plus sign.
  xpItems->Init("XP Items", std::to_string(Expedition::RewardsPerArea(level, data.rewardLevel).experienceSacks),
                std::to_string(Expedition::RewardsPerArea(level + 1, data.rewardLevel).experienceSacks), upgrade);
}

void UpgradeExplorationStats::ShowInfo() {
  explorationNeeded->description->SetText("Hexes to travel");
  powerReq->description->SetText("Party required power");
  artifactsAmount->description->SetText("The amount of artifacts");
  averageArtifacts->description->SetText(GameConsts::Exploration::ARTIFACTS_AVERAGE_DESCRIPTION);
  xpItems->description->SetText("Number of XP items");
  artifactSeriesTypes->description->SetText(GameConsts::Exploration::ARTIFACTS_TYPES_DESCRIPTION);
}

}  // namespace velmora
