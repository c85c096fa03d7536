/*
 * Fetches the player's offers from the backend and turns each one that can still be bought into an
 * OfferData. GetOffers waits for sign-in, calls the remote function, then filters, maps and
 * reports the offers one by one. Purchase counts come from the local save, and the set of reported
 * ids lasts across calls.
 */
#include "game/shop/offers/offers_backend_services.h"

#include "core/mapping/model_mapper.h"
#include "game/backend/connection/wait_for_backend.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/data/offers/offer_data.h"
#include "game/rewards/mapping/reward_mappers.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "game/shop/offers/offers_unlock_conditions.h"

namespace velmora {

bool OfferBackendServices::IsBoughtUp(int32_t maxPurchaseAmount, int32_t countPurchased) {
  // An offer bought more often than it allows, as an earlier build let happen, is bought up as well.
  return maxPurchaseAmount >= 1 && countPurchased >= maxPurchaseAmount;
}

Task<BackendResult<std::vector<Ref<OfferData>>>> OfferBackendServices::GetOffers() {
  const bool isSignedIn = co_await WaitForBackend([this] { return backend->IsAuthenticated(); });
  if (!isSignedIn) co_return {ErrorData{CONNECTION_ISSUE_MESSAGE}, ResultErrorReportMode::None};
  const BackendResult<AllBackendOffersDto> reply = co_await backend->ExecuteRemoteFunctionWithData<AllBackendOffersDto>(
      ServerContract::Functions::OFFERS_GET, backend->GetFunctionParamsDict());
  // The call has logged a lost connection as a warning already.
  if (!reply.IsOk()) {
    co_return {reply.Error(),
               reply.Error().isLostConnection ? ResultErrorReportMode::None : ResultErrorReportMode::Error};
  }
  const AllBackendOffersDto& all = reply.Value();
  // An empty segment leaves the one that analytics already has.
  if (!all.userCoreSegment.empty()) analytics->UpdateUserCoreSegment(all.userCoreSegment);
  std::vector<Ref<OfferData>> offers;
  const auto mapRewards = [this](const BackendOfferDTO& dto) {
    UnadjustedRewardDTOs rewards;
    for (const UnadjustedPlayerRewardDTO& reward : dto.rewards)
      rewards.push_back(MakeRef<UnadjustedPlayerRewardDTO>(reward));
    return mapper->MapTo<UnadjustedRewardDTOs, std::vector<Ref<PlayerReward>>>(rewards);
  };
  for (const BackendOfferDTO& dto : all.offers) {
    // Skipped before the report below, so an offer that is bought up is neither reported nor
    // marked as reported.
    if (IsBoughtUp(dto.maxPurchaseAmount, purchasedOffers->GetCountPurchased(dto.id))) continue;
    offers.push_back(OfferData::CreateFromBackendOffer(dto, unlockConditions->BackendOffersStageId(), mapRewards));
    // insert yields true only for an id new to the set, so fetching again does not report twice.
    // Offers that share an analyticsId are reported once between them.
    if (reportedToAnalytics.insert(dto.analyticsId).second) analytics->ReportOfferReceived(dto);
  }
  co_return offers;
}

}  // namespace velmora
