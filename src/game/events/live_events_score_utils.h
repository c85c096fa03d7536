#pragma once

#include <cstdint>

namespace velmora {

enum class TierType : int32_t;
struct LiveEventData;

namespace LiveEventsScoreUtils {

inline constexpr char EVENT_LEAGUES_NAME[] = "events";

/// `index` is a position in the order of rarities, difficulties or tome types, or among the event's plain rates.
int32_t GetScoreForActivity(const LiveEventData& record, int32_t amount, int32_t index);
float GetEventScoreForType(const LiveEventData& record, TierType tierType);

}  // namespace LiveEventsScoreUtils

}  // namespace velmora
