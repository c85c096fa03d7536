/*
 * Sorts the registered offers into the scene's bubble slots and brings chosen ones up as popups,
 * handing them to the presenter as view models. SelectFeaturedOffer fills the slots and ends by
 * sending them to the bubbles; ShowSaleOrOffer later copies those slots into offerQueue, so it
 * needs a selection first to have slots to queue. ShowNextOffer then takes offers from that queue
 * until one uses its turn. Slots and queue can outlive a refresh of the registry, so both are
 * looked up again by id before use. The queue and the start of an offer share presentedAsPopups,
 * which keeps one offer from coming up through both.
 */
#include "game/shop/offers/offer_presentation.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/random/game_random.h"
#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/offers_unlock_conditions.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/tutorials/i_tutorial_service.h"

namespace velmora {

// The flag matters beyond emptying the queue: kingdom level offers are no longer queued
// afterwards, and ShowNextOffer and ShowOfferAtItsStart return false.
void OfferPresentation::Dispose() {
  presenter = nullptr;
  isDisposed = true;
  offerQueue.clear();
}

void OfferPresentation::ClearSlots() {
  featuredOffer = promotedOffer = promotedOffer2 = promotedOfferExtra = progressionOffer = progressionOfferExtra =
      starterOffer = heroUpgradeOffer = nullptr;
}

void OfferPresentation::ClearPresenter(IOfferPresenter* value) {
  // Only the current presenter can remove itself. If a new scene has set its presenter before the
  // old scene lets go, the old one's late call leaves the new one in place.
  if (presenter == value) presenter = nullptr;
}

void OfferPresentation::HideWhenFeaturedEnded() {
  // HideOffer empties featuredOffer, so this stays quiet until a selection fills the slot again.
  if (featuredOffer && (IsInPast(featuredOffer->EndTime(), *timeProvider) || featuredOffer->DidPurchase())) HideOffer();
}

void OfferPresentation::QueueKingdomLevelOffer(int32_t level) {
  if (isDisposed || !offers.IsRegistryKnown()) return;
  const std::vector<Ref<Offer>>& registered = offers.RegisteredOffers();
  const auto found = std::ranges::find_if(registered, [level](const Ref<Offer>& offer) {
    // The level must match exactly, and the first match in registry order wins: reaching level 7
    // does not bring up an offer set for level 5.
    return offer->Data().conditionType == OfferConditionType::KingdomLevelReached &&
           offer->Data().kingdomLevelCondition == level;
  });
  // No signal: the scene's popups take it at their next chance.
  if (found == registered.end()) return;
  offerQueue.push_back(*found);
}

void OfferPresentation::QueueHeroUpgradeOffer(const Ref<Offer>& offer) {
  const bool waits =
      std::ranges::any_of(offerQueue, [](const Ref<Offer>& queued) { return queued->Data().IsHeroUpgrade(); });
  // A second upgrade offer that arrives while one waits is dropped, not lined up behind it. Once
  // ShowNextOffer has popped the first, another can be queued.
  if (!waits) offerQueue.push_back(offer);
}

Ref<IOfferPanelViewModel> OfferPresentation::CreateOfferLayoutViewModel(const Ref<Offer>& offer) {
  viewingContexts->PushDefaultContextNoAllocs(PlayerViewingContextSource::OffersViewModelCreateOfferLayoutViewModel,
                                              PushMode::PushIgnoringLock);
  // Declared right after the push, so the context is popped on every way out, also when Init
  // refuses the config, and stays in place while the view model is built and initialised.
  const ScopeGuard pop(
      [this] { viewingContexts->PopContext(PlayerViewingContextSource::OffersViewModelCreateOfferLayoutViewModel); });
  const auto viewModel = MakeRef<OfferPanelViewModel>(offer, &*purchasedOffers, seasonManager.TryGet());
  const Ref<OfferLayoutConfig> config = layoutConfigs->GetByType(viewModel->LayoutType());
  // Null tells ShowOfferReady and PresentOfferToPlayer that the offer has no usable layout, and
  // they then show nothing.
  return viewModel->Init(config.Get()) ? Ref<IOfferPanelViewModel>(viewModel) : nullptr;
}

Ref<Offer> OfferPresentation::Resolve(const Ref<Offer>& slot) const {
  if (!slot) return nullptr;
  // Returning the registry's present object, not the one in the slot, is what lets
  // SelectFeaturedOffer compare its slots with the registered offers.
  const Ref<Offer> current = offers.RegisteredOffer(slot->UniqueIdWithFallback());
  return current && current->IsAvailableForPurchase() && OffersViewModel::ShouldShowOfferToPlayer(*current) ? current
                                                                                                            : nullptr;
}

// Without the hide, earlier choices that still resolve keep their slots, and a newcomer takes the
// first promoted or progression slot only if that is empty or it ends sooner. The featured offer
// is chosen anew each time.
void OfferPresentation::SelectFeaturedOffer(bool shouldHideAndRefresh) {
  if (shouldHideAndRefresh) HideOffer();
  featuredOffer = nullptr;
  possibleFeaturedOffers.clear();
  // A slot kept from an earlier selection may name an offer that was bought or ran out since, or an object that a
  // refresh replaced: each is looked up again, and dropped when it can no longer be bought.
  for (Ref<Offer>* slot : {&starterOffer, &promotedOffer, &promotedOffer2, &promotedOfferExtra, &progressionOffer,
                           &progressionOfferExtra, &heroUpgradeOffer}) {
    *slot = Resolve(*slot);
  }
  if (offers.IsRegistryKnown()) {
    for (const Ref<Offer>& offer : offers.RegisteredOffers()) {
      const OfferData& data = offer->Data();
      if (data.IsArtifactsOffer() || data.IsOrbOffer()) continue;
      if (!offer->IsAvailableForPurchase() || !OffersViewModel::ShouldShowOfferToPlayer(*offer)) continue;
      // The id only has to contain the starter id. This test comes before IsPromoted, so a
      // promoted starter offer stays out of the promoted slots; if several match, the last one in
      // the registry is kept.
      if (data.id.find(GameConsts::Shop::Offers::OFFER_STARTER_ID) != std::string::npos) {
        starterOffer = offer;
      } else if (offer->IsPromoted()) {
        // A kept offer has its slot already. Without this skip, one still in the second slot could
        // also enter the first after Resolve emptied that, and show twice.
        if (offer == promotedOffer || offer == promotedOffer2 || offer == promotedOfferExtra) continue;
        // The offer that ends soonest leads, and the slots behind it hold what it pushed back. End
        // times of 30, 20 and 10, met in that order, leave 10 first, 20 second and 30 as the
        // extra.
        if (!promotedOffer || offer->EndTime() < promotedOffer->EndTime()) {
          promotedOfferExtra = promotedOffer2;
          promotedOffer2 = promotedOffer;
          promotedOffer = offer;
        }
      } else if (data.IsHeroUpgrade()) {
        // The slot feeds only the session's popups, so nothing new is put in it once those have
        // had their turn.
        if (!didShowOfferToPlayerInCurrentSession) heroUpgradeOffer = offer;
      } else {
        // Added before its slot is decided, because a later offer may push it out of both
        // progression slots, and it then has to remain a candidate for the featured bubble.
        possibleFeaturedOffers.push_back(offer);
        if (offer == progressionOffer || offer == progressionOfferExtra) continue;
        if (!data.IsBackendOffer() && (!progressionOffer || offer->EndTime() < progressionOffer->EndTime())) {
          progressionOfferExtra = progressionOffer;
          progressionOffer = offer;
        }
      }
    }
    // Whatever ended up in a progression slot leaves the candidates, so that one offer does not
    // fill two bubbles.
    std::erase_if(possibleFeaturedOffers,
                  [&](const Ref<Offer>& o) { return o == progressionOffer || o == progressionOfferExtra; });
    // The first candidate that is neither generated nor from the backend wins outright; the random
    // draw is reached only when there is none.
    const auto predefined = std::ranges::find_if(possibleFeaturedOffers, [](const Ref<Offer>& o) {
      return !o->WasGenerated() && !o->Data().IsHeroUpgrade() && !o->Data().IsBackendOffer();
    });
    featuredOffer =
        predefined != possibleFeaturedOffers.end() ? *predefined : ChooseRandomOffer(possibleFeaturedOffers);
  }
  ShowOffers();
}

// Takes its own copy of the candidates, so the tier filter below leaves possibleFeaturedOffers as
// it was. The filter applies only after a first purchase; before that, each candidate has the same
// chance.
Ref<Offer> OfferPresentation::ChooseRandomOffer(std::vector<Ref<Offer>> candidates) {
  if (candidates.empty()) return nullptr;
  if (purchasedOffers->DidPurchaseAnyOffer()) {
    const Ref<Player> player = localPlayerProvider->LocalPlayer();
    const int32_t bought = player ? player->Data().offerTier : 0;
    std::vector<Ref<Offer>> kept;
    // Candidates of a category not listed here drop out, which is one way the kept list can end up
    // empty.
    for (const OfferCategory category : {OfferCategory::Special, OfferCategory::Artifacts, OfferCategory::Orbs}) {
      std::vector<Ref<Offer>> inCategory;
      for (const Ref<Offer>& offer : candidates) {
        if (OffersViewModel::GetCategoryForOfferData(offer->Data()) == category) inCategory.push_back(offer);
      }
      int32_t highest = 0;
      for (const Ref<Offer>& offer : inCategory) highest = std::max(highest, offer->Tier());
      for (const Ref<Offer>& offer : inCategory) {
        // Keeps offers at or above the player's tier, or the category's best when none reaches it.
        // With tiers 1, 3 and 5, a player at 3 keeps 3 and 5, and a player at 6 keeps only 5.
        // Backend offers pass whatever their tier.
        if (offer->Data().IsBackendOffer() || (highest < bought ? offer->Tier() == highest : offer->Tier() >= bought))
          kept.push_back(offer);
      }
    }
    candidates = std::move(kept);
    if (candidates.empty()) return nullptr;
  }
  return candidates.at(static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(candidates.size()) - 1)));
}

