/*
 * Decides which story episodes are open and where the party stands, and turns a tap on a node into
 * a request to load its episode. Init supplies the nodes, and a reload then reads the player's
 * progress and updates nodes, party, scroll position and arrow in one pass. Unlock and difficulty
 * signals run the same reload, so the map follows progress while it is loaded.
 */
#include "screens/maps_view/story_map/story_map_view_model.h"

#include <stdexcept>
#include <utility>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/player/player.h"
#include "game/progress/progress_signals.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/maps_view/episode/episode_signals.h"
#include "screens/maps_view/episode/party/i_map_party.h"
#include "screens/ui/motion/i_pinchable_scroll_rect.h"

namespace velmora {

// Nothing here is owned. Party and scroll rect may be null, but each node is used unchecked.
// Before this call the list is empty and a reload changes nothing on the map.
void StoryMapViewModel::Init(std::vector<IStoryMapNode*> nodes, IMapParty* party, IPinchableScrollRect* scrollRect) {
  storyMapNodes = std::move(nodes);
  storyMapParty = party;
  pinchableScrollRect = scrollRect;
}

void StoryMapViewModel::Initialize() {
  signalBus->Subscribe<StoryMapNodeClickedSignal>(this, &StoryMapViewModel::OnStoryMapNodeClicked);
  signalBus->Subscribe<RequestUnlockEpisodeSignal>(this, &StoryMapViewModel::OnRequestUnlockEpisode);
  signalBus->Subscribe<SagaDifficultyChangedSignal>(this, &StoryMapViewModel::OnSagaDifficultyChanged);
}

void StoryMapViewModel::Dispose() {
  // All three: the difficulty signal comes from the project bus, which outlives this scene.
  signalBus->TryUnsubscribe<StoryMapNodeClickedSignal>(this, &StoryMapViewModel::OnStoryMapNodeClicked);
  signalBus->TryUnsubscribe<RequestUnlockEpisodeSignal>(this, &StoryMapViewModel::OnRequestUnlockEpisode);
  signalBus->TryUnsubscribe<SagaDifficultyChangedSignal>(this, &StoryMapViewModel::OnSagaDifficultyChanged);
}

void StoryMapViewModel::ReloadScreenData() {
  const int32_t current = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story);
  const int32_t normal = gameProgressManager->GetCurrentEpisodeIndex(EpisodeType::Story, SagaDifficulty::Normal);
  IStoryMapNode* latestUnlocked = nullptr;
  for (IStoryMapNode* node : storyMapNodes) {
    const int32_t episode = node->EpisodeNumber();
    gameProgressManager->GetOrCreateEpisodeState(EpisodeType::Story, episode);
    // Progress on normal difficulty opens nodes on the others too. With normal at 5 and current at
    // 3, nodes 1 to 5 open, yet party and arrow stay at 3.
    node->Initialize(normal >= episode || current >= episode);
    if (current == episode && localPlayerProvider->LocalPlayer()) {
      sagaMapParty = gameProgressManager->GetStoryParty(EpisodeType::Story, episode).members;
      if (storyMapParty) storyMapParty->LoadParty(sagaMapParty, node->PartyLocationMarkerPosition());
      // Comes after LoadParty, because the focus uses the position the party has just been given.
      if (pinchableScrollRect) {
        pinchableScrollRect->FocusOnChild(storyMapParty ? storyMapParty->Position()
                                                        : node->PartyLocationMarkerPosition());
      }
    }
    // The last match in list order wins, not the highest number, so the nodes have to come in
    // ascending order.
    if (episode <= current) latestUnlocked = node;
  }
  // With no node reached the event isn't raised and the arrow stays where it was.
  if (latestUnlocked) OnInitializedLatestUnlockedNode(*latestUnlocked);
}

void StoryMapViewModel::OnStoryMapNodeClicked(const StoryMapNodeClickedSignal& signal) {
  switch (signal.state) {
    case StoryMapEpisodeState::Locked:
    case StoryMapEpisodeState::ComingSoon:
      return;
    case StoryMapEpisodeState::Unlocked: {
      const int32_t active = gameProgressManager->GetActiveEpisodeIndex(EpisodeType::Story);
      // Picking the active episode again isn't reported, but the load request still goes out,
      // which also closes the map.
      if (signal.episodeMapIndex != active) {
        analyticsManager->ReportGoToEpisode(active, signal.episodeMapIndex, "Map Screen");
      }
      signalBus->Fire(RequestLoadEpisodeSignal{.requestedEpisodeNumber = signal.episodeMapIndex});
      return;
    }
  }
  // Reached only by a value outside the enum, as each case returns; a state of 3 gives "state=3
  // was unhandled!".
  throw std::out_of_range(Format("{0}={1} was unhandled!", "state", static_cast<int32_t>(signal.state)));
}

}  // namespace velmora
