/*
 * Decides how a campaign's tiles are entered, abandoned and completed, with one strategy per area
 * type that the selector looks up. The offline strategy answers at once, without a request. The
 * guild strategy sends these operations through Attempt, which runs the backend call, under the
 * loading overlay if there is one, and turns the reply or its absence into the caller's callback.
 * Its timing and titles rest on the event data of the local player's areas; while that is not
 * loaded, the campaign counts as ended.
 */
#include "game/campaigns/strategies/campaign_logic_strategy.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "core/math/mathf.h"
#include "core/time/timestamps.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/data/consts/campaign_consts.h"
#include "game/maps/areas/detached_random_area_event_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/player/energy/energy_data.h"
#include "game/player/player.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/session/i_blocking_loader.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

using AttemptEnterTileResult = ICampaignLogicStrategy::AttemptEnterTileResult;

bool IsOver(const PlayerCampaignProgress& progress) { return !progress.IsDataValid() || progress.ShouldRefresh(); }

using TileReply = BackendResult<TileOperationResultDto>;

// The reply of a tile's call, or nothing when it failed.
Task<> FinishWith(Task<TileReply> call, std::function<void(const TileOperationResultDto*)> finish) {
  // The pointer passed on leads into this coroutine's local reply, so finish must copy whatever it
  // needs beyond its own run.
  const TileReply reply = co_await call;
  finish(reply.IsOk() ? &reply.Value() : nullptr);
}

// The reply kept for the loading overlay, which is told whether there was one.
Task<> Keep(Task<TileReply> call, std::shared_ptr<std::optional<TileOperationResultDto>> kept,
            std::function<void(bool)> done) {
  const TileReply reply = co_await call;
  // Stored before done is called, because the overlay's completion callback reads the kept reply.
  // A failed try leaves it untouched.
  if (reply.IsOk()) *kept = reply.Value();
  done(reply.IsOk());
}

}  // namespace

AreaType OfflineCampaignLogicStrategy::GetAreaType() const { return AreaType::Offline; }

EnergyType OfflineCampaignLogicStrategy::GetEnergyType() const { return EnergyType::World; }

void OfflineCampaignLogicStrategy::AttemptEnterTile(const RandomArea& area, OffsetCoord /*location*/,
                                                    EnterCallback callback) {
  const PlayerCampaignProgress& progress = *area.progress->campaignProgress;
  if (IsOver(progress)) {
    if (callback) callback(AttemptEnterTileResult::NotAllowedCampaignOver, nullptr);
    return;
  }
  // The end may have come in between.
  if (callback)
    callback(progress.ShouldRefresh() ? AttemptEnterTileResult::NotAllowed : AttemptEnterTileResult::Allowed, nullptr);
}

std::string OfflineCampaignLogicStrategy::GetInfoTitle(const RandomArea& /*area*/, const Campaign& campaign) const {
  // A locked campaign shows how to unlock it. An unlocked one names its goal, with finding the
  // hero as the fallback when the campaign has no data.
  if (campaign.IsLocked()) return unlockManager->GetUnlockStageString(campaign);
  return GameConsts::Campaign::VictoryConditionToCampaign(campaign.data ? campaign.data->victoryCondition
                                                                        : CampaignVictoryConditionType::FindHero);
}

AreaType GuildCampaignLogicStrategy::GetAreaType() const { return AreaType::Guild; }

EnergyType GuildCampaignLogicStrategy::GetEnergyType() const { return EnergyType::Guild; }

// The call is a factory and not a running task, so that the overlay can start a fresh request for
// a new try.
void GuildCampaignLogicStrategy::Attempt(Call call, std::function<void(const TileOperationResultDto*)> finish) {
  IBlockingLoader* overlay = loadingOverlay.TryGet();
  if (!overlay) {
    FinishWith(call(), std::move(finish));
    return;
  }
  // Shared by the load step and the completion callback, so the reply outlives the coroutine that
  // received it and is still there when finish reads it.
  const auto reply = std::make_shared<std::optional<TileOperationResultDto>>();
  overlay->Load([call, reply](std::function<void(bool)> done) { Keep(call(), reply, std::move(done)); },
                [reply, finish](bool succeeded) { finish(succeeded && *reply ? &**reply : nullptr); });
}

void GuildCampaignLogicStrategy::AttemptAbandonTile(const RandomArea& area, OffsetCoord location,
                                                    TileCallback callback) {
  // The area id is copied now, since a retry may run the call after the area reference has ceased
  // to be valid. value() throws for an area without an id, before any request is sent.
  Attempt([this, id = area.detachedRandomAreaId.value().id, location] { return backend->AbandonTile(id, location); },
          [callback](const TileOperationResultDto* reply) { callback(reply && reply->success, reply); });
}

void GuildCampaignLogicStrategy::AttemptEnterTile(const RandomArea& area, OffsetCoord location,
                                                  EnterCallback callback) {
  // A guild's claim is never refused as over: the server answers with the tile as it stands.
  Attempt([this, id = area.detachedRandomAreaId.value().id, location] { return backend->ClaimTile(id, location); },
          [callback](const TileOperationResultDto* reply) {
            // A missing reply and a reply without success both give NotAllowed. In the second case
            // the reply is still passed on, so the caller can read the tile's state from it.
            callback(reply && reply->success ? AttemptEnterTileResult::Allowed : AttemptEnterTileResult::NotAllowed,
                     reply);
          });
}

