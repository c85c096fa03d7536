#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/party/character_assignment.h"
#include "game/progress/story/daily_calendar_state.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/stage_progress.h"
#include "game/save/quests/markers_data.h"
#include "game/save/quests/unlockable_progress_data.h"
#include "game/tutorials/tutorial_type.h"

namespace velmora {

class Archive;
class IEpisodeMapLookupService;

// One remembered party.
struct KeyAndSagaParty {
  std::string key;
  std::vector<int32_t> serialIds;  // The older form, read only by migrations.
  std::vector<CharacterAssignment> assignments;

  void Fields(Archive& a);
};

// The highest episode reached in one chain of episodes.
struct KeyAndEpisodeIndex {
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeIndex = 0;

  bool operator==(const KeyAndEpisodeIndex&) const = default;
  void Fields(Archive& a);
};

// Where the party stood in older saves.
struct EpisodeTypeAndPartyStageID {
  EpisodeType episodeType = EpisodeType::Story;
  std::string stageID;
  std::string stageNumber;
};

// The saved story progress of one difficulty. The Normal record also holds what all difficulties share: parties,
// tutorials, unlockables and calendars.
struct SagaProgressData {
  std::vector<Ref<StageProgress>> stageProgresses;
  std::vector<KeyAndSagaParty> keyToSagaMapPartySerialIdsList;
  std::vector<MarkersData> markersData;
  std::vector<UnlockableProgressData> unlockedIDs;
  std::vector<TutorialType> completedTutorialsId;
  std::string currentPartyLocationStageID;
  int32_t currentEpisodeNumber = 0;
  std::vector<KeyAndEpisodeIndex> currentEpisodeIndexes;
  std::vector<Ref<EpisodeState>> episodeRewardStates;
  std::vector<Ref<DailyCalendarState>> dailyCalendarStates;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  int64_t dailyCalendarNextUnlockTimestamp = 0;

  // The first entry of that stage, or none.
  Ref<StageProgress> GetStageProgress(const std::string& stageId) const;
  void CreateOrUpdateStageProgress(Ref<StageProgress> progress);
  // Gives the listed stages their daily reset; false when none of them has any progress.
  bool ResetStageCompletions(const std::vector<std::string>& stageIds);
  // Counts the stages of one episode type that are completed, or that are not (and, if asked, are unlocked).
  // -1 when the record holds no stage at all.
  int32_t CountStagesProgress(IEpisodeMapLookupService& episodeMaps, bool didComplete, EpisodeType episodeType,
                              bool shouldStageBeUnlocked) const;

  int32_t GetCurrentEpisodeIndex(EpisodeType type) const;
  // The index never goes down; returns whether anything changed.
  bool RaiseCurrentEpisodeIndex(EpisodeType type, int32_t index);
  Ref<EpisodeState> GetOrCreateEpisodeState(EpisodeType type, int32_t episodeNumber);
  Ref<DailyCalendarState> GetOrCreateDailyCalendarState(const std::string& calendarID);

  std::vector<CharacterAssignment> GetPartyAssignments(const std::string& key) const;
  void SetPartyAssignments(const std::string& key, std::vector<CharacterAssignment> assignments);

  void Fields(Archive& a);
};

}  // namespace velmora
