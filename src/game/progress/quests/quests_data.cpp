#include "game/progress/quests/quests_data.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/tables/minimum_version_filtered_list.h"

namespace velmora {

Ref<QuestData> MainQuestsData::QuestById(int32_t id) const {
  // The last entry wins, so that a newer version of a quest can follow the older one.
  for (const Ref<QuestData>& quest : std::views::reverse(allQuests)) {
    if (quest->questID == id && IsSupportedByRunningVersion(quest->minimumAppVersion)) return quest;
  }
  VortisanLogger::LogError(Format("Non existant quest id {0}", id));
  return nullptr;
}

std::vector<Ref<SideQuestData>> SideQuestsData::InitializedSideQuests() const {
  return FilterOutByMinimumVersion(sideQuests);
}

Ref<SideQuestData> SideQuestsData::SideQuestById(int32_t id) const {
  for (const Ref<SideQuestData>& quest : sideQuests) {
    if (quest->questID == id && IsSupportedByRunningVersion(quest->minimumAppVersion)) return quest;
  }
  return nullptr;
}

}  // namespace velmora
