/*
 * Maps a victory condition to its archive keys; all six members are stored, including those that
 * its comparison ignores.
 */
#include "game/progress/quests/quest_victory_condition.h"

#include "core/json/archive.h"

namespace velmora {

void QuestVictoryCondition::Fields(Archive& a) {
  a("location", location);
  a("conditionType", conditionType);
  a("expectedPartyMember", expectedPartyMember);
  a("campaignID", campaignID);
  a("variableData1", variableData1);
  a("variableData2", variableData2);
}

}  // namespace velmora
