/*
 * Turns what a player did into event points, using the exchange rates that the event's record
 * carries. An activity is scored through one of three keyed tables or the plain list of rates,
 * while the two tier functions read only the plain list. Nothing is kept between calls.
 */
#include "game/events/live_events_score_utils.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/events/live/live_event_data.h"
#include "game/progress/quests/quest_counters.h"

namespace velmora {

namespace {

// A position past the table's end is reported, and reads the rate of the key whose value is 0.
template <class Table>
int32_t RateAt(const Table& rates, int32_t position) {
  // `position` counts along KEYS and is not the key's own value, so it is translated before the
  // table is read.
  return rates[TryGetAtIndex(Table::KEYS, position)];
}

}  // namespace

int32_t LiveEventsScoreUtils::GetScoreForActivity(const LiveEventData& record, int32_t amount, int32_t index) {
  if (!record.IsRankedEvent() && record.type != SideQuestType::PersonalLiveEvent) return 0;
  if (record.IsRarityBased()) return amount * RateAt(record.exchangeRatesPerRarity, index);
  if (record.IsDifficultyBased()) return amount * RateAt(record.exchangeRatesPerDifficulty, index);
  if (record.IsTomeTypesBased()) return amount * RateAt(record.exchangeRatesPerTomeTypes, index);
  // Without a plain rate the amount counts one for one, whereas GetEventScoreForType gives 0 in
  // that case.
  if (index >= std::ssize(record.exchangeRates)) return amount;
  // A rate of 0.3 turns an amount of 4 into 1.2, which rounds to 1.
  return RoundToInt(record.exchangeRates.at(index) * static_cast<float>(amount));
}

float LiveEventsScoreUtils::GetEventScoreForType(const LiveEventData& record, TierType tierType) {
  const auto index = static_cast<int32_t>(tierType);
  return HasIndex(record.exchangeRates, index) ? record.exchangeRates[index] : 0;
}

std::vector<std::pair<float, std::vector<TierType>>> LiveEventsScoreUtils::GetScoreList(const LiveEventData& record) {
  if (record.questID != ToQuestId(Quests::Dedovo)) return {};
  std::vector<std::pair<float, std::vector<TierType>>> groups;
  for (int32_t tier = 0; tier < Count(record.exchangeRates); ++tier) {
    const float rate = record.exchangeRates[tier];
    // Equal rates share one group, placed where the rate first appears: rates 5, 8, 5 give 5 with
    // tiers 0 and 2, then 8 with tier 1.
    auto* group = FindPointer(groups, [&](const auto& entry) { return entry.first == rate; });
    if (!group) group = &groups.emplace_back(rate, std::vector<TierType>());
    group->second.push_back(static_cast<TierType>(tier));
  }
  return groups;
}

}  // namespace velmora