void OfferPresentation::ShowOffers() {
  ShowOfferReady(promotedOffer, OfferReadyAction::InitPromoted);
  if (!starterOffer) ShowOfferReady(promotedOffer2, OfferReadyAction::InitPromoted2);
  ShowOfferReady(progressionOffer, OfferReadyAction::InitProgression);
  // The extras come before the featured choice, so one that was pushed out of the leading slots
  // still gets a bubble. A featuredOffer passed over here can still be queued as a popup by
  // ShowSaleOrOffer.
  const Ref<Offer> featured = promotedOfferExtra      ? promotedOfferExtra
                              : progressionOfferExtra ? progressionOfferExtra
                                                      : featuredOffer;
  ShowOfferReady(featured, OfferReadyAction::InitFeatured);
}

void OfferPresentation::ShowOfferReady(const Ref<Offer>& offer, OfferReadyAction action) {
  if (!offer || !presenter) return;
  if (const Ref<IOfferPanelViewModel> viewModel = CreateOfferLayoutViewModel(offer))
    presenter->OnOfferReady({action, viewModel});
}

void OfferPresentation::HideOffer() {
  // The slots are emptied before the refresh, so that anything the refresh selects into them is
  // not wiped afterwards. starterOffer is left alone, and the next selection resolves it again.
  featuredOffer = promotedOffer = promotedOffer2 = promotedOfferExtra = progressionOffer = progressionOfferExtra =
      heroUpgradeOffer = nullptr;
  if (presenter) presenter->OnRequestHideOffer();
  offers.Refresh();
}

