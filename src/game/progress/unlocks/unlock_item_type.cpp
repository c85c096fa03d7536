/*
 * Gives features their display names, spelling out those whose name differs from the enum and
 * spacing the rest, so GoldMine becomes "Gold Mine".
 */
#include "game/progress/unlocks/unlock_item_type.h"

#include "core/text/string_functions.h"

namespace velmora {

std::string PrettyName(UnlockItemType itemType) {
  switch (itemType) {
    case UnlockItemType::DedOvoArena:
      return "Arena";
    case UnlockItemType::Ravezezo:
      return "King's Trials";
    case UnlockItemType::RankUpAltar:
      return "Altar of Souls";
    default:
      return AddSpacesToCamelCase(ToString(itemType));
  }
}

}  // namespace velmora
