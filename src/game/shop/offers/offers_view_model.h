#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "core/update/update_manager.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offer_panel_view_model.h"
#include "game/shop/offers/offer_presentation.h"

namespace velmora {

class IGameProgressManager;
class Character;
class IAnalyticsManager;
class IHeroUpgradeOffersGenerator;
class IInAppPurchaseService;
class IOffersBackendServices;
class IPlayerNotices;
class ILocalPlayerProvider;
class IPlayerKingdomLevelManager;
class IPlayerViewingContextManager;
struct QuestData;
class IProjectContextSignalBus;
class IPurchasedOffers;
class ITimeProvider;
class IUnlockConditionsManager;
struct HeroUpgradeOfferConfiguration;

VELMORA_ENUM(OfferCategory, Special = 0, Artifacts = 1, Orbs = 2, HeroUpgrade = 3);

struct CategorizedOffers {
  OfferCategory category = OfferCategory::Special;
  std::vector<Ref<IOfferPanelViewModel>> offerViewModels;
};

class IOffersViewModel {
 public:
  // The offer screen's show, for an offer that no bubble of the scene takes.
  using OfferScreen = OfferPresentation::OfferScreen;

  virtual ~IOffersViewModel() = default;

  // A call while one runs returns at once.
  virtual Task<> Refresh() = 0;
  virtual bool DidUnlockOffers() = 0;
  // Every offer that may be shown and whose being an artifacts offer is `isArtifact`.
  virtual std::vector<Ref<Offer>> GetPlayerOffers(bool isArtifact) = 0;
  // The offer registered under that id, or empty.
  virtual Ref<Offer> RegisteredOffer(const std::string& uniqueId) const = 0;
  virtual Ref<IOfferPanelViewModel> CreateOfferLayoutViewModel(const Ref<Offer>& offer) = 0;
  // The shop's offers of the last refresh, in the order of the categories.
  virtual const std::vector<CategorizedOffers>& ShopOffers() const = 0;
  // An offer to upgrade a hero who just joined, when its rarity and the heroes of its kind call for one.
  virtual void AddHeroUpgradeOfferIfAllowed(const Ref<Character>& hero) = 0;
  // Whether a refresh has registered the offers yet: before, no offer can be added.
  virtual bool IsRegistryKnown() const = 0;
  // The bubbles of the scene on screen; one at a time.
  virtual void SetPresenter(IOfferPresenter* presenter) = 0;
  virtual void ClearPresenter(IOfferPresenter* presenter) = 0;
  // The next offer that waits to be put before the player by itself, shown; false when none was.
  virtual bool ShowNextOffer() = 0;
  // One offer shown now, as a get-more dialog asks: not while a lesson plays or another offer is on screen.
  virtual void ForceShowOfferIfAllowed(const Ref<Offer>& offer, const OfferScreen& offerScreen) = 0;
  // The offer registered under that id put up as at its start, by the notice that its start queued; false when it
  // was put up already, can no longer be bought, or no scene's bubbles can show it, and for a hero's upgrade offer,
  // which waits for its own popup in the queue.
  virtual bool ShowOfferAtItsStart(const std::string& uniqueId) = 0;

