#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/story/episode_unlock_state.h"
#include "game/progress/story/stars_flags.h"

namespace velmora {

struct SagaProgressData;
struct StageProgress;

// Which stages and episodes are unlocked and completed at each difficulty, and what a completion unlocks.
class ISagaProgressManager {
 public:
  virtual ~ISagaProgressManager() = default;

  // Empty without a local player.
  virtual Ref<SagaProgressData> GetSagaProgressData(SagaDifficulty difficulty) = 0;
  // What all difficulties share is kept in the Normal record.
  Ref<SagaProgressData> NormalProgressData() { return GetSagaProgressData(SagaDifficulty::Normal); }
  Ref<SagaProgressData> TutorialSagaProgressData() { return NormalProgressData(); }
  Ref<SagaProgressData> UnlockablesSagaProgressData() { return NormalProgressData(); }
  Ref<SagaProgressData> CalendarSagaProgressData() { return NormalProgressData(); }
  Ref<SagaProgressData> PartySagaProgressData() { return NormalProgressData(); }

  virtual Ref<StageProgress> GetOrCreateMutableStageProgress(const std::string& stageId, SagaDifficulty difficulty) = 0;
  virtual Ref<const StageProgress> GetOrCreateStageProgress(const std::string& stageId, SagaDifficulty difficulty) = 0;
  // Those whose stars are exactly `starFlags`.
  virtual std::vector<Ref<const StageProgress>> GetAllStageProgresses(StarsFlags starFlags,
                                                                      SagaDifficulty difficulty) = 0;
  virtual bool DidCompleteStage(const std::string& stageID, SagaDifficulty difficulty) = 0;
  // Counts the completion and unlocks what follows it.
  virtual Ref<StageProgress> HandleStageCompletion(EpisodeType episodeType, const std::string& stageId,
                                                   SagaDifficulty difficulty, StarsFlags starsFlags,
                                                   const std::vector<int32_t>& rewardedHeroIds) = 0;

  virtual int32_t GetCurrentEpisodeIndex(EpisodeType type, SagaDifficulty difficulty) = 0;
  // The first stage of the main line that is unlocked but not completed.
  virtual std::optional<StageDescriptor> GetCurrentMainStageForEpisode(EpisodeType episodeType, int32_t episodeIndex,
                                                                       SagaDifficulty difficulty) = 0;
  virtual EpisodeUnlockState GetEpisodeUnlockStateInDifficulty(EpisodeType episodeType, int32_t episodeIndex,
                                                               SagaDifficulty difficulty) = 0;
};

}  // namespace velmora
