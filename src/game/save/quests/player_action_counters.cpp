/*
 * Keeps counters per quest and subdivision in a vector, and wraps them with a quest type for
 * saving. Adding and setting share one search that creates a missing counter at 0; reading uses
 * the same match but creates nothing.
 */
#include "game/save/quests/player_action_counters.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/progress/quests/side_quest_type.h"

namespace velmora {

namespace {

// The first match wins. With counters (7, "a", 2) and (7, "b", 5), an empty subdivision for quest
// 7 finds the 2, "b" finds the 5 and "c" finds none.
auto FindCounter(auto& counters, int32_t questId, std::string_view subdivisionId) {
  return std::ranges::find_if(counters, [=](const auto& counter) {
    return counter.questId == questId && (subdivisionId.empty() || counter.subdivisionId == subdivisionId);
  });
}

}  // namespace

void PlayerActionCounters::PlayerActionCounterData::Fields(Archive& a) {
  a("questId", questId);
  a("count", count);
  a("subdivisionId", subdivisionId);
}

void PlayerActionCounters::AddCounter(int32_t questId, int32_t increment, std::string_view subdivisionId) {
  FindOrAdd(questId, subdivisionId).count += increment;
}

void PlayerActionCounters::SetCounter(int32_t questId, int32_t count, std::string_view subdivisionId) {
  FindOrAdd(questId, subdivisionId).count = count;
}

int32_t PlayerActionCounters::GetActionCount(int32_t questId, std::string_view subdivisionId) const {
  const auto found = FindCounter(actionCounters, questId, subdivisionId);
  return found == actionCounters.end() ? 0 : found->count;
}

// The reference points into the vector, so use it before another counter is added. A counter
// created with an empty subdivision is not found later by a named one.
PlayerActionCounters::PlayerActionCounterData& PlayerActionCounters::FindOrAdd(int32_t questId,
                                                                               std::string_view subdivisionId) {
  const auto found = FindCounter(actionCounters, questId, subdivisionId);
  if (found != actionCounters.end()) return *found;
  return actionCounters.emplace_back(PlayerActionCounterData{questId, 0, std::string(subdivisionId)});
}

void PlayerActionCounters::Fields(Archive& a) { a("actionCounters", actionCounters); }

void PlayerActionCountersData::Fields(Archive& a) {
  a("type", type);
  a("counters", counters);
}

}  // namespace velmora
