/*
 * Two switches translate an arena into its tavern and into that tavern's location. Neither has a
 * default case, so a compiler that checks switches over enumerations can point out an arena that
 * was added without a case here.
 */
#include "game/arena/arena_taverns.h"

#include <stdexcept>

#include "core/text/enum.h"
#include "core/text/format.h"

namespace velmora {

namespace ArenaTypesExtensions {

TavernType GetTavernType(ArenaTypes type) {
  switch (type) {
    case ArenaTypes::GoldenVale:
      return TavernType::GoldenVale;
    case ArenaTypes::ForestArena:
      return TavernType::ForestArena;
    case ArenaTypes::MidlandPits:
      return TavernType::MidlandPits;
    case ArenaTypes::Oasis:
      return TavernType::Oasis;
    case ArenaTypes::IronTourney:
      return TavernType::IronTourney;
  }
  // Reached by a value that is no enumerator, such as 5 cast to `ArenaTypes`; the enumerators all
  // return above.
  throw std::out_of_range(Format("Couldn't match TavernType to {0}", ToString(type)));
}

TavernLocation GetTavernLocation(ArenaTypes type) {
  switch (type) {
    case ArenaTypes::GoldenVale:
      return PVP_GOLDEN_VALE;
    case ArenaTypes::ForestArena:
      return PVP_FOREST_ARENA;
    case ArenaTypes::MidlandPits:
      return PVP_MIDLAND_PITS;
    case ArenaTypes::Oasis:
      return PVP_OASIS;
    case ArenaTypes::IronTourney:
      return PVP_IRON_TOURNEY;
  }
  throw std::out_of_range(Format("Couldn't match TavernLocation to {0}", ToString(type)));
}

}  // namespace ArenaTypesExtensions

}  // namespace velmora
