#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
enum class SideQuestType : int32_t;

// How often the player has done what side quests count. An empty subdivision finds the quest's first counter.
struct PlayerActionCounters {
  struct PlayerActionCounterData {
    int32_t questId = 0;
    int32_t count = 0;
    std::string subdivisionId;

    void Fields(Archive& a);
  };

  std::vector<PlayerActionCounterData> actionCounters;

  void AddCounter(int32_t questId, int32_t increment, std::string_view subdivisionId = {});
  void SetCounter(int32_t questId, int32_t count, std::string_view subdivisionId = {});
  int32_t GetActionCount(int32_t questId, std::string_view subdivisionId = {}) const;

  void Fields(Archive& a);

 private:
  PlayerActionCounterData& FindOrAdd(int32_t questId, std::string_view subdivisionId);
};

// The counters of one kind of side quest.
struct PlayerActionCountersData {
  SideQuestType type{};
  Ref<PlayerActionCounters> counters = MakeRef<PlayerActionCounters>();

  void Fields(Archive& a);
};

}  // namespace velmora
