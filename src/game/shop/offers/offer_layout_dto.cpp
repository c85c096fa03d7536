/*
 * Passes each member of an offer's layout to an Archive under a literal key, so renaming a member
 * leaves its key unchanged, while changing a string changes the key.
 */
#include "game/shop/offers/offer_layout_dto.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void OfferCharacterSettings::Fields(Archive& a) {
  a("xOffset", xOffset);
  a("yOffset", yOffset);
  a("scaleFactor", scaleFactor);
}

void OfferLayoutDto::Fields(Archive& a) {
  a("type", type);
  a("characterId", characterId);
  a("characterSettings", characterSettings);
  a("text", text);
  a("item", item);
  a("background", background);
  a("animatedBackground", animatedBackground);
}

}  // namespace velmora