void OfferPresentation::ShowSaleOrOffer() {
  if (didShowOfferToPlayerInCurrentSession) return;
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const Ref<LiveSaleData> sale = player ? player->SalesManager().ActiveSale() : nullptr;
  // OnSaleReady stands last because it acts: it is asked only when all else allows the sale. If it
  // declines, the session's turn goes to the offers below.
  if (sale && offersUnlockConditions->AreOffersUnlocked() && presenter && presenter->OnSaleReady(sale)) {
    didShowOfferToPlayerInCurrentSession = true;
    return;
  }
  constexpr auto limit = static_cast<size_t>(GameConsts::Shop::Offers::MAX_OFFER_POPUPS);
  // The order is the priority when room runs short. Offers already waiting count towards the
  // limit: with a limit of 3 and one in the queue, only the first two filled slots are added.
  for (const Ref<Offer>& slot : {starterOffer, progressionOffer, promotedOffer, heroUpgradeOffer, progressionOfferExtra,
                                 promotedOffer2, featuredOffer}) {
    if (slot && offerQueue.size() < limit) offerQueue.push_back(slot);
  }
  // The session's turn is not used up here, so a later call can try again once there are offers.
  if (offerQueue.empty()) return;
  didShowOfferToPlayerInCurrentSession = true;
  signalBus->Fire(ShowPopupRequestSignal{});
}

