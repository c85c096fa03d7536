/*
 * Turns the backend's session reply into the models the arena works with, and maps scores to tiers
 * and tiers to medals. Each cycle names a version of the tiers, and the session constructor gives
 * it its own copy of that set. Dates are cut to whole seconds and converted to local time on the
 * way.
 */
#include "game/arena/dedovo/session_init_model.h"

#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/timestamps.h"
#include "game/arena/dedovo/ded_ovo_dtos.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"

namespace velmora {

TierModel::TierModel(const TierDto& dto)
    : id(dto.id),
      minScore(dto.minScore),
      type(EnumHelpers::SafeConvertInt(dto.type, TierType::Bronze1)),
      battleReward(MakeRef<PlayerReward>(static_cast<RewardType>(dto.battleRewardType), dto.battleRewardAmount,
                                         dto.battleRewardItemId, dto.battleRewardVar1)) {
  for (const RewardsWithRangeDTO& entry : dto.playerRewards) {
    // Takes a copy, so the model doesn't share its reward object with the reply.
    rewards.push_back(MakeRef<RewardWithRange>(entry.reward->GetCopy(), entry.range.min, entry.range.max));
  }
}

const TierModel& TierForScore(const std::vector<TierModel>& tiers, int32_t score) {
  const TierModel* reached = &tiers.at(0);
  for (const TierModel& tier : tiers) {
    // Goes through the whole list, so the tiers must ascend by `minScore`. With minimums 0, 100
    // and 200, a score of 150 gives the second tier, and -5 leaves the first.
    if (tier.minScore <= score) reached = &tier;
  }
  return *reached;
}

TopPanelCurrency ToTopPanelCurrency(TierType tierType) {
  // The comparisons below rely on the order of the enumeration; without this check -1 would pass
  // for bronze and 10 for gold. `Platinum` pays in the gold medal.
  if (tierType < TierType::Bronze1 || tierType > TierType::Platinum) {
    throw std::invalid_argument(Format("tierType: {0} is no tier", tierType));
  }
  if (tierType < TierType::Silver1) return TopPanelCurrency::BronzePillarsCurrency;
  return tierType < TierType::Gold1 ? TopPanelCurrency::SilverPillarsCurrency : TopPanelCurrency::GoldPillarsCurrency;
}

EventModel::EventModel(const EventDto& dto, const std::vector<TierDto>& tierDtos)
    : startDate(LocalTimeFromTimestamp(RoundUnixTime(dto.startDate))),
      endDate(LocalTimeFromTimestamp(RoundUnixTime(dto.endDate))),
      tiers(tierDtos.begin(), tierDtos.end()),
      id(dto.id) {}

SessionInitModel::SessionInitModel(const InitSessionDto& dto)
    : playerScore(dto.player.score), defensePartyVersion(dto.player.defensePartyVersion) {
  const auto& versions = dto.versionedTiers;
  for (const EventDto& event : dto.events) {
    const int32_t wanted = event.definition.tiersVersion;
    // Searches from the back, so the last entry wins if a version occurs twice.
    const auto version = std::find_if(versions.rbegin(), versions.rend(),
                                      [&](const VersionedTiersDto& entry) { return entry.tierVersion == wanted; });
    if (version == versions.rend()) throw std::invalid_argument(Format("tiersVersion: {0} is unknown", wanted));
    events.emplace_back(event, version->tiers);
  }
}

}  // namespace velmora
