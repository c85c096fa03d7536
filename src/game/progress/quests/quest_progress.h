/*
 * Keeps what the player has done with one main quest, and derives the usual questions about it
 * from the status alone.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/quests/quest_status.h"
#include "game/progress/quests/quest_victory_condition.h"

namespace velmora {

class Archive;

// The saved state of one main quest.
struct QuestProgress {
  int32_t questID = 0;
  QuestStatus status = QuestStatus::NotStarted;
  // Comparing these entries ignores variableData1, variableData2 and campaignID.
  std::vector<QuestVictoryCondition> completedVictoryConditions;
  bool didWatchIntro = false;
  bool didWatchEnding = false;
  int32_t currProgress = 0;

  QuestProgress() = default;
  explicit QuestProgress(int32_t id) : questID(id) {}

  bool DidAccept() const { return status != QuestStatus::NotStarted; }
  bool IsActive() const { return status == QuestStatus::InProgress; }
  // Claiming a reward does not undo completion, so both final states count.
  bool DidComplete() const { return status == QuestStatus::Completed || status == QuestStatus::Claimed; }

  void Fields(Archive& a);
};

}  // namespace velmora
