#pragma once

#include <cstdint>

#include "game/progress/quests/quest_status.h"

namespace velmora {

class Archive;

// The saved state of one side quest.
struct SideQuestProgress {
  int32_t sideQuestId = 0;
  int32_t currProgress = 0;
  int32_t goal = 0;  // When not 0, replaces the template's targets.
  QuestStatus status = QuestStatus::NotStarted;
  int32_t level = 0;

  SideQuestProgress() = default;
  explicit SideQuestProgress(int32_t questId, QuestStatus status = QuestStatus::NotStarted, int32_t level = 0)
      : sideQuestId(questId), status(status), level(level) {}

  void Fields(Archive& a);
};

}  // namespace velmora
