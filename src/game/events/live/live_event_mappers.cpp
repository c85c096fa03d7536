/*
 * Turns events from the backend into the records that the save keeps. The event mapper copies what
 * both records share, then sends rewards and tiers through the main mapper, which hands each tier
 * to the tier mapper. Rewards that lack a selection group are logged on the way but still mapped.
 */
#include "game/events/live/live_event_mappers.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/rewards/generation/selection_strategy_config.h"

namespace velmora {
namespace {

using RewardDtos = std::vector<Ref<UnadjustedPlayerRewardDTO>>;

std::vector<ArenaReward> MapRewards(const IModelMapper& mapper, const RewardDtos& rewards) {
  return mapper.MapTo<RewardDtos, std::vector<ArenaReward>>(rewards);
}

// Without a group, a personalised reward may pick anew on every fetch.
void CheckStrategyGroups(const std::string& eventId, std::string_view listName, const RewardDtos& rewards) {
  for (int32_t index = 0; index < Count(rewards); ++index) {
    const Ref<SelectionStrategyConfig>& selection = rewards[index]->selectionStrategy;
    // Only a reward with an active strategy needs a group, so one without a selection, or with
    // strategy None, passes.
    if (!selection || selection->strategy == SelectionStrategy::None || !selection->groupId.empty()) continue;
    VortisanLogger::LogReportedError(
        Format("Unexpected, groupId is missing in liveEvent: {0} at {1}[{2}]", eventId, listName, index));
  }
}

}  // namespace

RewardTier RewardTierDTOToRewardTierMapper::DoMapping(const RewardTierDto& source) {
  return {source.ranks, MapRewards(*mainModelMapper, source.rewards)};
}

Ref<LiveEventData> LiveEventDataMapper::DoMapping(const LiveEventDataDto& source) {
  CheckStrategyGroups(source.id, "personalRewards", source.personalRewards);
  CheckStrategyGroups(source.id, "subscriberRewards", source.subscriberRewards);
  // The copy has to come first: the assignments below then fill in the fields whose name or type
  // differs between the two records.
  const auto event = CopyAs<Ref<LiveEventData>>(source);
  // The two records spell this field differently.
  event->minimumAppVersion = source.minAppVersion;
  event->personalRewards = MapRewards(*mainModelMapper, source.personalRewards);
  event->subscriberRewards = MapRewards(*mainModelMapper, source.subscriberRewards);
  event->rewardTiers = mainModelMapper->MapCollection<RewardTierDto, RewardTier>(source.rewardTiers);
  return event;
}

}  // namespace velmora