void GuildCampaignLogicStrategy::AttemptCompleteTile(const RandomArea& area, OffsetCoord location,
                                                     TileCallback callback) {
  Attempt([this, id = area.detachedRandomAreaId.value().id, location] { return backend->CompleteTile(id, location); },
          [callback](const TileOperationResultDto* reply) { callback(reply && reply->success, reply); });
}

Ref<DetachedRandomAreaEventData> GuildCampaignLogicStrategy::EventData(const RandomArea& area) const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player || !area.detachedRandomAreaId) return nullptr;
  return player->DetachedRandomAreasManager().GetRandomAreaEventData(*area.detachedRandomAreaId);
}

// Zero means that the event has ended or is not loaded. The difference is rounded to whole seconds
// and cut off at zero: 90.6 seconds left give 91, while 0.3 give 0 and so already count as ended.
int64_t GuildCampaignLogicStrategy::GetSecondsUntilEnded(const RandomArea& area) const {
  const Ref<DetachedRandomAreaEventData> event = EventData(area);
  if (!event) return 0;
  const double seconds = (LocalTimeFromTimestamp(event->endTime) - timeProvider->Now()).TotalSeconds();
  return std::max<int64_t>(0, RoundToInt(seconds));
}

bool GuildCampaignLogicStrategy::IsCampaignActive(const RandomArea& area, const Campaign& /*campaign*/) const {
  const Ref<DetachedRandomAreaEventData> event = EventData(area);
  if (!event) return false;
  const int64_t nowSeconds = ToTimestamp(timeProvider->Now()) / 1000;
  return nowSeconds * 1000 + ACTIVE_SAFETY_MARGIN_MS < event->endTime;
}

std::string GuildCampaignLogicStrategy::GetInfoTitle(const RandomArea& area, const Campaign& campaign) const {
  // The end is checked before completion, so a completed event whose time is up reads as ended.
  // GetInfoSubtitle keeps the same order, so title and subtitle agree.
  if (GetSecondsUntilEnded(area) == 0) return GameConsts::Campaign::CAMPAIGN_TITLE_EVENT_ENDED;
  const Ref<DetachedRandomAreaEventData> event = EventData(area);
  if (event && event->isCompleted) return GameConsts::Campaign::CAMPAIGN_TITLE_EVENT_COMPLETED;
  return baseCampaignLogicStrategy->GetInfoTitle(area, campaign);
}

std::optional<std::string> GuildCampaignLogicStrategy::GetInfoSubtitle(const RandomArea& area) const {
  if (GetSecondsUntilEnded(area) == 0) return GameConsts::Campaign::CAMPAIGN_SUBTITLE_GUILD_EVENT_ENDED;
  const Ref<DetachedRandomAreaEventData> event = EventData(area);
  if (event && event->isCompleted) return GameConsts::Campaign::CAMPAIGN_SUBTITLE_GUILD_EVENT_COMPLETED;
  return std::nullopt;
}

void GuildCampaignLogicStrategy::SetInProgress(CampaignMapHexData& tile, bool setTileInProgress) {
  // False leaves the state as it is and does not clear an earlier mark.
  if (setTileInProgress) tile.state = CampaignHexState::InProgress;
}

void GuildCampaignLogicStrategy::RegisterToUpdateEvents(const RandomArea& area, const Campaign& campaign,
                                                        const std::string& guildId, const Tracked& owner,
                                                        UpdateHandler handler) {
  // Does nothing when the area id, the guild or the progress is missing; the progress supplies the
  // time from which changes are wanted.
  if (!area.detachedRandomAreaId || guildId.empty() || !campaign.progress) return;
  backend->RegisterToCampaignEvents(guildId, area.detachedRandomAreaId->id, campaign.progress->lastOnlineUpdateTime,
                                    owner, std::move(handler));
}

void GuildCampaignLogicStrategy::UnregisterFromUpdateEvents(const RandomArea& area, const std::string& guildId,
                                                            const Tracked& owner) {
  // Progress is not needed to stop listening, so this works even when the campaign has none any
  // more.
  if (!area.detachedRandomAreaId || guildId.empty()) return;
  backend->UnregisterFromCampaignEvents(guildId, area.detachedRandomAreaId->id, owner);
}

CampaignLogicStrategySelector::CampaignLogicStrategySelector() {
  for (const auto& strategy : InjectAll<ICampaignLogicStrategy>().Get()) {
    // emplace keeps an existing entry and reports false, which is how a second strategy for the
    // same type is noticed.
    if (!strategies.emplace(strategy->GetAreaType(), strategy).second)
      throw std::logic_error("Found duplicate campaign logic strategy for campaign type: " +
                             ToString(strategy->GetAreaType()));
  }
}

Ref<ICampaignLogicStrategy> CampaignLogicStrategySelector::GetCampaignLogicStrategy(AreaType areaType) const {
  // at() would throw for a missing key, so the lookup is guarded and callers have to check for
  // null instead.
  return strategies.contains(areaType) ? strategies.at(areaType) : nullptr;
}

}  // namespace velmora
