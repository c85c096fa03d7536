/*
 * Keeps a cell's kind and its blocked flag in step, and asks the provider what that kind means.
 */
#include "game/battle/board/battle_hex.h"

#include "game/battle/board/battle_hex_data_provider.h"

namespace velmora {

BattleHex::BattleHex(const OffsetCoord& coord, const IBattleHexDataProvider& provider)
    : Hex(OffsetCoord::QoffsetToCube(coord, OffsetCoord::ODD)), coord(coord), battleHexDataProvider(provider) {
  // Goes through SetType so that isBlocked comes from the provider, not from its default.
  SetType(TileType::Standard);
}

std::vector<Ref<CharacterBattleStatus>> BattleHex::BattleStatusToApply() const {
  return battleHexDataProvider.GetBattleStatusToApply(type);
}

void BattleHex::SetType(TileType newType) {
  type = newType;
  isBlocked = battleHexDataProvider.GetIsBlocked(type);
}

}  // namespace velmora
