#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/campaigns/wire/random_area_data_dto.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora::server {

// A kind of guild campaign that every guild may start while one of its rounds runs.
struct GuildCampaignKind {
  // The kind's name, which is the second part of the id of each of its campaigns.
  std::string id;
  std::string shortTitle;
  // The first round, in Unix milliseconds. Each next one comes after `repeatDays`, when that is not 0.
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t repeatDays = 0;
  // How long an ended campaign stays, to be looked at.
  int32_t removalHours = 0;
  int32_t rank = 1;
  // The area, its one level, and the size of its map.
  RandomAreaDataDTO area;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> completionRewards;
  // What winning a tile pays the member who claimed it.
  Ref<UnadjustedPlayerRewardDTO> tileReward;

  void Fields(Archive& a);
};

// One round of a kind, as the guild sees it.
struct GuildCampaignRound {
  std::string campaignId;
  const GuildCampaignKind* kind = nullptr;
  int64_t number = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  int64_t removalTime = 0;
};

namespace GuildCampaignRounds {

// The round that runs at `now` or, between two, the next; and the one before it while it has not been removed.
std::vector<GuildCampaignRound> ListedAt(const std::vector<GuildCampaignKind>& kinds, int64_t now);
// The round that an id names, if it has begun or is the next to come.
std::optional<GuildCampaignRound> Find(const std::vector<GuildCampaignKind>& kinds, const std::string& campaignId,
                                       int64_t now);
// Throws, naming the kind, for one whose dates, name or map do not fit together.
void Check(const std::vector<GuildCampaignKind>& kinds);

}  // namespace GuildCampaignRounds

}  // namespace velmora::server
