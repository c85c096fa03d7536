#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/time/date_time.h"
#include "game/arena/dedovo/tier_type.h"

namespace velmora {

struct EventDto;
struct InitSessionDto;
struct PlayerReward;
struct RewardWithRange;
struct TierDto;
enum class TopPanelCurrency : int32_t;

// A step of the ladder.
struct TierModel {
  int32_t id = 0;
  int32_t minScore = 0;
  TierType type = TierType::Bronze1;
  // For each battle fought in the tier.
  Ref<PlayerReward> battleReward;
  std::vector<Ref<RewardWithRange>> rewards;

  TierModel() = default;
  explicit TierModel(const TierDto& dto);
};

// The last tier whose score has been reached, or else the first. There must be one.
const TierModel& TierForScore(const std::vector<TierModel>& tiers, int32_t score);

// The medal that a tier pays in. Throws for a value outside the enumeration.
TopPanelCurrency ToTopPanelCurrency(TierType tierType);

// One cycle of the arena.
struct EventModel {
  DateTime startDate;
  DateTime endDate;
  std::vector<TierModel> tiers;
  int32_t id = 0;

  EventModel() = default;
  EventModel(const EventDto& dto, const std::vector<TierDto>& tierDtos);

  // Cuts Unix milliseconds to whole seconds.
  static int64_t RoundUnixTime(int64_t unixTime) { return unixTime / 1000 * 1000; }
};

struct SessionInitModel {
  int32_t playerScore = 0;
  std::vector<EventModel> events;
  std::string defensePartyVersion;

  SessionInitModel() = default;
  // Throws when a cycle names tiers that did not come with it.
  explicit SessionInitModel(const InitSessionDto& dto);
};

}  // namespace velmora
