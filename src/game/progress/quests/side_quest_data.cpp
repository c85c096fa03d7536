/*
 * Compares, copies and archives side quest templates.
 */
#include "game/progress/quests/side_quest_data.h"

#include "core/json/archive.h"

namespace velmora {

// Leaves out availability, minimum version, subdivision and reward scales. The target in the
// condition is ignored too, so a template still equals its source after a SideQuest has written
// its target into it.
bool SideQuestData::Equals(const SideQuestData& other) const {
  return questID == other.questID && name == other.name && shortDescription == other.shortDescription &&
         shortTitle == other.shortTitle && questGraphic == other.questGraphic &&
         victoryCondition == other.victoryCondition && type == other.type && variable1Levels == other.variable1Levels;
}

// SideQuest changes the template it is given, so a quest in play needs a copy to keep the content
// intact.
Ref<SideQuestData> SideQuestData::GetMutableCopy() const { return MakeRef<SideQuestData>(*this); }

void SideQuestData::Fields(Archive& a) {
  QuestHeadFields(a, *this);
  a("minimumAppVersion", minimumAppVersion);
  a("questAvailability", questAvailability);
  a("subdivisionId", subdivisionId);
  a("variable1Levels", variable1Levels);
  a("type", type);
  a("kingdomLevelRewardScales", kingdomLevelRewardScales);
}

}  // namespace velmora
