/*
 * Keeps backend-defined campaigns in three places that must agree: the player's saved list, a live
 * area for each registered id, and the inherited map from base map id to the live area that holds
 * it. Opening a campaign either updates the saved copy or fetches, saves and registers a new one.
 * Registration settles which campaign holds a base map and then drops the saved areas that are
 * past their removal time. Removal goes through Forget, which clears all three places.
 */
#include "game/maps/areas/player_detached_random_areas_manager.h"

#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/time/timestamps.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/campaigns/wire/guild_campaign_records.h"
#include "game/campaigns/wire/random_area_data_dto.h"
#include "game/data/consts/battle_consts.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"

namespace velmora {

namespace {

// The record, or the server's refusal as the loading's exception.
template <class Record>
Task<Record> Fetch(Task<BackendResult<Record>> call) {
  const BackendResult<Record> answer = co_await call;
  // Throwing here ends the awaiting task too, so callers can use the record without testing for
  // errors.
  if (!answer.IsOk()) throw std::runtime_error(answer.Error().message);
  co_return answer.Value();
}

}  // namespace

PlayerDetachedRandomAreasManager::PlayerDetachedRandomAreasManager(Player& player)
    : PlayerBaseRandomAreasManager(player) {
  // Other players get no live areas from their saved data here.
  if (player.IsMainLocalPlayer()) PopulateAreasFromData();
}

std::vector<Ref<DetachedRandomArea>>& PlayerDetachedRandomAreasManager::SavedAreas() const {
  return player.Data().detachedRandomAreas;
}

void PlayerDetachedRandomAreasManager::PopulateAreasFromData() {
  // A registration may drop other saved areas.
  for (const Ref<DetachedRandomArea>& area : std::vector(SavedAreas())) {
    if (Contains(SavedAreas(), area)) RegisterNewRandomArea(*area);
  }
}

Task<Ref<DetachedRandomArea>> PlayerDetachedRandomAreasManager::GetOrLoadRandomArea(DetachedRandomAreaId areaId) {
  Ref<DetachedRandomArea> area = GetLoadedRandomArea(areaId);
  if (area) {
    co_await UpdateRandomAreaDynamicProgress(area);
  } else {
    area = co_await LoadRandomAreaData(areaId);
  }
  // Runs for both paths, so the refresh date follows the end time of the event whether the
  // campaign was just loaded or already saved.
  ConfigureHealthProviderForArea(*area);
  co_return area;
}

Task<Ref<DetachedRandomArea>> PlayerDetachedRandomAreasManager::LoadRandomAreaData(DetachedRandomAreaId areaId) {
  const FullCampaignDto campaign = co_await Fetch(backend->GetOrCreateCampaign(areaId.id));
  const RandomAreaDataDTO definition = co_await Fetch(backend->GetCampaignDefinition(areaId.id));
  // Both calls above suspend, and another load of the same campaign may finish in between.
  // Returning its area keeps the saved list free of a second copy with the same id.
  if (const auto loadedMeanwhile = GetLoadedRandomArea(areaId)) co_return loadedMeanwhile;

  const auto area = GuildCampaignRecords::CreateArea(areaId, campaign, definition, *modelMapper);
  // Saving comes before registering because later lookups by map go from the live area's id back
  // to the saved list.
  SavedAreas().push_back(area);
  RegisterNewRandomArea(*area);
  co_return area;
}

Task<> PlayerDetachedRandomAreasManager::UpdateRandomAreaDynamicProgress(Ref<DetachedRandomArea> area) {
  // The area is taken by value as a Ref, so it stays alive while the task waits, even if it is
  // dropped from the saved list.
  const CampaignDynamicDto update = co_await Fetch(backend->GetDynamicCampaignData(area->id.id));
  GuildCampaignRecords::ApplyUpdate(*area, update);
}

void PlayerDetachedRandomAreasManager::ConfigureHealthProviderForArea(const DetachedRandomArea& area) {
  player.Data().playerHealthRefreshData->AddRefreshOnDateForHealthLabel(
      GameConsts::Healing::PredefinedLabels::GUILD_CAMPAIGN,
      LocalTimeFromTimestamp(area.eventData->endTime).ToFileTime());
}

Ref<DetachedRandomArea> PlayerDetachedRandomAreasManager::GetLoadedRandomArea(
    const DetachedRandomAreaId& areaId) const {
  return Find(SavedAreas(), [&](const auto& area) { return area->id == areaId; });
}

Ref<DetachedRandomArea> PlayerDetachedRandomAreasManager::GetLoadedRandomAreaById(const std::string& id) const {
  return GetLoadedRandomArea({DetachedRandomAreaType::GuildCampaign, id});
}

Ref<DetachedRandomArea> PlayerDetachedRandomAreasManager::GetActiveRandomArea() const {
  return Find(SavedAreas(), [](const auto& area) { return area->eventData->IsActive(); });
}

Ref<DetachedRandomArea> PlayerDetachedRandomAreasManager::GetExistingDetachedRandomAreaByMap(int32_t mapId) const {
  const Ref<RandomArea> area = FindArea(mapId);
  // The id is present because RegisterNewRandomArea, which fills `areas` here, passes one to each
  // live area.
  return area ? GetLoadedRandomArea(area->detachedRandomAreaId.value()) : nullptr;
}

Ref<DetachedRandomAreaEventData> PlayerDetachedRandomAreasManager::GetRandomAreaEventData(
    const DetachedRandomAreaId& areaId) const {
  const auto area = GetLoadedRandomArea(areaId);
  return area ? area->eventData : nullptr;
}

bool PlayerDetachedRandomAreasManager::RegisterNewRandomArea(const DetachedRandomArea& area) {
  // The reference points into the map, so assigning to `live` stores the area. An existing one is
  // reused, and it stays registered by id even when the base map is refused below.
  Ref<RandomArea>& live = areasById[area.id];
  if (!live) live = MakeRef<RandomArea>(area.areaData, area.areaProgress, area.id);

  const auto holder = GetExistingDetachedRandomAreaByMap(live->Id());
  // Ties go to the holder. If it was created at 100, an area from 100 or 90 is refused and one
  // from 101 takes the map. Registering the holder again therefore returns false.
  if (holder && holder->eventData->creationTime >= area.eventData->creationTime) return false;
  areas[live->Id()] = live;
  ClearOldRandomAreas(area.eventData->creationTime);
  return true;
}

void PlayerDetachedRandomAreasManager::ClearOldRandomAreas(int64_t latestCreationTime) {
  // Age is measured against the creation time of the newly registered area, not the clock: with
  // that at 500, a removal time of 500 is old and 501 is kept.
  const auto isOld = [=](const auto& area) { return area->eventData->removalTime <= latestCreationTime; };
  for (const auto& area : Where(SavedAreas(), isOld)) Forget(area);
}

void PlayerDetachedRandomAreasManager::PurgeRandomAreasOfType(DetachedRandomAreaType areaType) {
  for (const auto& area : Where(SavedAreas(), [=](const auto& each) { return each->id.type == areaType; }))
    Forget(area);
}

void PlayerDetachedRandomAreasManager::Forget(Ref<DetachedRandomArea> area) {
  const int32_t mapId = area->areaData->baseMapId;
  // Must come before the removal from the saved list, which this lookup searches; afterwards it
  // would find nothing and leave the entry in `areas`. The comparison spares a map that another
  // campaign holds.
  if (GetExistingDetachedRandomAreaByMap(mapId) == area) areas.erase(mapId);
  areasById.erase(area->id);
  // The by-value parameter keeps the area alive through these removals, even if the list held the
  // last other reference.
  RemoveFirst(SavedAreas(), area);
}

}  // namespace velmora
