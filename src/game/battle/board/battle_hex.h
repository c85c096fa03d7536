#pragma once

#include <string>
#include <vector>

#include "core/hex/hex.h"
#include "core/hex/offset_coord.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/battle/board/tile_type.h"

namespace velmora {

class Character;
class CharacterBattleStatus;
class IBattleHexDataProvider;
struct PlayerReward;

// One cell of the battle board. Its kind and its occupant are changed through the board.
class BattleHex : public Hex, public Tracked {
 public:
  BattleHex(const OffsetCoord& coord, const IBattleHexDataProvider& provider);

  const OffsetCoord& GetCoord() const { return coord; }
  int32_t Col() const { return coord.col; }
  int32_t Row() const { return coord.row; }
  TileType Type() const { return type; }
  // Null for an empty cell.
  Character* GetCharacter() const { return character.Get(); }

  bool IsBlocked() const { return isBlocked; }
  bool IsAvailableForStanding() const { return !isBlocked && !character; }
  bool IsAvailableForObjectPlacement() const { return type == TileType::Standard && !character && !reward; }
  // New statuses on every call.
  std::vector<Ref<CharacterBattleStatus>> BattleStatusToApply() const;

  // Lies here until a hero steps on it.
  Ref<PlayerReward> reward;

 private:
  friend class BattleHexMap;

  void SetType(TileType newType);

  OffsetCoord coord;
  const IBattleHexDataProvider& battleHexDataProvider;
  TileType type = TileType::Standard;
  bool isBlocked = false;
  Weak<Character> character;
};

using BattleHexes = std::vector<BattleHex*>;

}  // namespace velmora
