#include "game/data/enums/orb_areas.h"

namespace velmora {

std::optional<TavernType> ToPurchasableTavernType(OrbAreas orbArea) {
  // A tavern has the name of the area whose orbs it sells.
  return ParseEnum<TavernType>(EnumName(orbArea));
}

}  // namespace velmora
