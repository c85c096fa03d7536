/*
 * Gives a map record its JSON fields and a position-based id.
 */
#include "game/maps/areas/campaign_map_dynamic_dto.h"

#include <fmt/core.h>

#include "core/json/archive.h"

namespace velmora {

// Row first: x 3 and y 7 give "7,3".
std::string CampaignMapDynamicDto::ToUniqueId() const { return fmt::format("{},{}", y, x); }

void CampaignMapDynamicDto::Fields(Archive& a) {
  a("state", state);
  a("timestamp", timestamp);
  a("userId", userId);
  a("x", x);
  a("y", y);
}

}  // namespace velmora