bool OfferPresentation::ShowNextOffer() {
  while (!isDisposed && !offerQueue.empty()) {
    // The registered offer now, which a refresh since the queueing may have replaced, bought up or let run out.
    const Ref<Offer> queued = offerQueue.front();
    // Popped before it is presented, so an offer that cannot be shown is dropped, not retried, and
    // the loop must end. The copy taken above keeps the object alive after the pop.
    offerQueue.pop_front();
    const std::string id = queued->UniqueIdWithFallback();
    const Ref<Offer> offer = offers.RegisteredOffer(id);
    // One that was put up already, at its start or by an earlier turn, gives its turn to the next; one that comes up
    // only as it starts still takes its turn below, as shown, whether its start put it up or not.
    const bool onlyAtItsStart = offer && offer->Data().popupType == OfferPopupType::OfferStart;
    if (presentedAsPopups.contains(id) && !onlyAtItsStart) continue;
    // This popup gets no view model, so a presenter must not read one for this action. The turn
    // counts as taken even when no presenter is set.
    if (offer && offer->Data().IsHeroUpgrade()) {
      presentedAsPopups.insert(id);
      if (presenter) presenter->OnOfferReady({OfferReadyAction::ShowHeroUpgradeOfferPopup, nullptr});
      return true;
    }
    // An offer that comes up only as it starts counts as shown here without coming up: the notice of its start is
    // what puts it up.
    if (PresentOfferToPlayer(offer, OfferPopupType::GameStart, nullptr)) {
      if (!onlyAtItsStart) presentedAsPopups.insert(id);
      return true;
    }
  }
  return false;
}

void OfferPresentation::ForceShowOfferIfAllowed(const Ref<Offer>& offer, const OfferScreen& offerScreen) {
  if (tutorials->IsTutorialPlaying()) return;
  // The offer screen is showing one already.
  if (presenter && presenter->OnQueryPresentingOffer()) return;
  if (!offer) return;
  // Passing the offer's own type lets each type but None through, and the popup is not recorded,
  // so it may come up again. An empty offerScreen becomes a null pointer, because calling an empty
  // std::function throws.
  PresentOfferToPlayer(offer, offer->Data().popupType, offerScreen ? &offerScreen : nullptr);
}

bool OfferPresentation::ShowOfferAtItsStart(const std::string& uniqueId) {
  if (isDisposed || presentedAsPopups.contains(uniqueId)) return false;
  const Ref<Offer> offer = offers.RegisteredOffer(uniqueId);
  // A hero's upgrade offer is queued for its own popup as it starts, and comes up there, in the queue's turn.
  if (offer && offer->Data().IsHeroUpgrade()) return false;
  // A failure records nothing, which leaves the offer free to come up later from the queue.
  if (!PresentOfferToPlayer(offer, OfferPopupType::OfferStart, nullptr)) return false;
  presentedAsPopups.insert(uniqueId);
  return true;
}

bool OfferPresentation::PresentOfferToPlayer(const Ref<Offer>& offer, OfferPopupType popupType,
                                             const OfferScreen* offerScreen) {
  if (!offer || !offer->IsAvailableForPurchase()) return false;
  const Ref<IOfferPanelViewModel> viewModel = CreateOfferLayoutViewModel(offer);
  if (!viewModel) return false;
  const OfferPopupType own = offer->Data().popupType;
  // True means dealt with, not shown: an offer of type GameStart asked for at OfferStart ends here
  // with no popup and no analytics report. Both passes at either moment.
  if (own == OfferPopupType::None || (own != OfferPopupType::Both && own != popupType)) return true;
  // The presenter has first claim, and the offer screen is the fallback when there is none or it
  // declines. The report is sent only once the presenter has accepted.
  if (presenter && presenter->OnOfferReady({OfferReadyAction::ShowOfferPopup, viewModel})) {
    analytics->ReportOfferShown(*offer);
    return true;
  }
  if (offerScreen) {
    analytics->ReportOfferShown(*offer);
    (*offerScreen)(viewModel);
    return true;
  }
  VortisanLogger::LogWarning("Unexpected, without specifying a valid instance of offerScreenUIController!");
  return false;
}

void OfferPresentation::AnnounceSaleEnded() {
  if (presenter) presenter->OnSaleEnded();
}

}  // namespace velmora
