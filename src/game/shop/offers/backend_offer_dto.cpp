/*
 * Names the archive keys under which the backend's offers and the list around them are read, so a
 * renamed key no longer matches what the server sends.
 */
#include "game/shop/offers/backend_offer_dto.h"

#include "core/json/archive.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

void BackendOfferDTO::Fields(Archive& a) {
  a("id", id);
  a("bundleId", bundleId);
  a("displayName", displayName);
  a("subtitle", subtitle);
  a("ribbon", ribbon);
  a("tier", tier);
  a("backgroundType", backgroundType);
  a("rewards", rewards);
  a("startTime", startTime);
  a("endTime", endTime);
  a("analyticsId", analyticsId);
  a("maxPurchaseAmount", maxPurchaseAmount);
  a("layout", layout);
  a("isPromoted", isPromoted);
  a("groupName", groupName);
  a("bubbleIconId", bubbleIconId);
}

void AllBackendOffersDto::Fields(Archive& a) {
  // The key is a shared constant because the list also arrives on its own.
  a(Keys::OFFERS, offers);
  a("userCoreSegment", userCoreSegment);
}

}  // namespace velmora
