/*
 * Reports what a player sees, clicks and buys in the shop as analytics events. Several offer
 * events share the WithOffer helpers, which add layout, background and group to the parameters,
 * with fallbacks where an offer lacks them. Received offers first pass RememberOffer, which keeps
 * reported ids in the player's data so that repeats are dropped. Showing or buying the starter
 * offer sends a second event of its own, and starting a purchase or reporting its local price also
 * sends a social event.
 */
#include "game/services/analytics/analytics_manager.h"

#include <optional>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_scene_navigation_service.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offer_layout_dto.h"

namespace velmora {

namespace {

constexpr char STARTER_OFFER_ID[] = "offer.starter";

// An offer may come without layouts; the null this gives is accepted by WithOffer, which then
// reports the layout as "default".
Ref<OfferLayoutDto> FirstLayout(const OfferData& data) { return data.layout.empty() ? nullptr : data.layout.front(); }

// The background is the layout's, or the scenery's where the event names one: only a received offer does.
AnalyticsParameters WithOffer(AnalyticsParameters parameters, std::optional<BattleScenery> backgroundType,
                              const Ref<OfferLayoutDto>& layout, const std::string& group) {
  parameters.emplace_back("OfferLayout", layout && !layout->type.empty() ? layout->type : "default");
  if (layout && !layout->background.empty()) {
    parameters.emplace_back("OfferBackground", layout->background);
  } else if (backgroundType) {
    // Reached only when the layout names no background; if there is no scenery either, the key is
    // left out.
    parameters.emplace_back("OfferBackground", *backgroundType);
  }
  if (!group.empty()) parameters.emplace_back("offerGroup", group);
  return parameters;
}

// Null data returns the parameters as they came, without even the default layout, so a purchase
// outside an offer has no layout or group keys. The scenery is passed as unset, so only the layout
// can supply a background.
AnalyticsParameters WithOffer(AnalyticsParameters parameters, const OfferData* data) {
  return data ? WithOffer(std::move(parameters), std::nullopt, FirstLayout(*data), data->groupName) : parameters;
}

const char* OfferTypeName(const Offer& offer) {
  // Tested first, so a one-time offer that was also generated is "One Time", not "Random".
  if (offer.isOneTimeOffer) return "One Time";
  return offer.Data().wasGenerated ? "Random" : "Special";
}

}  // namespace

void AnalyticsManager::ReportItemClicked(const std::string& itemName) {
  ReportGenericEvent("ItemClicked", {{"ItemName", itemName}});
}

void AnalyticsManager::ReportConfirmPurchaseShown(const std::string& itemName) {
  if (itemName.empty()) {
    VortisanLogger::LogError("No analytics name for item!");
    return;
  }
  ReportGenericEvent("ConfirmPurchase", {{"ItemName", itemName}});
}

void AnalyticsManager::ReportItemAcquired(const std::string& itemName, int64_t balance, int64_t amount) {
  ReportGenericEvent("ItemAcquired", {{"ItemName", itemName}, {"ItemAmount", amount}, {"Balance", balance}});
}

void AnalyticsManager::ReportGetMoreScreenOpened(int32_t numOfSuggestions, const std::string& type,
                                                 int32_t numOfCurrentItems, const std::string& gameSource) {
  ReportGenericEvent("GetMoreScreenOpened", {{"ActiveScene", sceneNavigationService->GetMainSceneName()},
                                             {"NumOfSuggestions", numOfSuggestions},
                                             {"Type", type},
                                             {"NumOfCurrentItems", numOfCurrentItems},
                                             {"GameSource", gameSource}});
}

void AnalyticsManager::ReportGetMoreSuggestionClicked(const std::string& suggestionClicked, const std::string& type,
                                                      int32_t numOfCurrentItems, const std::string& gameSource) {
  ReportGenericEvent("GetMoreSuggestionClicked", {{"SuggestionClicked", suggestionClicked},
                                                  {"Type", type},
                                                  {"NumOfCurrentItems", numOfCurrentItems},
                                                  {"GameSource", gameSource}});
}

void AnalyticsManager::ReportSaleShown(SaleType saleType) { ReportGenericEvent("SaleShown", {{"sale", saleType}}); }

// Tells whether the offer should be reported, and notes its id as a side effect. Without a local
// player nothing can be noted and the answer is true, so the same offer may then be reported
// again.
bool AnalyticsManager::RememberOffer(const std::string& analyticsId) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return true;
  // Must stay a reference: a copy would lose the new id, and repeats would be reported.
  std::vector<std::string>& reported = player->Data().reportedOffers;
  if (Contains(reported, analyticsId)) return false;
  // New ids go to the back, so the front holds the oldest; once that id is dropped, its offer
  // counts as new again.
  if (reported.size() > MAX_OFFERS_ANALYTICS_IDS_TO_REMEMBER) reported.erase(reported.begin());
  reported.push_back(analyticsId);
  return true;
}

