#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "game/progress/saga/i_saga_progress_manager.h"

namespace velmora {

class IEpisodeDataLookupService;
class ILocalPlayerProvider;
class ISaveGameService;

// Of a difficulty's record (null for none), the progress of a stage: of a stage that an old save lists twice, the later
// entry, else a new one, added to the record.
Ref<StageProgress> StageProgressIn(SagaProgressData* record, const std::string& stageId);
// The first main stage of an episode that a difficulty's record has not completed, all those before it completed: none
// where the episode is done, or where that stage is not unlocked.
std::optional<StageDescriptor> CurrentMainStageIn(SagaProgressData* record, IEpisodeMapLookupService& maps,
                                                  EpisodeType episodeType, int32_t episodeIndex);

// Works on the local player's saved records directly and keeps nothing of its own.
class SagaProgressManager : public Tracked, public ISagaProgressManager, public IInitializable {
 public:
  // A difficulty opens once this many story episodes have been passed on the one below.
  static constexpr int32_t MIN_EPISODE_INDEX_FOR_DIFFICULTY = 4;

  void Initialize() override;

  Ref<SagaProgressData> GetSagaProgressData(SagaDifficulty difficulty) override;
  Ref<StageProgress> GetOrCreateMutableStageProgress(const std::string& stageId, SagaDifficulty difficulty) override;
  Ref<const StageProgress> GetOrCreateStageProgress(const std::string& stageId, SagaDifficulty difficulty) override;
  std::vector<Ref<const StageProgress>> GetAllStageProgresses(StarsFlags starFlags, SagaDifficulty difficulty) override;
  bool DidCompleteStage(const std::string& stageID, SagaDifficulty difficulty) override;
  Ref<StageProgress> HandleStageCompletion(EpisodeType episodeType, const std::string& stageId,
                                           SagaDifficulty difficulty, StarsFlags starsFlags,
                                           const std::vector<int32_t>& rewardedHeroIds) override;
  int32_t GetCurrentEpisodeIndex(EpisodeType type, SagaDifficulty difficulty) override;
  std::optional<StageDescriptor> GetCurrentMainStageForEpisode(EpisodeType episodeType, int32_t episodeIndex,
                                                               SagaDifficulty difficulty) override;
  EpisodeUnlockState GetEpisodeUnlockStateInDifficulty(EpisodeType episodeType, int32_t episodeIndex,
                                                       SagaDifficulty difficulty) override;

  // Never lowers the index.
  void SetCurrentEpisodeIndex(EpisodeType type, int32_t indexToSet, SagaDifficulty difficulty);
  bool IsDifficultyUnlocked(SagaDifficulty difficulty);
  // Heals a save whose unlocks were missed, or whose finished episode has since gained stages.
  void UnlockStagesAndEpisodesAsNeeded();

 private:
  void UnlockStage(const std::string& stageId, SagaDifficulty difficulty);
  void UnlockEpisode(EpisodeType type, SagaDifficulty difficulty, int32_t episodeIndex);
  void UnlockEpisodeIfPossible(EpisodeType type, SagaDifficulty difficulty, int32_t episodeIndex);
  void UnlockNextEpisodeIfPossible(EpisodeType type, SagaDifficulty difficulty);
  void UnlockNextDifficultyEpisodesAsNeeded(EpisodeType type, SagaDifficulty difficulty, int32_t maxEpisodeIndex);
  void UnlockCurrentEpisodeAsNeeded(EpisodeType type, SagaDifficulty difficulty);
  void DoUnlocksAfterStageCompletion(EpisodeType type, const std::string& stageId, SagaDifficulty difficulty);
  bool CanUnlockEpisodeInDifficulty(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty);
  // The number of episodes passed.
  int32_t GetEffectiveDifficultyEpisodeIndex(EpisodeType type, SagaDifficulty difficulty);
  bool DidCompleteEpisode(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty);
  std::optional<StageDescriptor> GetFirstUncompletedStage(EpisodeType type, int32_t episodeIndex,
                                                          SagaDifficulty difficulty);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IEpisodeMapLookupService> episodeMaps;
  Inject<IEpisodeDataLookupService> episodeData;
  Inject<ISaveGameService> saveGameService;
};

}  // namespace velmora
