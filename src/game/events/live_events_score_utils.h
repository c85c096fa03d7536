#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

enum class TierType : int32_t;
struct LiveEventData;

namespace LiveEventsScoreUtils {

inline constexpr char EVENT_LEAGUES_NAME[] = "events";

// `index` is a position in the order of rarities, difficulties or tome types, or among the event's plain rates.
int32_t GetScoreForActivity(const LiveEventData& record, int32_t amount, int32_t index);
// What a win in that tier of the attack-and-defence arena earns; 0 when the event has no rate for it.
float GetEventScoreForType(const LiveEventData& record, TierType tierType);
// For an event of that arena, each rate with the tiers that earn it; otherwise empty.
std::vector<std::pair<float, std::vector<TierType>>> GetScoreList(const LiveEventData& record);

}  // namespace LiveEventsScoreUtils

}  // namespace velmora