void AnalyticsManager::ReportOfferReceived(const BackendOfferDTO& dto) {
  if (!RememberOffer(dto.analyticsId)) return;
  ReportGenericEvent("OfferReceived",
                     WithOffer({{"OfferId", dto.analyticsId}}, dto.backgroundType, dto.layout, dto.groupName));
}

// Uses the same list of ids as the overload for backend data, so an offer that arrives both ways
// under one id is reported once while the id is remembered.
void AnalyticsManager::ReportOfferReceived(const Offer& offer) {
  if (!RememberOffer(offer.AnalyticsIdWithFallback())) return;
  const OfferData& data = offer.Data();
  ReportGenericEvent("OfferReceived", WithOffer({{"OfferId", offer.AnalyticsIdWithFallback()}}, data.backgroundType,
                                                FirstLayout(data), data.groupName));
}

void AnalyticsManager::ReportOfferShown(const Offer& offer) {
  const OfferData& data = offer.Data();
  AnalyticsParameters parameters = {{"offerId", data.AnalyticsIdWithFallback()}, {"isPromoted", data.isPromoted}};
  const auto orbs = Find(data.rewards, [](const auto& reward) { return reward->rewardType == RewardType::evoItem; });
  // The hero is read from the item id of an evoItem reward, and only for a hero upgrade; otherwise
  // the event has no hero key.
  if (data.IsHeroUpgrade() && orbs) parameters.emplace_back("hero", HeroName(orbs->itemId));
  if (!data.groupName.empty()) parameters.emplace_back("offerGroup", data.groupName);
  parameters.emplace_back("offerType", OfferTypeName(offer));
  ReportGenericEvent("OfferShown", parameters);
  if (data.AnalyticsIdWithFallback() == STARTER_OFFER_ID) ReportGenericEvent("OfferStarterShown");
}

void AnalyticsManager::ReportOfferOnScreen(const OfferData& data) {
  ReportGenericEvent("OfferOnScreen", WithOffer({{"OfferId", data.AnalyticsIdWithFallback()}}, &data));
}

void AnalyticsManager::ReportOfferBubbleClicked(const Offer& offer) {
  ReportGenericEvent("OfferBubbleClicked",
                     {{"offerId", offer.AnalyticsIdWithFallback()}, {"isPromoted", offer.Data().isPromoted}});
}

void AnalyticsManager::ReportOfferPurchased(const std::string& offerId, std::optional<int32_t> characterId,
                                            const OfferData* offerData) {
  AnalyticsParameters parameters = {{"offerId", offerId}};
  if (characterId) parameters.emplace_back("hero", HeroName(*characterId));
  ReportGenericEvent("OfferPurchased", WithOffer(parameters, offerData));
  // A second event without parameters, sent after the general one, which the starter offer gets
  // too.
  if (offerId == STARTER_OFFER_ID) ReportGenericEvent("OfferStarterPurchased");
}

void AnalyticsManager::ReportIAPTransactionStarted(const std::string& itemId, const OfferData* offerData) {
  AnalyticsParameters parameters = {{"ItemID", itemId}};
  // The empty group makes WithOffer skip offerGroup, so this event gains only the layout and its
  // background.
  if (offerData) parameters = WithOffer(parameters, std::nullopt, FirstLayout(*offerData), "");
  ReportGenericEvent("IAPStart", parameters);
  ReportSocialEvent("IAPStart");
}

void AnalyticsManager::ReportIAPTransactionFailed(const std::string& itemId, int32_t error, const std::string& source) {
  ReportGenericEvent("IAPError", {{"itemId", itemId}, {"error", error}, {"source", source}});
}

void AnalyticsManager::ReportIAPTransactionSuccessful(const std::string& productId, double usdPriceForAnalytics) {
  AnalyticsParameters parameters = {{"productId", productId}};
  // A price of 0 is taken as no price: the success is still reported, but without usdPrice.
  if (usdPriceForAnalytics != 0) parameters.emplace_back("usdPrice", usdPriceForAnalytics);
  ReportGenericEvent("IAPSuccess", parameters);
}

void AnalyticsManager::ReportInAppPurchase(double localizedPrice, const std::string& currencyCode) {
  ErrorReportWrapper::Breadcrumb(Format("Report purchase to Facebook {0} {1}", localizedPrice, currencyCode));
  // The price is turned into text with Format, and the currency code travels beside it because the
  // amount is in local money.
  ReportSocialEvent("Purchase", {{"price", Format("{0}", localizedPrice)}, {"currency", currencyCode}});
}

}  // namespace velmora
