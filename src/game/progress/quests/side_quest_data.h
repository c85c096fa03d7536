#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/kingdom/kingdom_level_quests_rewards_scales.h"
#include "game/progress/quests/quest_availability.h"
#include "game/progress/quests/quest_victory_condition.h"
#include "game/progress/quests/side_quest_type.h"

namespace velmora {

class Archive;

// The template of a side quest. A generated set of quests saves its own copies of them.
struct SideQuestData {
  std::string name;
  int32_t questID = 0;           // The id of the counter it watches.
  std::string shortDescription;  // "{0}" stands for the target.
  std::string shortTitle;
  std::string questGraphic;
  QuestVictoryCondition victoryCondition;
  std::string minimumAppVersion;
  QuestAvailability questAvailability;
  std::string subdivisionId;
  std::vector<int32_t> variable1Levels;  // The target at each level.
  SideQuestType type = SideQuestType::Lifetime;
  KingdomLevelQuestsRewardsScales kingdomLevelRewardScales;

  virtual ~SideQuestData() = default;

  const std::string& MinimumAppVersion() const { return minimumAppVersion; }
  bool Equals(const SideQuestData& other) const;
  // An independent copy; a derived record overrides this to keep its own fields.
  virtual Ref<SideQuestData> GetMutableCopy() const;

  void Fields(Archive& a);
};

// The keys of a quest's name, counter, texts, picture and goal, the same in a quest's template and in a live event's
// record from the server.
template <class Visitor, class Quest>
void QuestHeadFields(Visitor& a, Quest& quest) {
  a("name", quest.name);
  a("questID", quest.questID);
  a("shortDescription", quest.shortDescription);
  a("shortTitle", quest.shortTitle);
  a("questGraphic", quest.questGraphic);
  a("victoryCondition", quest.victoryCondition);
}

}  // namespace velmora
