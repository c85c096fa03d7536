#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/progress/quests/side_quest_data.h"
#include "game/progress/quests/side_quest_progress.h"

namespace velmora {

class ArenaLeague;
struct PlayerReward;

// A side quest in play: a template joined with the player's saved progress and a reward.
class SideQuest {
 public:
  // Writes the target into `data` and scales `reward` in place, so neither may be shared with another quest.
  SideQuest(Ref<SideQuestData> data, Ref<SideQuestProgress> progress, Ref<PlayerReward> reward);

  const Ref<SideQuestData>& Data() const { return data; }
  const Ref<SideQuestProgress>& Progress() const { return progress; }
  const Ref<PlayerReward>& Reward() const { return reward; }

  int32_t QuestID() const { return data->questID; }
  SideQuestType Type() const { return data->type; }
  const std::string& ShortTitle() const { return data->shortTitle; }
  int32_t Level() const { return progress->level; }
  void SetLevel(int32_t level) { progress->level = level; }
  QuestStatus Status() const { return progress->status; }
  void SetStatus(QuestStatus status);
  int32_t CurrProgress() const { return progress->currProgress; }
  void SetCurrProgress(int32_t value);

  int32_t MaxLevel() const;
  int32_t AdjustedLevel() const;
  int32_t TargetValue() const;
  bool IsCharacterSpecific() const;
  bool ShouldAddRomanLiteralsToName() const;
  std::string FormattedName() const;
  std::string FormattedDescription() const;

  // Scales gold, experience items and hero orbs by the castle level that the quest was generated at.
  void ApplyRewardScales(PlayerReward& scaled) const;
  // Replaces the reward without scaling it.
  void AdjustRewards(Ref<PlayerReward> newReward) { reward = std::move(newReward); }
  // Call after a change of level.
  void RefreshVictoryCondition();

  Weak<ArenaLeague> league;  // Arena quests only.
  Event<> onProgressUpdated;

 private:
  Ref<SideQuestData> data;
  Ref<SideQuestProgress> progress;
  Ref<PlayerReward> reward;
};

}  // namespace velmora
