#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// How often the local player has bought each offer. Without a local player everything reads as 0.
class IPurchasedOffers {
 public:
  virtual ~IPurchasedOffers() = default;

  virtual int32_t GetCountPurchased(const std::string& uniqueId) = 0;
  // Gives the new count.
  virtual int32_t IncrementPurchaseCount(const std::string& uniqueId) = 0;
  virtual bool DidPurchaseAnyOffer() = 0;
};

}  // namespace velmora
