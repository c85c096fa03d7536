/*
 * Works out the battle values that need code instead of a constant: a wave's starting slot, the
 * default board and the healing text.
 */
#include "game/data/consts/battle_consts.h"

#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/battle/board/battle_map_config.h"

namespace velmora::GameConsts {

namespace Battle {

// Gives 2 for one character, 1 for two or three, and 0 for other counts, zero included.
int32_t StartPositionForWaveLength(int32_t numberOfCharacters) {
  switch (numberOfCharacters) {
    case 1:
      return 2;
    case 2:
    case 3:
      return 1;
    default:
      return 0;
  }
}

}  // namespace Battle

namespace BattleMap {

BattleMapConfig DEFAULT_MAP_CONFIG() {
  return {.width = 7,
          .height = 9,
          .randomTilesConfig =
              {3, 8, {{TileType::Stones, 25}, {TileType::Water, 25}, {TileType::Mud, 25}, {TileType::Trees, 25}}},
          .guaranteedTilesConfig = {{{TileType::Tower, 0, 2}}}};
}

}  // namespace BattleMap

namespace Healing {

// Rounds down, so 0.255 shows as "+25% HP".
std::string HealingAlertText(float percent) { return Format("+{0}% HP", FloorToInt(percent * 100)); }

}  // namespace Healing

}  // namespace velmora::GameConsts
