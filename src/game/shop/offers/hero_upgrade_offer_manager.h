#pragma once

#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"

namespace velmora {

class IOffersViewModel;
class ITimeProvider;
class Offer;
struct CategorizedOffers;

class IHeroUpgradeOfferManager {
 public:
  virtual ~IHeroUpgradeOfferManager() = default;
  // The hero-upgrade offers that can be bought now: the rarest heroes first, then those ending first.
  virtual std::vector<Ref<Offer>> GetActiveHeroUpgradeOffers() = 0;

  Event<> OnOffersChanged;
};

class HeroUpgradeOfferManager final : public IHeroUpgradeOfferManager, public IInitializable, public Tracked {
 public:
  void Initialize() override;
  std::vector<Ref<Offer>> GetActiveHeroUpgradeOffers() override;

 private:
  void ShopOffersRefreshed(const std::vector<CategorizedOffers>&) { OnOffersChanged(); }

  Inject<IOffersViewModel> offersViewModel;
  Inject<ITimeProvider> timeProvider;
};

}  // namespace velmora
