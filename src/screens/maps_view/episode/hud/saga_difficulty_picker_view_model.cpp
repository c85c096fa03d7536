/*
 * Turns clicks and loaded-episode signals into two visibility flags and an episode address, and
 * answers the view's questions by asking the progress services about that address. The flags and
 * the address are plain fields, so a change reaches the screen through OnRefreshRequired, raised
 * after they are written. Opening the menu and tapping outside it raise it directly.
 */
#include "screens/maps_view/episode/hud/saga_difficulty_picker_view_model.h"

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/consts/stage_consts.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/i_saga_difficulty_holder.h"
#include "game/progress/saga/i_saga_progress_manager.h"
#include "game/progress/story/episode_state.h"
#include "game/progress/story/episode_unlock_state.h"

namespace velmora {

// Until the first signal arrives the address is the field defaults, Story and 0, so earlier
// questions are answered for the first story episode.
void SagaDifficultyPickerViewModel::Initialize() {
  signalBus->Subscribe<EpisodeLoadedSignal>(this, &SagaDifficultyPickerViewModel::OnEpisodeMapLoaded);
}

void SagaDifficultyPickerViewModel::Dispose() {
  signalBus->TryUnsubscribe<EpisodeLoadedSignal>(this, &SagaDifficultyPickerViewModel::OnEpisodeMapLoaded);
}

SagaDifficulty SagaDifficultyPickerViewModel::Difficulty() const { return sagaDifficultyHolder->Difficulty(); }

const SagaDifficultyUIConfig& SagaDifficultyPickerViewModel::GetUIConfigForCurrentDifficulty() const {
  return GetUIConfig(Difficulty());
}

const SagaDifficultyUIConfig& SagaDifficultyPickerViewModel::GetUIConfig(SagaDifficulty difficulty) const {
  return sagaDifficultiesConfigObject->ui.GetData(difficulty);
}

// Locked means any state other than Unlocked; GetLockedText then words the state that was found.
bool SagaDifficultyPickerViewModel::IsDifficultyUnlocked(SagaDifficulty difficulty) const {
  return sagaProgressManager->GetEpisodeUnlockStateInDifficulty(episodeType, episodeIndex, difficulty) ==
         EpisodeUnlockState::Unlocked;
}

// The total is looked up by type and index alone, so the four difficulties share it and just the
// number won differs.
std::string SagaDifficultyPickerViewModel::GetStarCountText(SagaDifficulty difficulty) const {
  const Ref<const EpisodeState> state =
      gameProgressManager->GetOrCreateEpisodeState(episodeType, episodeIndex, difficulty);
  return Format("{0}/{1}", state->totalStarsReceivedInEpisode,
                episodeMapLookupService->GetStarCountForEpisode(episodeType, episodeIndex));
}

std::string SagaDifficultyPickerViewModel::GetLockedText() const {
  const SagaDifficulty difficulty = Difficulty();
  return GameConsts::SagaDifficulty::GetTextForLockedReason(
      sagaProgressManager->GetEpisodeUnlockStateInDifficulty(episodeType, episodeIndex, difficulty), difficulty);
}

void SagaDifficultyPickerViewModel::OnPickerButtonClicked() {
  SetMenuOpen(true);
  OnRefreshRequired();
}

void SagaDifficultyPickerViewModel::OnClickedOutside() {
  SetMenuOpen(false);
  OnRefreshRequired();
}

void SagaDifficultyPickerViewModel::OnDifficultySelected(SagaDifficulty difficulty) {
  // The refresh follows from the episode that the new difficulty reloads.
  SetMenuOpen(false);
  // Comes after SetMenuOpen, as a refresh set off inside this call must already find the menu
  // closed.
  sagaDifficultyHolder->SetDifficulty(difficulty);
}

void SagaDifficultyPickerViewModel::OnEpisodeMapLoaded(const EpisodeLoadedSignal& signal) {
  // Both fields are written before the event, since its listeners read stars and locks through
  // them.
  episodeType = signal.episodeType;
  episodeIndex = signal.episodeNumber;
  OnRefreshRequired();
}

// Exactly one of the two is on show at a time, as in the fields' defaults; setting one flag alone
// would break that.
void SagaDifficultyPickerViewModel::SetMenuOpen(bool open) {
  shouldShowButton = !open;
  shouldShowMenu = open;
}

}  // namespace velmora
