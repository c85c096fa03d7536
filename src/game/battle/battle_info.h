#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/battle_type.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class ArenaLeague;
class Character;
class Player;

VELMORA_ENUM(BattleInfoResult, NotSet = 0, Victory = 1, Defeat = 2, Retreat = 3, TimedOut = 4, BackendError = 5);
VELMORA_ENUM(PlayerBattleChoice, None = 0, Standard = 1, QuickBattle = 2, Run = 3, ReplayBattle = 4);

/// One battle, from the moment it is offered until its rewards are claimed.
class BattleInfo : public Tracked {
 public:
  /// The location of the tile fought on; zero without one.
  OverworldLocation EnemyOverworldLocation() const;

  BattleInfoResult result = BattleInfoResult::NotSet;
  BattleType battleType = BattleType::Standard;
  PlayerBattleChoice playerBattleChoice = PlayerBattleChoice::None;
  Ref<Player> localPlayer;
  Ref<Player> enemyPlayer;
  /// The starting heroes that died, in the order of their deaths.
  std::vector<Ref<Character>> enemyPlayerLosses;
  Ref<ArenaLeague> league;  ///< For a battle on an online map.
};

}  // namespace velmora
