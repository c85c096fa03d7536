/*
 * Makes small campaign areas whose numbers are easy to check by hand. Make fills in one area and
 * takes its terrain rules from RulesOf, which picks them by landscape; the base terrain then
 * follows from those rules.
 */
#include "support/campaign_areas.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace CampaignAreas {
namespace {

using enum OverworldTerrainBaseType;
using Rule = RandomOverlayTypes;

// Each list begins with its Initial rule, and Make depends on that order.
std::vector<RandomOverlayData> RulesOf(Landscape landscape) {
  const std::vector<RandomOverlayDataSubTypes> trees = {{OverworldTerrainOverlayType::Blocking, 0, 1}};
  const std::vector<RandomOverlayDataSubTypes> rocks = {{OverworldTerrainOverlayType::Rock, 9, 1}};
  switch (landscape) {
    case Landscape::Islands:
      return {{Rule::Initial, Water, {}}, {Rule::Room, Sand, trees, 0.8f}, {Rule::Corridor, Water, {}}};
    case Landscape::Cliffs:
      return {{Rule::Initial, Desert, rocks, 0.3f},
              {Rule::Area, DesertTop, {}},
              {Rule::Area, DesertBottom, {}},
              {Rule::Room, Desert, rocks, 0.8f},
              {Rule::Corridor, Desert, {}}};
    // Thicket lands here, as would any landscape added without a case of its own.
    default:
      return {{Rule::Initial, Grass, trees}, {Rule::Room, Grass, {}}, {Rule::Overlay, Grass, trees, 0.6f}};
  }
}

}  // namespace

Ref<RandomAreaData> Make(CampaignType type, Landscape landscape) {
  const auto area = MakeRef<RandomAreaData>();
  area->areaName = ToString(type);
  area->campaignType = type;
  // The map id is the campaign type's number, and CampaignTest::StartLevel finds the area by that
  // same number.
  area->baseMapId = static_cast<int32_t>(type);
  area->overlayData = RulesOf(landscape);
  // Read from the first rule, so the rules must be set before it: Islands give Water, Cliffs give
  // Desert and Thicket gives Grass.
  area->terrainBaseType = area->overlayData.front().terrainBaseType;
  area->shouldCorridorsOverride = true;
  if (landscape == Landscape::Islands) area->vehicleType = OverworldVehicleType::Ship;
  area->roomSize = {2, 5};
  area->mapWall = 1;
  area->minExploreMapSize = 8;
  area->exploreMapScaleFactor = 0.5f;
  area->maxLimitForExploreMap = 30;
  area->exploreRewardBundle = "gems";
  area->tileRewardBundlePerRange = {{1, "gems"}, {5, "xp"}};
  area->enemiesConfig.enemiesPerMapLevels = {{"", 101, {1, 3}, 0, 1}, {"", 102, {3, 3}, 0, 1}};
  // Size and required faction heroes grow with the number: level 2 is 6 by 6, needs one such hero
  // and rewards 50 gold. Only level 1 rewards diamonds.
  for (int32_t number = 1; number <= 3; ++number) {
    area->campaignsMapsConfig.campaignMapLevels.push_back(
        {.height = 3 * number,
         .width = 3 * number,
         .enemyRank = 1,
         .baseEnemyLevel = 1,
         .enemiesPerStageLevel = 0.5f,
         .baseEnemyAmount = 1,
         .minPartySize = 1,
         .maxPartySize = 1,
         .neededFactionHeroes = number - 1,
         .goldScale = 1,
         .xpScale = 1,
         .orbsScale = 1,
         .diamondScale = 1,
         .goalTileReward = MakeRef<PlayerReward>(number == 1 ? RewardType::diamond : RewardType::gold, 50)});
  }
  return area;
}

}  // namespace CampaignAreas

}  // namespace velmora
