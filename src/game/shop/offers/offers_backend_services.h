#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class IAnalyticsManager;
class IBackendServices;
class IOffersUnlockConditions;
class IPurchasedOffers;
class ModelMapper;
struct BackendOfferDTO;
struct OfferData;

class IOffersBackendServices {
 public:
  virtual ~IOffersBackendServices() = default;
  // The player's offers from the backend, those bought up left out; empty on a failure.
  virtual Task<BackendResult<std::vector<Ref<OfferData>>>> GetOffers() = 0;
};

// Fetches the offers that the backend has for the player. Each is a real-money offer that starts once the backend
// offers' stage is won, and is reported to analytics the first time it is received.
class OfferBackendServices final : public IOffersBackendServices, public Tracked {
 public:
  Task<BackendResult<std::vector<Ref<OfferData>>>> GetOffers() override;
  // Bought as often as it allows, or more.
  static bool IsBoughtUp(int32_t maxPurchaseAmount, int32_t countPurchased);

 private:
  Inject<IBackendServices> backend;
  Inject<IPurchasedOffers> purchasedOffers;
  Inject<IAnalyticsManager> analytics;
  Inject<ModelMapper> mapper;
  Inject<IOffersUnlockConditions> unlockConditions;
  std::set<std::string> reportedToAnalytics;
};

}  // namespace velmora