  Event<const std::vector<CategorizedOffers>&> OnShopOffersRefreshed;
};

// The one offers controller: it registers the authored and the generated offers, starts each when its rule holds,
// keeps the player's saved records in step and lists the shop's offers; which of them the bubbles and the popups show
// is its presentation's to choose.
class OffersViewModel : public IOffersViewModel,
                        public IInitializable,
                        public IDisposable,
                        public IManagedUpdatable,
                        public Tracked {
 public:
  static constexpr int64_t REFRESH_BACKEND_DELAY_MINUTES = 10;
  // Two kinds of hero that are never offered an upgrade.
  static constexpr std::array<int32_t, 2> NO_UPGRADE_OFFER_HEROES = {135, 191};

  void Initialize() override;
  void Dispose() override;
  // The featured bubble's offer that ran out or was bought hides the bubbles, and the refresh chooses them again.
  void OnManagedUpdate() override;

  Task<> Refresh() override;
  bool DidUnlockOffers() override;
  std::vector<Ref<Offer>> GetPlayerOffers(bool isArtifact) override;
  Ref<Offer> RegisteredOffer(const std::string& uniqueId) const override;
  Ref<IOfferPanelViewModel> CreateOfferLayoutViewModel(const Ref<Offer>& offer) override;
  const std::vector<CategorizedOffers>& ShopOffers() const override { return shopOffers; }
  void SetPresenter(IOfferPresenter* presenter) override;
  void ClearPresenter(IOfferPresenter* presenter) override;
  void AddHeroUpgradeOfferIfAllowed(const Ref<Character>& hero) override;
  bool IsRegistryKnown() const override { return hasRegistry; }
  bool ShowNextOffer() override;
  void ForceShowOfferIfAllowed(const Ref<Offer>& offer, const OfferScreen& offerScreen) override;
  bool ShowOfferAtItsStart(const std::string& uniqueId) override;

  static OfferCategory GetCategoryForOfferData(const OfferData& data);
  static bool ShouldShowOfferToPlayer(const Offer& offer);
  // Every registered offer, in the order of registering.
  const std::vector<Ref<Offer>>& RegisteredOffers() const { return registered; }
  OfferPresentation& Presentation() { return presentation; }

 private:
  Ref<Offer> RegisterOfferIAP(const Ref<OfferData>& record);
  void SaveOfferToPlayerData(const Ref<Offer>& offer);
  void LoadPredefinedOffers(Player& player);
  void LoadGeneratedOffers(Player& player);
  // The steps of a refresh that make no wait, run again once the backend's offers came.
  void RefreshRegistry(Player& player);
  // The backend's offers once ten minutes have passed since the last fetch, or at once when one was bought up; true
  // when the backend was asked, whatever it answered, or held offers were dropped.
  Task<bool> RefreshBackendOffers();
  // Drops every held backend offer that was bought as often as it allows.
  bool FilterOutPurchased();
  void RegisterBackendOffers(Player& player);
  // The saved hero-upgrade offers that can still be bought.
  void RefreshHeroUpgradeOffers(Player& player);
  void StartOfferIfAllowed(const Ref<Offer>& offer, Player& player);
  bool ConditionHolds(const OfferData& data, Player& player);
  void RefreshShopOffers();
  // The offer that the kingdom's new level starts waits for the next moment the game may show one.
  Task<> KingdomLevelShown(int32_t level);
  void SalesUpdated();
  void DailyPackUpdated(const std::string& packId);
  void QuestChanged(const QuestData& quest);
  void PurchaseGranted();
  void PlayerReplaced(Player&);
  void Subscribe(Player& player);

  Inject<IInAppPurchaseService> purchases;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameProgressManager> gameProgress;
  Inject<IUnlockConditionsManager> unlockConditions;
  Inject<IPlayerKingdomLevelManager> kingdomLevel;
  Inject<IPurchasedOffers> purchasedOffers;
  Inject<ITimeProvider> timeProvider;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<IOffersBackendServices> backendServices;
  Inject<IHeroUpgradeOffersGenerator> heroUpgradeOffersGenerator;
  Inject<IAnalyticsManager> analytics;
  Inject<HeroUpgradeOfferConfiguration> heroUpgradeConfiguration;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IPlayerNotices> notices;
  Inject<IUpdateManager<IManagedUpdatable>> updateManager;

  std::vector<Ref<Offer>> registered;
  std::vector<CategorizedOffers> shopOffers;
  Weak<Player> subscribed;
  std::vector<Ref<OfferData>> backendOffersResultHolder;
  int64_t lastBackendRefreshTime = 0;
  bool isRefreshing = false;
  bool hasRegistry = false;
  OfferPresentation presentation{*this};
};

}  // namespace velmora
