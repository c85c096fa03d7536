/*
 * Builds the battle's six parts around one shared object and tears them down with it.
 */
#include "screens/battle_view/scene/battle_scene_parts.h"

#include "game/battle/ai/ai_player.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "screens/battle_view/scene/battle_action_sequence.h"
#include "screens/battle_view/scene/battle_auto_play.h"
#include "screens/battle_view/scene/battle_ending.h"
#include "screens/battle_view/scene/battle_online_mine.h"
#include "screens/battle_view/scene/battle_orders.h"
#include "screens/battle_view/scene/battle_turn_loop.h"

namespace velmora {

// The parts are declared last in the struct, so the views, state and services they reach through
// `*this` are constructed before them and destroyed after them.
BattleSceneParts::BattleSceneParts(Component& host)
    : host(host),
      turns(std::make_unique<BattleTurnLoop>(*this)),
      orders(std::make_unique<BattleOrders>(*this)),
      sequence(std::make_unique<BattleActionSequence>(*this)),
      autoPlay(std::make_unique<BattleAutoPlay>(*this)),
      ending(std::make_unique<BattleEnding>(*this)),
      onlineMine(std::make_unique<OnlineMineBattle>(*this)) {}

// Defined here, where AIPlayer and the parts are complete types, as deleting through their
// unique_ptr members needs.
BattleSceneParts::~BattleSceneParts() = default;

bool BattleSceneParts::IsReplayChoice() const {
  return battleInfo && battleInfo->playerBattleChoice == PlayerBattleChoice::ReplayBattle;
}

}  // namespace velmora
