#include "game/events/live_events_score_utils.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/events/live/live_event_data.h"

namespace velmora {

namespace {

/// A position past the table's end is reported, and reads the rate of the key whose value is 0.
template <class Table>
int32_t RateAt(const Table& rates, int32_t position) {
  return rates[TryGetAtIndex(Table::KEYS, position)];
}

}  // namespace

int32_t LiveEventsScoreUtils::GetScoreForActivity(const LiveEventData& record, int32_t amount, int32_t index) {
  if (!record.IsRankedEvent() && record.type != SideQuestType::PersonalLiveEvent) return 0;
  if (record.IsRarityBased()) return amount * RateAt(record.exchangeRatesPerRarity, index);
  if (record.IsDifficultyBased()) return amount * RateAt(record.exchangeRatesPerDifficulty, index);
  if (record.IsTomeTypesBased()) return amount * RateAt(record.exchangeRatesPerTomeTypes, index);
  if (index >= std::ssize(record.exchangeRates)) return amount;
  return RoundToInt(record.exchangeRates.at(index) * static_cast<float>(amount));
}

float LiveEventsScoreUtils::GetEventScoreForType(const LiveEventData& record, TierType tierType) {
  return record.exchangeRates.at(static_cast<size_t>(tierType));
}

}  // namespace velmora
