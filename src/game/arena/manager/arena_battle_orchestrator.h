#pragma once

#include "game/maps/explore/explore_battle_events.h"

namespace velmora {

class ArenaManager;

// Ends the arena match that a battle was fought for. A scene that starts such battles binds it.
class ArenaBattleOrchestrator final : public SceneBattleEvent {
 public:
  int32_t Priority() const override { return 5; }
  void HandleBattleEvent(BattleInfoResult result, const Ref<BattleInfo>& battleInfo) override;

 private:
  Inject<ArenaManager> arenaManager;
};

}  // namespace velmora
