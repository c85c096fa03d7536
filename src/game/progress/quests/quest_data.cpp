/*
 * Works out which hero class a main quest should show and maps the quest's fields to their archive
 * keys.
 */
#include "game/progress/quests/quest_data.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_progress.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// The rescued hero takes precedence; otherwise the first condition with a non-zero party member
// decides. With no rescued hero and conditions naming 0, 7 and 9, the class shown is that of hero
// 7.
std::string QuestData::CharacterClassToDisplay() const {
  int32_t heroId = questRescuedCharacterID;
  for (const QuestVictoryCondition& condition : victoryConditions) {
    if (heroId == 0) heroId = condition.expectedPartyMember;
  }
  // A non-zero id has to exist in the character data, because its record is read directly.
  return heroId == 0 ? "" : DataLoader::GetCharactersBaseDataByID(heroId)->charClass;
}

void QuestData::Fields(Archive& a) {
  a("name", name);
  a("questID", questID);
  a("questLineId", questLineId);
  a("tutorialId", tutorialId);
  a("questGiverCharacterID", questGiverCharacterID);
  a("questQuietCompletion", questQuietCompletion);
  a("questRescuedCharacterID", questRescuedCharacterID);
  a("questRescuedMapId", questRescuedMapId);
  a("shortDescription", shortDescription);
  a("description", description);
  a("progDescription", progDescription);
  a("finished", finished);
  // This key and the next start with a capital, unlike their members, and must keep that spelling
  // to match stored content.
  a("OnStartStates", onStartStates);
  a("OnCompletedStates", onCompletedStates);
  a("shouldClearQuestGiver", shouldClearQuestGiver);
  a("questType", questType);
  a("questCategory", questCategory);
  a("minimumAppVersion", minimumAppVersion);
  a("startRules", startRules);
  a("victoryConditions", victoryConditions);
  a("rewards", rewards);
  a("questGraphic", questGraphic);
  a("hideVictoryLocations", hideVictoryLocations);
  a("questOrder", questOrder);
  a("questStartSequence", questStartSequence);
  a("questEndSequence", questEndSequence);
}

}  // namespace velmora
