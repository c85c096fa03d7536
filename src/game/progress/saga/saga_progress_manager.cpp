/*
 * Keeps the player's place in each episode type and difficulty, and opens stages and episodes as
 * others are completed. Stage queries read the record of the asked difficulty and add an entry
 * where one is missing. A completion is marked first and then opens the stages after it; at the
 * end of the current episode it may also open the next one, and one at the next harder difficulty.
 * Similar checks run when the local player becomes ready or is replaced, so that saved progress
 * catches up.
 */
#include "game/progress/saga/saga_progress_manager.h"

#include <algorithm>

#include "core/collections/ordered_map.h"
#include "game/data/stages/episode_data.h"
#include "game/data/stages/episode_data_lookup_service.h"
#include "game/data/stages/light_stage_data.h"
#include "game/player/player.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

namespace {

// Does no range check: callers rule out Normal before stepping down and the last difficulty before
// stepping up.
SagaDifficulty Shifted(SagaDifficulty difficulty, int32_t steps) {
  return static_cast<SagaDifficulty>(static_cast<int32_t>(difficulty) + steps);
}

}  // namespace

void SagaProgressManager::Initialize() {
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player&) { UnlockStagesAndEpisodesAsNeeded(); });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &SagaProgressManager::UnlockStagesAndEpisodesAsNeeded);
}

Ref<SagaProgressData> SagaProgressManager::GetSagaProgressData(SagaDifficulty difficulty) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player ? player->Data().GetSagaProgressData(difficulty) : nullptr;
}

// Searches from the back, so the last of several entries with one id wins, as in
// GetAllStageProgresses. A miss adds a fresh entry, so even a plain query can grow the record.
// Without a record or an id the result is a detached object: callers need no null check, but what
// they write to it is not kept.
Ref<StageProgress> StageProgressIn(SagaProgressData* record, const std::string& stageId) {
  if (!record || stageId.empty()) return MakeRef<StageProgress>(stageId);
  const auto& saved = record->stageProgresses;
  const auto found = std::find_if(saved.rbegin(), saved.rend(), [&](const auto& p) { return p->stageID == stageId; });
  if (found != saved.rend()) return *found;

  const auto progress = MakeRef<StageProgress>(stageId);
  record->CreateOrUpdateStageProgress(progress);
  return progress;
}

// Empty when all main stages are complete, when the walk meets a locked one, or when the episode
// has none. With stage 1 complete, stage 2 is returned if it is unlocked; if it is locked, the
// result is empty.
std::optional<StageDescriptor> CurrentMainStageIn(SagaProgressData* record, IEpisodeMapLookupService& maps,
                                                  EpisodeType episodeType, int32_t episodeIndex) {
  auto stage = maps.GetFirstStageInEpisode(episodeType, episodeIndex);
  for (; stage; stage = maps.GetNextMainStageInEpisode(*stage)) {
    const Ref<const StageProgress> progress = StageProgressIn(record, stage->StageId());
    if (!progress->unlocked) break;
    if (!progress->DidComplete()) return stage;
  }
  return std::nullopt;
}

Ref<StageProgress> SagaProgressManager::GetOrCreateMutableStageProgress(const std::string& stageId,
                                                                        SagaDifficulty difficulty) {
  return StageProgressIn(GetSagaProgressData(difficulty).Get(), stageId);
}

Ref<const StageProgress> SagaProgressManager::GetOrCreateStageProgress(const std::string& stageId,
                                                                       SagaDifficulty difficulty) {
  return GetOrCreateMutableStageProgress(stageId, difficulty);
}

std::vector<Ref<const StageProgress>> SagaProgressManager::GetAllStageProgresses(StarsFlags starFlags,
                                                                                 SagaDifficulty difficulty) {
  const Ref<SagaProgressData> record = GetSagaProgressData(difficulty);
  if (!record) return {};

  // Repeated ids collapse to their last entry before stars are compared, so an earlier entry with
  // matching stars does not count.
  OrderedMap<std::string, Ref<StageProgress>> byStage;
  for (const Ref<StageProgress>& progress : record->stageProgresses) {
    if (!progress->stageID.empty()) byStage[progress->stageID] = progress;
  }
  std::vector<Ref<const StageProgress>> matching;
  for (const auto& [stageId, progress] : byStage) {
    if (progress->starsFlags == starFlags) matching.push_back(progress);
  }
  return matching;
}

bool SagaProgressManager::DidCompleteStage(const std::string& stageID, SagaDifficulty difficulty) {
  return GetOrCreateMutableStageProgress(stageID, difficulty)->DidComplete();
}

