#include "screens/battle_view/scene/battle_foresight.h"

#include "core/signals/signal_bus.h"
#include "core/text/enum.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/foresight.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_object.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex_map.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/tutorials/first_battle.h"
#include "screens/battle_view/scene/board_framing.h"

namespace velmora {

void ForeseeBattle(engine::Engine& engine, const BattleData& data) {
  engine::Foresight& foresight = engine.GetForesight();
  if (!foresight.IsDrawn()) return;
  const std::string scenery = "sceneries/" + ToString(data.scenery);
  foresight.ForeseeSceneUnder(BATTLE_SCENE, [&](engine::SceneObject& battle) -> const engine::Camera* {
    const auto framing = battle.Find("boardFraming");
    const auto camera = battle.Find("battleCamera");
    const auto background = battle.Find("background");
    if (!framing || !camera || !background) return nullptr;
    // As the battle sets them as it opens, by day: the first battle is not fought by night.
    background->Get<engine::SpriteRenderer>()->SetSprite(scenery);
    framing->Get<BoardFraming>()->Frame(data.mapWidth, data.mapHeight);
    // The scenery alone: the rest is set by the battle's code as it opens (which bars show, the close-up's own
    // scenery), and foreseen as it stands in the file would be made at sizes that the battle does not draw.
    for (int index = 0; index < battle.ChildCount(); ++index) {
      if (const auto child = battle.Child(index); child.Get() != background.Get()) child->SetActive(false);
    }
    return camera->Get<engine::Camera>().Get();
  });
}

void BattleForesight::Initialize() { projectBus->Subscribe<SceneComingSignal>(this, &BattleForesight::OnComing); }

void BattleForesight::Dispose() { projectBus->TryUnsubscribe<SceneComingSignal>(this, &BattleForesight::OnComing); }

void BattleForesight::OnComing(const SceneComingSignal& signal) {
  if (signal.sceneName != BATTLE_SCENE || !FirstBattleComesFirst(*tutorials, *remoteConfig)) return;
  ForeseeBattle(*engine, *BattleData::FirstBattle());
}

void BattleForesight::ForeseeBegun() {
  if (FirstBattleComesFirst(*tutorials, *remoteConfig)) return;
  const Ref<BattleInfo> info = battles->CurrBattleInfo();
  if (!info) return;
  // In the scenery that the battle shows, on its stored board, or else on the board that it makes to its map's
  // measure.
  const int32_t width = info->mapConfig.width >= 1 ? info->mapConfig.width : BattleHexMap::MAP_WIDTH;
  const int32_t height = info->mapConfig.height >= 1 ? info->mapConfig.height : BattleHexMap::MAP_HEIGHT;
  const bool isStored = info->data && info->data->UseCustomBattleMap();
  const BattleData board =
      isStored ? BattleData(info->data->mapId, info->scenery, info->data->mapWidth, info->data->mapHeight)
               : BattleData(0, info->scenery, width, height);
  ForeseeBattle(*engine, board);
}

}  // namespace velmora
