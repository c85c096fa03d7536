/*
 * Ties each field of a hex's changing state to its JSON key.
 */
#include "game/campaigns/wire/campaign_map_dynamic_dto.h"

#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {

void CampaignMapDynamicDto::Fields(Archive& a) {
  a(Keys::STATE, state);
  a("timestamp", timestamp);
  a(Keys::USER_ID, userId);
  a("x", x);
  a("y", y);
}

}  // namespace velmora
