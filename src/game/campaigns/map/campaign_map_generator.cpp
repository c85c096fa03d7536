/*
 * Builds a random campaign map in passes over one table of hexes keyed by cell. Cells are
 * scattered as holes, blocked or locked hexes; a start and a goal are picked and a path between
 * them is opened; then hexes out of reach are dropped and the walkable ones numbered. Rewards are
 * chosen by those numbers, so they come after. Passes that place hexes replace the objects in the
 * table, so a reference taken earlier may be stale.
 */
#include "game/campaigns/map/campaign_map_generator.h"

#include <unordered_set>

#include "core/random/random_picks.h"
#include "game/campaigns/map/a_star_campaign_hex_node.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/data/consts/campaign_consts.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/tables/i_reward_data_container.h"

namespace velmora {

namespace CampaignMapGenerator {
namespace {

constexpr int32_t HIGHEST_HOLE_ROLL = 10;

int32_t Roll() { return GameRandom::NextIntInRange(0, 100); }

Ref<CampaignMapHexData> Place(CampaignHexes& hexes, OffsetCoord cell,
                              CampaignHexState state = CampaignHexState::Locked) {
  return hexes[cell] = MakeRef<CampaignMapHexData>(cell, state);
}

// The upper ends are exclusive: width 5 gives columns -2 to 2, width 4 gives -2 to 1.
HexMapBounds CentredBounds(int32_t width, int32_t height) {
  return {-(width / 2), width - width / 2, -(height / 2), height - height / 2};
}

CampaignHexes Scatter(const HexMapBounds& bounds) {
  CampaignHexes hexes;
  for (int32_t col = bounds.xMin; col < bounds.xMax; ++col) {
    for (int32_t row = bounds.yMin; row < bounds.yMax; ++row) {
      // A hole has no entry in the table at all, unlike a blocked hex, which has one.
      if (Roll() <= HIGHEST_HOLE_ROLL) continue;
      const bool isBlocked = Roll() < GameConsts::Campaign::HexMapGeneration::BLOCKED_HEX_PCT;
      Place(hexes, {col, row}, isBlocked ? CampaignHexState::Blocked : CampaignHexState::Locked);
    }
  }
  return hexes;
}

// An open hex of the row; one is opened or made when there is none.
OffsetCoord GetRandomHex(CampaignHexes& hexes, int32_t row, const HexMapBounds& bounds) {
  std::vector<OffsetCoord> open;
  std::vector<OffsetCoord> blocked;
  for (const auto& [cell, hex] : hexes) {
    if (cell.row == row) (hex->IsBlocked() ? blocked : open).push_back(cell);
  }
  const std::vector<OffsetCoord>& candidates = open.empty() ? blocked : open;
  const OffsetCoord cell = candidates.empty() ? OffsetCoord{GameRandom::GetRandom().Next(bounds.xMin, bounds.xMax), row}
                                              : RandomElement(candidates);
  // Placing a fresh locked hex opens a blocked pick and fills a hole, so the cell returned can be
  // walked from.
  return Place(hexes, cell)->location;
}

// Each cell on the found path gets a fresh locked hex, whatever stood there before.
void ClearPath(CampaignHexes& hexes, OffsetCoord start, OffsetCoord goal, const HexMapBounds& bounds) {
  AStar search;
  for (const auto* node :
       search.FindPath(AStarCampaignHexNode(start, hexes, bounds), AStarCampaignHexNode(goal, hexes, bounds)))
    Place(hexes, node->HexLocation());
}

// Keeps the hexes that can be walked to, and the blocked ones that touch them.
std::vector<Ref<CampaignMapHexData>> ClearCutoffHexesSetLevels(const CampaignHexes& hexes, OffsetCoord start) {
  std::unordered_set<OffsetCoord> seen = {start};
  std::vector<OffsetCoord> walk = {start};
  // The list grows while it is walked, hence the index. Levels follow the order of visits, not
  // distance: a start with two open neighbours gets 1, and they get 2 and 3.
  for (int32_t index = 0; index < Count(walk); ++index) {
    hexes.at(walk[index])->level = index + 1;
    for (const OffsetCoord cell : AStarCampaignHexNode::CellsAround(walk[index])) {
      // A blocked hex is marked as seen before it is tested, so it is kept, but the walk does not
      // go on from it and gives it no level.
      if (hexes.contains(cell) && seen.insert(cell).second && !hexes.at(cell)->IsBlocked()) walk.push_back(cell);
    }
  }
  std::vector<Ref<CampaignMapHexData>> kept;
  for (const auto& [cell, hex] : hexes) {
    if (seen.contains(cell)) kept.push_back(hex);
  }
  return kept;
}

Ref<PlayerReward> GenerateStageReward(const CampaignMapHexData& hex, const CampaignData& data,
                                      IRewardDataContainer& rewardDataContainer, OffsetCoord goal) {
  // The origin stands for "no goal".
  if (hex.location == goal && goal != OffsetCoord::ZERO) return data.goalReward ? data.goalReward->GetCopy() : nullptr;
  if (hex.IsBlocked()) return nullptr;
  return rewardDataContainer.GetRewardBundle(data.GetTileRewardByStage(hex.level))
      ->GenerateReward(data.RewardScales(), rewardDataContainer);
}

}  // namespace

Ref<CampaignMapData> GenerateMap(const CampaignData& data, IRewardDataContainer* rewardDataContainer) {
  const HexMapBounds bounds = CentredBounds(data.campaignMapWidth, data.campaignMapHeight);
  CampaignHexes hexes = Scatter(bounds);
  const auto map = MakeRef<CampaignMapData>();
  map->start = GetRandomHex(hexes, bounds.yMin, bounds);
  map->goal = GetRandomHex(hexes, bounds.yMax - 1, bounds);
  ClearPath(hexes, map->start, map->goal, bounds);
  // Needs the cleared path, or the goal could be cut off and dropped.
  map->hexes = ClearCutoffHexesSetLevels(hexes, map->start);
  if (rewardDataContainer) {
    for (const auto& hex : map->hexes)
      hex->stageReward = GenerateStageReward(*hex, data, *rewardDataContainer, map->goal);
  }
  // Looked up only now because ClearPath may have replaced the start's hex. The map's list shares
  // this object, so the changes show there too.
  CampaignMapHexData& start = *hexes.at(map->start);
  start.state = CampaignHexState::Available;
  start.isVisible = true;
  map->RevealNeighbors(map->start);
  return map;
}

}  // namespace CampaignMapGenerator

}  // namespace velmora
