/*
 * Declares the conversions from wire records to the game's area, level, enemy and reward records.
 * The area and level mappers take a pair, because their result joins a fixed definition with the
 * data of one running event.
 */
#pragma once

#include <utility>

#include "core/mapping/model_mapper.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/wire/guild_campaign_dtos.h"
#include "game/campaigns/wire/random_area_data_dto.h"

namespace velmora {

// The event's first completion reward is the level's goal reward, so the event must have one.
using GuildAreaSource = std::pair<RandomAreaDataDTO, DetachedRandomAreaEventData>;
using GuildLevelSource = std::pair<CampaignDataDTO, DetachedRandomAreaEventData>;

// DoMapping is private here and in the other mappers, so callers go through the base class or the
// model mapper.
class RandomAreaDTOMapper : public AbstractMapper<GuildAreaSource, Ref<RandomAreaData>> {
  Ref<RandomAreaData> DoMapping(const GuildAreaSource& source) override;
};

class CampaignDataDTOMapper : public AbstractMapper<GuildLevelSource, Ref<CampaignData>> {
  Ref<CampaignData> DoMapping(const GuildLevelSource& source) override;
};

class CampaignDataDTOToEnemiesDataMapper : public AbstractMapper<CampaignDataDTO, EnemiesData> {
  EnemiesData DoMapping(const CampaignDataDTO& source) override;
};

// Used for both reward overrides of each tile when a campaign's map is built.
class CampaignRewardOverrideMapper : public AbstractMapper<CampaignRewardOverrideDTO, CampaignRewardOverride> {
  CampaignRewardOverride DoMapping(const CampaignRewardOverrideDTO& source) override;
};

}  // namespace velmora
