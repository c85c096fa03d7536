#pragma once

#include <string>
#include <vector>

#include "game/progress/story/saga_progress_data.h"

namespace velmora {

class Archive;

// Which stages stand for the main quests that the story was once told in.
struct QuestToStageMigrationData {
  struct QuestToStages {
    int32_t questId = 0;
    // The ids of the stages that completing the quest stands for.
    std::vector<std::string> stages;
    // Where a player who completed the quest stands.
    std::string currentStage;
    KeyAndEpisodeIndex currentEpisodeIndex;

    void Fields(Archive& a);
  };

  std::vector<QuestToStages> data;

  void Fields(Archive& a);
};

}  // namespace velmora
