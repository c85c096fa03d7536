#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class ModelMapper;
struct CampaignDynamicDto;
struct DetachedRandomArea;
struct DetachedRandomAreaId;
struct FullCampaignDto;
struct RandomAreaDataDTO;

// Turns the backend's records of a guild campaign into the player's saved copy. A record that cannot be used is
// reported and refused with std::runtime_error before anything is changed.
namespace GuildCampaignRecords {

Ref<DetachedRandomArea> CreateArea(const DetachedRandomAreaId& areaId, const FullCampaignDto& campaign,
                                   const RandomAreaDataDTO& definition, const ModelMapper& mapper);
// A hex that the update does not list becomes blocked and hidden.
void ApplyUpdate(DetachedRandomArea& area, const CampaignDynamicDto& update);

}  // namespace GuildCampaignRecords

}  // namespace velmora