Ref<StageProgress> SagaProgressManager::HandleStageCompletion(EpisodeType episodeType, const std::string& stageId,
                                                              SagaDifficulty difficulty, StarsFlags starsFlags,
                                                              const std::vector<int32_t>& rewardedHeroIds) {
  const Ref<StageProgress> progress = GetOrCreateMutableStageProgress(stageId, difficulty);
  // Must precede the unlocks, which read this completion back to tell whether the episode is over.
  progress->MarkAsCompleted(starsFlags, rewardedHeroIds);
  DoUnlocksAfterStageCompletion(episodeType, stageId, difficulty);
  return progress;
}

int32_t SagaProgressManager::GetCurrentEpisodeIndex(EpisodeType type, SagaDifficulty difficulty) {
  const Ref<SagaProgressData> record = GetSagaProgressData(difficulty);
  return record ? record->GetCurrentEpisodeIndex(type) : 0;
}

void SagaProgressManager::SetCurrentEpisodeIndex(EpisodeType type, int32_t indexToSet, SagaDifficulty difficulty) {
  const Ref<SagaProgressData> record = GetSagaProgressData(difficulty);
  if (record && record->RaiseCurrentEpisodeIndex(type, indexToSet)) saveGameService->RequestSaveGame();
}

std::optional<StageDescriptor> SagaProgressManager::GetCurrentMainStageForEpisode(EpisodeType episodeType,
                                                                                  int32_t episodeIndex,
                                                                                  SagaDifficulty difficulty) {
  return CurrentMainStageIn(GetSagaProgressData(difficulty).Get(), *episodeMaps, episodeType, episodeIndex);
}

EpisodeUnlockState SagaProgressManager::GetEpisodeUnlockStateInDifficulty(EpisodeType episodeType, int32_t episodeIndex,
                                                                          SagaDifficulty difficulty) {
  using enum EpisodeUnlockState;
  // The order decides which reason is given when several apply. If this difficulty has reached
  // episode 3 and the one below is also still on 3, episode 4 gives LockedProgression and episode
  // 3 gives LockedPreviousDifficulty.
  if (!IsDifficultyUnlocked(difficulty)) return LockedEntireDifficulty;
  if (GetEffectiveDifficultyEpisodeIndex(episodeType, difficulty) < episodeIndex) return LockedProgression;
  return CanUnlockEpisodeInDifficulty(episodeType, episodeIndex, difficulty) ? Unlocked : LockedPreviousDifficulty;
}

bool SagaProgressManager::IsDifficultyUnlocked(SagaDifficulty difficulty) {
  // Story progress one difficulty lower decides this, whatever episode type the caller is asking
  // about.
  return difficulty == SagaDifficulty::Normal ||
         GetEffectiveDifficultyEpisodeIndex(EpisodeType::Story, Shifted(difficulty, -1)) >=
             MIN_EPISODE_INDEX_FOR_DIFFICULTY;
}

void SagaProgressManager::UnlockStagesAndEpisodesAsNeeded() {
  for (const EpisodeType type : EnumValues<EpisodeType>()) {
    for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) UnlockCurrentEpisodeAsNeeded(type, difficulty);
  }
}

// An episode with a playable main stage is left alone, and a finished one leads on to the next. A
// partly played one gets its first uncompleted stage unlocked, such as stage 3 when 1 and 2 are
// complete. One not yet begun must pass the checks in UnlockEpisodeIfPossible.
void SagaProgressManager::UnlockCurrentEpisodeAsNeeded(EpisodeType type, SagaDifficulty difficulty) {
  const int32_t index = GetCurrentEpisodeIndex(type, difficulty);
  if (GetCurrentMainStageForEpisode(type, index, difficulty)) return;
  if (DidCompleteEpisode(type, index, difficulty)) return UnlockNextEpisodeIfPossible(type, difficulty);

  const auto uncompleted = GetFirstUncompletedStage(type, index, difficulty);
  if (uncompleted && uncompleted != episodeMaps->GetFirstStageInEpisode(type, index)) {
    UnlockStage(uncompleted->StageId(), difficulty);
  } else {
    UnlockEpisodeIfPossible(type, difficulty, index);
  }
}

void SagaProgressManager::UnlockStage(const std::string& stageId, SagaDifficulty difficulty) {
  GetOrCreateMutableStageProgress(stageId, difficulty)->MarkAsUnlocked();
}

void SagaProgressManager::UnlockEpisode(EpisodeType type, SagaDifficulty difficulty, int32_t episodeIndex) {
  SetCurrentEpisodeIndex(type, episodeIndex, difficulty);
  if (const auto first = episodeMaps->GetFirstStageInEpisode(type, episodeIndex)) {
    UnlockStage(first->StageId(), difficulty);
  }
}

