#pragma once

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/save/i_purchased_offers.h"

namespace velmora {

class ILocalPlayerProvider;
struct PurchasedOfferAndCount;

// Keeps nothing of its own, so it always answers for whoever is the local player now.
class PurchasedOffers : public IPurchasedOffers {
 public:
  int32_t GetCountPurchased(const std::string& uniqueId) override;
  int32_t IncrementPurchaseCount(const std::string& uniqueId) override;
  bool DidPurchaseAnyOffer() override;

 private:
  Ref<PurchasedOfferAndCount> Find(const std::string& uniqueId) const;

  Inject<ILocalPlayerProvider> playerProvider;
};

}  // namespace velmora
