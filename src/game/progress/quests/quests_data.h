#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/tables/minimum_version_filtered_list.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/side_quest_data.h"

namespace velmora {

class Archive;

// Every main quest of the content.
struct MainQuestsData {
  std::vector<Ref<QuestData>> allQuests;

  // Those that this version of the game supports, chosen on the first call and kept for the run.
  const std::vector<Ref<QuestData>>& InitializedQuests() const { return minimumVersionFilteredList.Filter(allQuests); }
  // Logs an error and gives none for an unknown id.
  Ref<QuestData> QuestById(int32_t id) const;

 private:
  MinimumVersionFilteredList<QuestData> minimumVersionFilteredList;
};

// Every side quest template of the content.
struct SideQuestsData {
  std::vector<Ref<SideQuestData>> sideQuests;

  // Those that this version of the game supports, chosen on the first call and kept for the run.
  const std::vector<Ref<SideQuestData>>& InitializedSideQuests() const {
    return minimumVersionFilteredList.Filter(sideQuests);
  }
  // The first supported template with that id, or none.
  Ref<SideQuestData> SideQuestById(int32_t id) const;

 private:
  MinimumVersionFilteredList<SideQuestData> minimumVersionFilteredList;
};

}  // namespace velmora
