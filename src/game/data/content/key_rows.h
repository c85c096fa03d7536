#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/progression/character_tier_configs.h"
#include "game/player/tiles/upgrade_mine_economy_data.h"

namespace velmora {

class Archive;

// Long tables are authored as key rows, each naming its level. The first is level 1 and the levels ascend. Amounts run
// in a straight line from one key row to the next.

// Up to the next key row, every level gives the points of this one.
struct LevelKeyRow : CharacterPerLevelConfig {
  int32_t level = 0;
  int32_t heroPointsEvery = 1;  // only levels that this divides give the hero points

  void Fields(Archive& a);
};

// These give one row for each level, and throw ContentError, naming `place`, for rows that are out of order.
std::vector<CharacterPerLevelConfig> ExpandKeyRows(const std::vector<LevelKeyRow>& keyRows, std::string_view place);
std::vector<UpgradeMineEconomyData> ExpandKeyRows(const std::vector<UpgradeMineEconomyData>& keyRows,
                                                  std::string_view place);

}  // namespace velmora
