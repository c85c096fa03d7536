/*
 * Waits for the signal that an episode map has loaded and, when its type is the one this scene
 * shows, hands control to the variant's HandleInput.
 */
#include "screens/home/hud/hud_view_model.h"

#include "core/signals/signal_bus.h"
#include "game/progress/progress_signals.h"

namespace velmora {

void HUDViewModel::Initialize() { signalBus->Subscribe<EpisodeLoadedSignal>(this, &HUDViewModel::OnEpisodeLoaded); }

void HUDViewModel::Dispose() { signalBus->TryUnsubscribe<EpisodeLoadedSignal>(this, &HUDViewModel::OnEpisodeLoaded); }

void HUDViewModel::OnEpisodeLoaded(const EpisodeLoadedSignal& signal) {
  if (signal.episodeType == GetEpisodeType()) HandleInput();
}

}  // namespace velmora
