#include "game/progress/quests/quests_data.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

Ref<QuestData> MainQuestsData::QuestById(int32_t id) const {
  // The last entry wins, so that a newer version of a quest can follow the older one.
  for (const Ref<QuestData>& quest : std::views::reverse(InitializedQuests())) {
    if (quest->questID == id) return quest;
  }
  VortisanLogger::LogError(Format("Non existant quest id {0}", id));
  return nullptr;
}

Ref<SideQuestData> SideQuestsData::SideQuestById(int32_t id) const {
  for (const Ref<SideQuestData>& quest : InitializedSideQuests()) {
    if (quest->questID == id) return quest;
  }
  return nullptr;
}

}  // namespace velmora
