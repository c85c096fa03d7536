#pragma once

#include <string>
#include <utility>

#include "core/ownership/ref.h"
#include "game/data/offers/offer_data.h"

namespace velmora {

// A bundle that the game puts in front of the player.
class Offer {
 public:
  explicit Offer(Ref<OfferData> data) : data(std::move(data)) {}

  OfferData& Data() const { return *data; }
  const std::string& AnalyticsIdWithFallback() const { return data->AnalyticsIdWithFallback(); }

  bool isOneTimeOffer = false;

 private:
  Ref<OfferData> data;
};

}  // namespace velmora
