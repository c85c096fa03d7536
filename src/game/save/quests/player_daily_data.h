/*
 * Holds a day's quests beside their progress, with the time at which the next update is due; 0
 * until one is set.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct SideQuestData;
struct SideQuestProgress;

// The quests of one day.
struct PlayerDailyData {
  std::vector<Ref<SideQuestData>> todaysQuests;
  std::vector<Ref<SideQuestProgress>> todaysQuestsProgress;
  int64_t nextUpdateTime = 0;
  std::vector<int32_t> selectedCharactersForOrbs;

  void Fields(Archive& a);
};

}  // namespace velmora