// Without data for the index, as past the last episode, nothing changes and the current index
// stays on the finished episode. UnlockCurrentEpisodeAsNeeded tries again on its next run, so an
// episode that has become available opens then.
void SagaProgressManager::UnlockEpisodeIfPossible(EpisodeType type, SagaDifficulty difficulty, int32_t episodeIndex) {
  const auto episode = episodeData->GetEpisodeDataByIndex(type, episodeIndex);
  if (episode && episode->IsAvailable() && CanUnlockEpisodeInDifficulty(type, episodeIndex, difficulty)) {
    UnlockEpisode(type, difficulty, episodeIndex);
  }
}

void SagaProgressManager::UnlockNextEpisodeIfPossible(EpisodeType type, SagaDifficulty difficulty) {
  UnlockEpisodeIfPossible(type, difficulty, GetCurrentEpisodeIndex(type, difficulty) + 1);
}

void SagaProgressManager::UnlockNextDifficultyEpisodesAsNeeded(EpisodeType type, SagaDifficulty difficulty,
                                                               int32_t maxEpisodeIndex) {
  if (difficulty == SAGA_DIFFICULTY_ORDER.back()) return;
  const SagaDifficulty harder = Shifted(difficulty, 1);
  // Skips episodes already completed at the harder difficulty and stops at the first unfinished
  // one, so at most one is opened. If episode 5 was just finished here and the harder index is a
  // completed 4, the loop passes 4 and opens 5, provided the harder difficulty is unlocked.
  for (int32_t index = GetCurrentEpisodeIndex(type, harder); index <= maxEpisodeIndex; ++index) {
    if (DidCompleteEpisode(type, index, harder)) continue;
    if (CanUnlockEpisodeInDifficulty(type, index, harder)) UnlockEpisode(type, harder, index);
    return;
  }
}

void SagaProgressManager::DoUnlocksAfterStageCompletion(EpisodeType type, const std::string& stageId,
                                                        SagaDifficulty difficulty) {
  const auto stage = episodeMaps->GetDescriptorByStageId(stageId);
  if (!stage) return;
  const LightStageData& node = *stage->lightStageData;
  for (const Ref<LightStageData>& next : node.next) UnlockStage(next->stageId, difficulty);

  const bool endsEpisode = node.next.empty() && !node.isSideStage;
  // Replaying the end of an earlier episode stops here, so it cannot move the current index.
  if (!endsEpisode || stage->episodeNumber != GetCurrentEpisodeIndex(type, difficulty)) return;
  UnlockNextEpisodeIfPossible(type, difficulty);
  // Takes the finished stage's episode number, because the call above may already have raised the
  // current index.
  UnlockNextDifficultyEpisodesAsNeeded(type, difficulty, stage->episodeNumber);
}

bool SagaProgressManager::CanUnlockEpisodeInDifficulty(EpisodeType type, int32_t episodeIndex,
                                                       SagaDifficulty difficulty) {
  if (difficulty == SagaDifficulty::Normal) return true;
  // The comparison is strict: an episode opens here only once it is finished one difficulty lower.
  // An effective index of 4 there admits episode 3 but not 4.
  return IsDifficultyUnlocked(difficulty) &&
         episodeIndex < GetEffectiveDifficultyEpisodeIndex(type, Shifted(difficulty, -1));
}

// Counts a finished current episode as passed even if the next could not be opened: index 3 gives
// 4 once its last stage is complete, otherwise 3.
int32_t SagaProgressManager::GetEffectiveDifficultyEpisodeIndex(EpisodeType type, SagaDifficulty difficulty) {
  const int32_t index = GetCurrentEpisodeIndex(type, difficulty);
  return DidCompleteEpisode(type, index, difficulty) ? index + 1 : index;
}

// Looks at the last stage alone; an episode for which the maps give no last stage never counts as
// complete.
bool SagaProgressManager::DidCompleteEpisode(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty) {
  const auto last = episodeMaps->GetLastStageInEpisode(type, episodeIndex);
  return last && DidCompleteStage(last->StageId(), difficulty);
}

// Ignores whether stages are unlocked, unlike GetCurrentMainStageForEpisode, so it can find the
// locked stage where progress stalled.
std::optional<StageDescriptor> SagaProgressManager::GetFirstUncompletedStage(EpisodeType type, int32_t episodeIndex,
                                                                             SagaDifficulty difficulty) {
  auto stage = episodeMaps->GetFirstStageInEpisode(type, episodeIndex);
  while (stage && DidCompleteStage(stage->StageId(), difficulty))
    stage = episodeMaps->GetNextMainStageInEpisode(*stage);
  return stage;
}

}  // namespace velmora
