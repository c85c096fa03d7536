/*
 * Declares a manager whose counts live in the local player's data, not in the object. Adding or
 * setting counts first creates any missing sets, so callers need not prepare them.
 */
#pragma once

#include "core/di/inject.h"
#include "game/player/counters/i_player_actions_count_manager.h"

namespace velmora {

class ILocalPlayerProvider;
struct PlayerActionCountersData;

class PlayerActionsCountManager : public Tracked, public IPlayerActionsCountManager {
 public:
  PlayerActionsCountManager();

  int32_t GetActionCount(int32_t questId, SideQuestType questType,
                         const std::string& subdivisionId = {}) const override;
  void UpdateActionCount(int32_t questId, int32_t increment, const std::string& subdivisionId = {},
                         const std::vector<SideQuestType>& excludedSideQuestTypes = {},
                         std::optional<SideQuestType> specificSideQuestType = std::nullopt) override;
  void ResetCounters(SideQuestType questType, const std::string& subdivisionId, bool resetAll) override;
  void ResetCountersWithPredicate(SideQuestType questType, const CounterPredicate& predicate) override;
  void SetSingleCounterActionCount(int32_t questId, SideQuestType type, int32_t count,
                                   const std::string& subdivisionId = {}) override;

  // Null when the player has no set of that type. Otherwise it is the player's own set, so changes
  // made through it stay in the player's data.
  Ref<PlayerActionCountersData> GetCountersData(SideQuestType questType) const;
  // Gives the local player a set of counters for every kind of quest that lacks one.
  void InitActionCountersIfNeeded();

 private:
  // Gives write access from const methods because the list belongs to the player. Fetch it anew
  // for each operation, since the local player can be replaced.
  std::vector<Ref<PlayerActionCountersData>>& ActionCounters() const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
