#include "screens/battle_view/scene/battle_scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"

namespace velmora {

void BattleSceneLoader::LoadBattleScene(bool isAdditive) {
  gameSceneManager->LoadBattleScene(isAdditive ? GameSceneLoadMode::AdditiveDeactivateOthers
                                               : GameSceneLoadMode::Single);
}

void BattleSceneLoader::ReloadBattleScene() { Reload(); }

Task<> BattleSceneLoader::Reload() {
  if (IsBattleSceneLoaded()) co_await gameSceneManager->UnloadScene(BATTLE_SCENE);
  gameSceneManager->LoadBattleScene(GameSceneLoadMode::AdditiveDeactivateOthers);
}

bool BattleSceneLoader::IsBattleSceneLoaded() const { return static_cast<bool>(sceneManager->Find(BATTLE_SCENE)); }

}  // namespace velmora
