#pragma once

#include <cstdint>

#include "core/hex/offset_coord.h"
#include "engine/view.h"
#include "game/battle/board/battle_side.h"
#include "game/battle/board/tile_type.h"
#include "game/data/stages/custom_single_party_member_definition.h"

namespace velmora {

struct BattleData;

// Put on a hex of a battle board to look at the stored board that it came from: it copies out what the record says
// of the hex, names the hex by it, and marks the player's start positions.
class BattleHexEditor : public Component {
 public:
  void Init(const BattleData& data);

  OffsetCoord coord;
  int32_t appearInLevel = 0;
  TileType type = TileType::Standard;
  bool hasEnemy = false;
  // 1-based among the player's start positions; 0 for none.
  int32_t playerPositionNum = 0;
  bool shouldSpawnCharacter = false;
  BattleSide spawnedCharacterSide = BattleSide::Player;
  CustomSinglePartyMemberDefinition spawnedCharacterData;
};

}  // namespace velmora
