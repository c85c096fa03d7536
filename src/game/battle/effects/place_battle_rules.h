#pragma once

#include <map>
#include <vector>
#include "core/di/inject.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

class GeneralSceneryBattleRulesProvider;
class IMapService;
struct OverworldStaticTileData;

// The battle rules that hold at a place. Heroes ask for them outside battles too, to show their stats there.
class PlaceBattleRules {
 public:
  static PlaceBattleRules& Instance();

  // Each kind of hero's own status for the scenery, then the statuses that it gives everyone.
  const std::vector<BattleRule>& BattleRulesForScenary(BattleScenery scenery);
  // The rules of the local player's league on that map, then those of the tile's scenery. None without a tile.
  std::vector<BattleRule> BattleRulesForTile(const OverworldStaticTileData* tile);
  BattleScenery TileToScenery(const OverworldStaticTileData* tile) const;

 private:
  Inject<GeneralSceneryBattleRulesProvider> generalRules;
  Inject<IMapService> mapService;
  std::map<BattleScenery, std::vector<BattleRule>> rulesByScenery;
};

}  // namespace velmora
