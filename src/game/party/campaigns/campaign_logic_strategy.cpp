/*
 * Routes campaign tile operations by area type, either to the guild backend or to an immediate
 * answer. The guild strategy forwards abandon and complete requests and reports both outcomes
 * through one callback, while the selector indexes the injected strategies by the area type each
 * one reports, so that callers can look one up.
 */
#include "game/party/campaigns/campaign_logic_strategy.h"

#include <stdexcept>

#include "game/backend/campaigns/guild_campaign_dtos.h"
#include "game/backend/campaigns/i_guild_campaigns_firebase_manager.h"
#include "game/maps/campaign/random_area.h"

namespace velmora {

namespace {

// The reply of a tile operation, and a refusal when the backend could not be reached.
IGuildCampaignsFirebaseManager::Receiver<TileOperationResultDto> Replied(
    const ICampaignLogicStrategy::TileCallback& callback) {
  // A refusal by the backend also comes this way, as false with a reply. The pointer refers to the
  // receiver's argument, so a callback that needs the data later must copy it.
  return [callback](const TileOperationResultDto& reply) { callback(reply.success, &reply); };
}

ErrorDataCallback Failed(const ICampaignLogicStrategy::TileCallback& callback) {
  // The null reply sets a failed request apart from a refusal; callbacks must check the pointer
  // before reading it.
  return [callback](const ErrorData&) { callback(false, nullptr); };
}

}  // namespace

AreaType OfflineCampaignLogicStrategy::GetAreaType() const { return AreaType::Offline; }

AreaType GuildCampaignLogicStrategy::GetAreaType() const { return AreaType::Guild; }

void GuildCampaignLogicStrategy::AttemptAbandonTile(const RandomArea& area, OffsetCoord location,
                                                    TileCallback callback) {
  backend->AbandonTile(area.detachedRandomAreaId.value().id, location, Replied(callback), Failed(callback));
}

void GuildCampaignLogicStrategy::AttemptCompleteTile(const RandomArea& area, OffsetCoord location,
                                                     TileCallback callback) {
  backend->CompleteTile(area.detachedRandomAreaId.value().id, location, Replied(callback), Failed(callback));
}

void GuildCampaignLogicStrategy::SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) {
  // False leaves the state untouched; it does not take back an earlier InProgress.
  if (setTileInProgress) tile.state = CampaignHexState::InProgress;
}

CampaignLogicStrategySelector::CampaignLogicStrategySelector() {
  for (const auto& strategy : InjectAll<ICampaignLogicStrategy>().Get()) {
    // emplace keeps an existing entry and reports false, so a second strategy for one type stops
    // construction instead of being silently dropped.
    if (!strategies.emplace(strategy->GetAreaType(), strategy).second)
      throw std::logic_error("Found duplicate campaign logic strategy for campaign type: " +
                             ToString(strategy->GetAreaType()));
  }
}

Ref<ICampaignLogicStrategy> CampaignLogicStrategySelector::GetCampaignLogicStrategy(AreaType areaType) const {
  return strategies.contains(areaType) ? strategies.at(areaType) : nullptr;
}

}  // namespace velmora
