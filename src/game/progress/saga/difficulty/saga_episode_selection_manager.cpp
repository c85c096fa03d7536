/*
 * Picks the story difficulty and episode for the local player, and then follows the episodes that
 * get loaded. The choice is made when the player becomes ready and again when the player is
 * replaced, which discards the episode viewed before.
 */
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"

#include "core/signals/signal_bus.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/saga_progress_manager.h"
#include "game/progress/story/saga_difficulty_extensions.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

StorySelection SelectStory(PlayerData* data, IEpisodeMapLookupService& maps) {
  for (const SagaDifficulty difficulty : SAGA_DIFFICULTY_ORDER) {
    const Ref<SagaProgressData> record = data ? data->GetSagaProgressData(difficulty) : nullptr;
    // Without a record the search starts at episode 0.
    const int32_t index = record ? record->GetCurrentEpisodeIndex(EpisodeType::Story) : 0;
    if (CurrentMainStageIn(record.Get(), maps, EpisodeType::Story, index)) return {difficulty, index};
  }
  return {};
}

void SagaEpisodeSelectionManager::Initialize() {
  signalBus->Subscribe<EpisodeLoadedSignal>(this, &SagaEpisodeSelectionManager::OnEpisodeLoaded);
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player&) { SelectDifficultyAndEpisode(); });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &SagaEpisodeSelectionManager::SelectDifficultyAndEpisode);
}

void SagaEpisodeSelectionManager::SelectDifficultyAndEpisode() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  const StorySelection chosen = SelectStory(player ? &player->Data() : nullptr, *episodeMaps);
  // Set before the difficulty, because that call fires a signal whose listeners may ask which
  // episode to display.
  lastViewedEpisodeIndex = chosen.episode;
  sagaDifficultyHolder->SetDifficulty(chosen.difficulty);
}

void SagaEpisodeSelectionManager::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  // Other episode types leave the remembered story episode alone.
  if (signal.episodeType == EpisodeType::Story) lastViewedEpisodeIndex = signal.episodeNumber;
}

}  // namespace velmora
