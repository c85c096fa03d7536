#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/side_quest_data.h"

namespace velmora {

class Archive;

// Every main quest of the content.
struct MainQuestsData {
  std::vector<Ref<QuestData>> allQuests;

  // Logs an error and gives none for an unknown id.
  Ref<QuestData> QuestById(int32_t id) const;
};

// Every side quest template of the content.
struct SideQuestsData {
  std::vector<Ref<SideQuestData>> sideQuests;

  // Those that this version of the game supports.
  std::vector<Ref<SideQuestData>> InitializedSideQuests() const;
  // The first supported template with that id, or none.
  Ref<SideQuestData> SideQuestById(int32_t id) const;
};

}  // namespace velmora
