#pragma once

#include "core/di/inject.h"
#include "game/maps/explore/context_player_provider.h"

namespace velmora {

class IBattleOrchestrator;

// In the battle scene, the player is the one who fights the current battle.
class ContextPlayerProviderBattleOrchestratorImpl final : public IContextPlayerProvider {
 public:
  Ref<Player> ContextPlayer() const override;

 private:
  Inject<IBattleOrchestrator> battleOrchestrator;
};

}  // namespace velmora
