/*
 * Formats a location as text by its number, omitting its type.
 */
#include "game/shop/summons/tavern_location.h"

#include <fmt/format.h>

namespace velmora {

std::string TavernLocation::ToString() const { return fmt::format("TavernLocation: {0}", episodeNumber); }

}  // namespace velmora
