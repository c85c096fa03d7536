#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/battle/battle_type.h"
#include "game/battle/debug/balance_party_definition.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class BattleInfo;
class IMapService;
struct PlayerReward;

// Which battle the developers' test bench tries out, and how it is made: a standard battle on a tile of a map with
// two generated parties, an arena challenge, or the replay of a stored battle file.
struct BattleDebugSettings {
  BattleType battleType = BattleType::Standard;
  // A stored battle map; 0 for a generated empty board.
  int32_t battleMapId = 0;
  int32_t arenaChallengeId = 0;
  int32_t arenaChallengeTier = 0;
  OverworldLocation debugBattleTileLocation{1, 1, 1};
  int32_t tileLevel = 0;
  BalancePartyDefinition localPlayerDefinition;
  BalancePartyDefinition enemyPlayerEnemyDefinition;
  bool overrideBattleRules = false;
  std::vector<BattleRule> debugBattleRules;
  bool shouldEnableDebugInfo = false;
  std::string replayBattleName;
  std::vector<Ref<PlayerReward>> rewardsToSprinkle;
  bool overrideScenery = false;
  BattleScenery scenery{};
};

namespace BattleDebugSetup {

// The battle of the chosen type; none for another type, or for a map, board, challenge or file that is not there,
// which is logged.
Ref<BattleInfo> GetDebugBattleInfo(const BattleDebugSettings& settings, IMapService& mapService);

}  // namespace BattleDebugSetup

}  // namespace velmora
