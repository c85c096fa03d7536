#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/missions/mission_dto.h"
#include "game/progress/quests/side_quest_type.h"

namespace velmora {

class Player;
struct SideQuestData;
struct SideQuestProgress;

// Draws one period's quests for a player. Make one when it is needed: it reads the templates as they are then.
class QuestGenerator {
 public:
  // A daily, weekly or monthly set: at the player's daily level, scaled by the castle, and closed by a quest for
  // finishing all the others.
  static QuestGenerator ForPeriod(Player& player, SideQuestType questType, Quests completionistQuest);
  // A season's set, from its missions: at the first level and unscaled.
  static QuestGenerator ForSeason(Player& player, SideQuestType questType,
                                  const std::vector<SeasonMissionDto>& missionDtos);
  // Rises with the number of heroes.
  static int32_t PlayerDailyLevel(const Player& player);

  // Replaces the contents of a period's two saved lists.
  void RefreshQuests(std::vector<Ref<SideQuestData>>& quests,
                     std::vector<Ref<SideQuestProgress>>& questProgresses) const;

 private:
  explicit QuestGenerator(Player& player) : player(player) {}

  Player& player;
  std::vector<Ref<SideQuestData>> questPool;
  Ref<SideQuestData> completionist;
  bool applyKingdomLevelScale = false;
  int32_t questLevel = 0;
};

}  // namespace velmora
