#pragma once

#include "core/async/task.h"
#include "core/di/inject.h"
#include "game/battle/flow/i_battle_screens.h"

namespace velmora {

class BattleForesight;
class IGameSceneManager;
namespace engine {
class SceneManager;
}

// Brings the battle scene in over the scene of the stage, and back again for the next wave.
class BattleSceneLoader : public IBattleSceneLoader {
 public:
  void LoadBattleScene(bool isAdditive) override;
  void ReloadBattleScene() override;
  bool IsBattleSceneLoaded() const override;

 private:
  Task<> Reload();

  Inject<IGameSceneManager> gameSceneManager;
  Inject<engine::SceneManager> sceneManager;
  Inject<BattleForesight> foresight;
};

}  // namespace velmora
