#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class SideQuestType : int32_t;

// Counts the local player's actions, once for each kind of quest, so that every period can clear its own counts.
// A subdivision (a live event, a league) keeps counts apart; an empty one matches the first counter of that quest.
class IPlayerActionsCountManager {
 public:
  using CounterPredicate = std::function<bool(int32_t questId, const std::string& subdivisionId)>;

  virtual ~IPlayerActionsCountManager() = default;

  virtual int32_t GetActionCount(int32_t questId, SideQuestType questType,
                                 const std::string& subdivisionId = {}) const = 0;
  virtual void UpdateActionCount(int32_t questId, int32_t increment, const std::string& subdivisionId = {},
                                 const std::vector<SideQuestType>& excludedSideQuestTypes = {},
                                 std::optional<SideQuestType> specificSideQuestType = std::nullopt) = 0;
  // Removes the counters of exactly that subdivision, or all of them.
  virtual void ResetCounters(SideQuestType questType, const std::string& subdivisionId, bool resetAll) = 0;
  virtual void ResetCountersWithPredicate(SideQuestType questType, const CounterPredicate& predicate) = 0;
  virtual void SetSingleCounterActionCount(int32_t questId, SideQuestType type, int32_t count,
                                           const std::string& subdivisionId = {}) = 0;
};

}  // namespace velmora
