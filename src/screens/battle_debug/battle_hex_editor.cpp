/*
 * Copies onto a board hex what the battle record says of it, then renames and highlights the hex
 * accordingly. An object without tile visuals or a hex is left untouched.
 */
#include "screens/battle_debug/battle_hex_editor.h"

#include "core/text/enum.h"
#include "core/text/format.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/records/battle_data.h"
#include "screens/battle_view/map/tile_visuals.h"

namespace velmora {

void BattleHexEditor::Init(const BattleData& data) {
  const auto tile = Object().Get<TileVisuals>();
  const BattleHex* hex = tile ? tile->Hex() : nullptr;
  if (!hex) return;
  coord = hex->GetCoord();
  type = hex->Type();
  for (const HexData& special : data.specialHexes) {
    if (special.row != coord.row || special.col != coord.col) continue;
    appearInLevel = special.appearInLevel;
    shouldSpawnCharacter = special.shouldSpawnCharacter;
    spawnedCharacterSide = special.spawnedCharacterSide;
    spawnedCharacterData = special.spawnedCharacterData;
    break;
  }
  // A character on a hex whose record spawns one does not count as an enemy.
  hasEnemy = hex->GetCharacter() && !shouldSpawnCharacter;
  for (size_t index = 0; index < data.playerStartPositions.size(); ++index) {
    if (data.playerStartPositions[index] != coord) continue;
    playerPositionNum = static_cast<int32_t>(index) + 1;
    tile->Highlight(HighlightType::TargetTile, nullptr, 1);
    break;
  }
  tile->SetSelected(false);
  std::string suffix;
  if (type != TileType::Standard) {
    // A standard hex gets no suffix. Another type adds its name, and with appearInLevel 3 also "
    // (Level >= 3)"; at 0 the level is left out.
    suffix = Format(" - {0}{1}", EnumName(type), appearInLevel >= 1 ? Format(" (Level >= {0})", appearInLevel) : "");
  }
  Object().SetName(Format("Hex ({0}){1}", coord.ToString(), suffix));
}

}  // namespace velmora
