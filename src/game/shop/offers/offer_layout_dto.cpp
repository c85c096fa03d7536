#include "game/shop/offers/offer_layout_dto.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

bool OfferLayoutDto::operator==(const OfferLayoutDto& other) const {
  return type == other.type && characterId == other.characterId && characterSettings == other.characterSettings &&
         text == other.text && background == other.background && animatedBackground == other.animatedBackground &&
         std::ranges::equal(item, other.item, [](const auto& a, const auto& b) { return *a == *b; });
}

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
