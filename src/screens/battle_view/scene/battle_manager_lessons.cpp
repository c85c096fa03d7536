/*
 * Finds the scene object of a battle map tile by column and row, tells whether it can be clicked,
 * and clicks it from code.
 */
#include "screens/battle_view/scene/battle_manager.h"

#include "screens/battle_view/map/clickable_object.h"
#include "screens/battle_view/map/hex_map_visuals.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {

Weak<SceneObject> BattleManager::TileObjectAt(int32_t col, int32_t row) const {
  // Without a hex map the lookup gives an empty Weak, which the callers must test for.
  const Weak<TileVisuals> tile = scene.hexMapVisuals ? scene.hexMapVisuals->TileAt(col, row) : Weak<TileVisuals>();
  return tile ? &tile->Object() : Weak<SceneObject>();
}

bool BattleManager::IsTileClickable(const SceneObject& tile) const { return !!tile.Get<ClickableObject>(); }

void BattleManager::ClickTile(SceneObject& tile) {
  if (const Weak<ClickableObject> clickable = tile.Get<ClickableObject>()) clickable->click(false);
}

}  // namespace velmora
