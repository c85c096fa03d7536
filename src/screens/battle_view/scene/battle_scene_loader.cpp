#include "screens/battle_view/scene/battle_scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "screens/battle_view/scene/battle_foresight.h"

namespace velmora {

void BattleSceneLoader::LoadBattleScene(bool isAdditive) {
  // Its scenery is made on other cores while the loading screen comes in, where its first frame was held for it.
  if (BattleForesight* ahead = foresight.TryGet()) ahead->ForeseeBegun();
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
