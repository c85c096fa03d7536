/*
 * Keeps one set of action counters per kind of quest in the local player's data and passes each
 * action to those sets, so clearing one kind leaves the others intact. Missing sets are created
 * when a player becomes ready or is replaced, and again before counts are added or set. Reads and
 * resets create nothing and treat a missing set as empty. The sets are reached by dereferencing
 * the local player, so there must be one before counts are read or changed.
 */
#include "game/player/counters/player_actions_count_manager.h"

#include "core/collections/list_functions.h"
#include "game/player/player.h"
#include "game/progress/quests/side_quest_type.h"
#include "game/save/player_data.h"
#include "game/save/quests/player_action_counters.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

PlayerActionsCountManager::PlayerActionsCountManager() {
  // This covers a player swapped in later; the next call covers the one that becomes ready first.
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &PlayerActionsCountManager::InitActionCountersIfNeeded);
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player&) { InitActionCountersIfNeeded(); });
}

int32_t PlayerActionsCountManager::GetActionCount(int32_t questId, SideQuestType questType,
                                                  const std::string& subdivisionId) const {
  const Ref<PlayerActionCountersData> set = GetCountersData(questType);
  return set ? set->counters->GetActionCount(questId, subdivisionId) : 0;
}

void PlayerActionsCountManager::UpdateActionCount(int32_t questId, int32_t increment, const std::string& subdivisionId,
                                                  const std::vector<SideQuestType>& excludedSideQuestTypes,
                                                  std::optional<SideQuestType> specificSideQuestType) {
  // A new player acts while it is being set up, before its arrival is announced.
  InitActionCountersIfNeeded();
  for (const Ref<PlayerActionCountersData>& set : ActionCounters()) {
    // The two filters combine: a set picked by the specific type is still skipped if that type is
    // also excluded.
    if (specificSideQuestType && set->type != *specificSideQuestType) continue;
    if (!Contains(excludedSideQuestTypes, set->type)) set->counters->AddCounter(questId, increment, subdivisionId);
  }
}

void PlayerActionsCountManager::ResetCounters(SideQuestType questType, const std::string& subdivisionId,
                                              bool resetAll) {
  ResetCountersWithPredicate(
      questType, [&](int32_t, const std::string& subdivision) { return resetAll || subdivision == subdivisionId; });
}

void PlayerActionsCountManager::ResetCountersWithPredicate(SideQuestType questType, const CounterPredicate& predicate) {
  // Counters for which the predicate returns true are erased, not set to zero.
  if (const Ref<PlayerActionCountersData> set = GetCountersData(questType)) {
    std::erase_if(set->counters->actionCounters,
                  [&](const auto& counter) { return predicate(counter.questId, counter.subdivisionId); });
  }
}

void PlayerActionsCountManager::SetSingleCounterActionCount(int32_t questId, SideQuestType type, int32_t count,
                                                            const std::string& subdivisionId) {
  InitActionCountersIfNeeded();
  for (const Ref<PlayerActionCountersData>& set : ActionCounters()) {
    if (set->type == type) set->counters->SetCounter(questId, count, subdivisionId);
  }
}

Ref<PlayerActionCountersData> PlayerActionsCountManager::GetCountersData(SideQuestType questType) const {
  return Find(ActionCounters(), [&](const auto& set) { return set->type == questType; });
}

void PlayerActionsCountManager::InitActionCountersIfNeeded() {
  for (SideQuestType type : EnumValues<SideQuestType>()) {
    // The lookup makes repeated calls harmless: a second run finds a set for each type and adds
    // none.
    if (type == SideQuestType::Obsolete || GetCountersData(type)) continue;
    ActionCounters().emplace_back(MakeRef<PlayerActionCountersData>())->type = type;
  }
}

std::vector<Ref<PlayerActionCountersData>>& PlayerActionsCountManager::ActionCounters() const {
  return localPlayerProvider->LocalPlayer()->Data().actionCounters;
}

}  // namespace velmora
