#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offer_panel_view_model.h"

namespace velmora {

class IAnalyticsManager;
class ILocalPlayerProvider;
class IOffersUnlockConditions;
class IPlayerViewingContextManager;
class IProjectContextSignalBus;
class IPurchasedOffers;
class ISeasonManager;
class ITimeProvider;
class ITutorialService;
class OffersViewModel;
struct AllOfferLayoutConfigs;
struct LiveSaleData;

VELMORA_ENUM(OfferReadyAction, ShowOfferPopup = 0, InitFeatured = 1, InitPromoted = 2, InitPromoted2 = 3,
             ShowHeroUpgradeOfferPopup = 4, InitProgression = 5);

struct OfferReadyEventArgs {
  OfferReadyAction action = OfferReadyAction::InitFeatured;
  Ref<IOfferPanelViewModel> offerPanelViewModel;
};

// What a scene's offer bubbles do with the offers that the controller chooses. Each answer tells whether it acted.
class IOfferPresenter {
 public:
  virtual ~IOfferPresenter() = default;
  virtual bool OnOfferReady(const OfferReadyEventArgs& args) = 0;
  virtual bool OnSaleReady(const Ref<LiveSaleData>& sale) = 0;
  virtual bool OnQueryPresentingOffer() = 0;
  virtual void OnRequestHideOffer() = 0;
  virtual void OnSaleEnded() = 0;
};

// The offers controller's second half: which of the registered offers fill the scene's bubbles, and which come up
// before the player by themselves, once a session or as they start. It reads the controller's registry and never
// changes it; hiding the bubbles asks the controller for a refresh.
class OfferPresentation {
 public:
  // The offer screen's show, for an offer that no bubble of the scene takes.
  using OfferScreen = std::function<void(const Ref<IOfferPanelViewModel>&)>;

  explicit OfferPresentation(OffersViewModel& offers) : offers(offers) {}

  // No offer is put up any more: the queue is emptied and the bubbles are let go of.
  void Dispose();
  // A new player's offers are registered afresh, so no slot may keep one of the old player's.
  void ClearSlots();
  void SetPresenter(IOfferPresenter* value) { presenter = value; }
  void ClearPresenter(IOfferPresenter* value);

  Ref<IOfferPanelViewModel> CreateOfferLayoutViewModel(const Ref<Offer>& offer);
  // Fills the bubbles' slots from the registered offers; hides them first when asked.
  void SelectFeaturedOffer(bool shouldHideAndRefresh);
  // The featured bubble's offer that ran out or was bought hides the bubbles, and the refresh chooses them again.
  void HideWhenFeaturedEnded();
  // Once a session: the running sale, or else up to three offers queued to be shown one by one.
  void ShowSaleOrOffer();
  bool ShowNextOffer();
  void ForceShowOfferIfAllowed(const Ref<Offer>& offer, const OfferScreen& offerScreen);
  bool ShowOfferAtItsStart(const std::string& uniqueId);
  // One hero's upgrade at a time waits to be shown; the queue's limit is the session's, not this one's.
  void QueueHeroUpgradeOffer(const Ref<Offer>& offer);
  // The offer that the kingdom's new level starts waits for the next moment the game may show one.
  void QueueKingdomLevelOffer(int32_t level);
  void AnnounceSaleEnded();

  const Ref<Offer>& PromotedOffer() const { return promotedOffer; }
  bool DidShowOfferToPlayerInCurrentSession() const { return didShowOfferToPlayerInCurrentSession; }
  const std::deque<Ref<Offer>>& OfferQueue() const { return offerQueue; }

 private:
  void ShowOffers();
  void ShowOfferReady(const Ref<Offer>& offer, OfferReadyAction action);
  void HideOffer();
  // The registered offer behind a slot, while it can still be bought; a refresh replaces the registered objects.
  Ref<Offer> Resolve(const Ref<Offer>& slot) const;
  Ref<Offer> ChooseRandomOffer(std::vector<Ref<Offer>> candidates);
  bool PresentOfferToPlayer(const Ref<Offer>& offer, OfferPopupType popupType, const OfferScreen* offerScreen);

  OffersViewModel& offers;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IOffersUnlockConditions> offersUnlockConditions;
  Inject<IPurchasedOffers> purchasedOffers;
  Inject<ITimeProvider> timeProvider;
  Inject<AllOfferLayoutConfigs> layoutConfigs;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<ISeasonManager> seasonManager;
  Inject<IAnalyticsManager> analytics;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<ITutorialService> tutorials;

  Ref<Offer> featuredOffer, promotedOffer, promotedOffer2, promotedOfferExtra, progressionOffer, progressionOfferExtra,
      starterOffer, heroUpgradeOffer;
  std::vector<Ref<Offer>> possibleFeaturedOffers;
  std::deque<Ref<Offer>> offerQueue;
  // The offers put up as popups this session: one that its start and the session's popups both bring comes up once.
  std::set<std::string> presentedAsPopups;
  // Never cleared while the game runs: the sale or the offers are put before the player once a session.
  bool didShowOfferToPlayerInCurrentSession = false;
  bool isDisposed = false;
  IOfferPresenter* presenter = nullptr;
};

}  // namespace velmora
