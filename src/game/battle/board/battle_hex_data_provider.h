#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/battle/board/tile_type.h"

namespace velmora {

class CharacterBattleStatus;
struct BattleMapTileData;

// What a kind of hex means to the rules.
class IBattleHexDataProvider {
 public:
  virtual ~IBattleHexDataProvider() = default;

  virtual bool GetIsBlocked(TileType type) const = 0;
  // New statuses on every call.
  virtual std::vector<Ref<CharacterBattleStatus>> GetBattleStatusToApply(TileType type) const = 0;
};

// Answers from the tile table. A kind beyond it neither blocks nor gives anything.
class BattleHexDataProvider : public IBattleHexDataProvider {
 public:
  bool GetIsBlocked(TileType type) const override;
  std::vector<Ref<CharacterBattleStatus>> GetBattleStatusToApply(TileType type) const override;

 private:
  Inject<BattleMapTileData> battleMapTileData;
};

}  // namespace velmora
