#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"

#include "core/signals/signal_bus.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void SagaEpisodeSelectionManager::Initialize() {
  signalBus->Subscribe<EpisodeLoadedSignal>(this, &SagaEpisodeSelectionManager::OnEpisodeLoaded);
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player&) { SelectDifficultyAndEpisode(); });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &SagaEpisodeSelectionManager::SelectDifficultyAndEpisode);
}

void SagaEpisodeSelectionManager::SelectDifficultyAndEpisode() {
  for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) {
    const int32_t index = sagaProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, difficulty);
    if (!sagaProgressManager->GetCurrentMainStageForEpisode(EpisodeType::Story, index, difficulty)) continue;
    lastViewedEpisodeIndex = index;
    sagaDifficultyHolder->SetDifficulty(difficulty);
    return;
  }
  lastViewedEpisodeIndex = 0;
  sagaDifficultyHolder->SetDifficulty(SagaDifficulty::Normal);
}

void SagaEpisodeSelectionManager::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  if (signal.episodeType == EpisodeType::Story) lastViewedEpisodeIndex = signal.episodeNumber;
}

}  // namespace velmora
