/*
 * Declares the mappers for an event from the backend and for its reward tiers; both reach nested
 * rewards through the main mapper they inherit.
 */
#pragma once

#include "core/mapping/model_mapper.h"
#include "game/events/live/live_event_data_dto.h"

namespace velmora {

class RewardTierDTOToRewardTierMapper final : public AbstractMapper<RewardTierDto, RewardTier> {
 protected:
  RewardTier DoMapping(const RewardTierDto& source) override;
};

class LiveEventDataMapper final : public AbstractMapper<LiveEventDataDto, Ref<LiveEventData>> {
 protected:
  Ref<LiveEventData> DoMapping(const LiveEventDataDto& source) override;
};

}  // namespace velmora
