/*
 * Runs a stopped party through an ordered list of routes and gives those routes shared helpers for
 * speech and rewards. A route is tested first and acts only if relevant; the first one to report
 * the tile as dealt with stops the loop. The helpers leave out what is shown when the visuals are
 * missing, but still change the progress and fire the signal.
 */
#include "screens/maps_view/encounters/routes/presented_event_router.h"

#include "core/signals/signal_bus.h"
#include "game/heroes/character.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "screens/maps_view/encounters/encounter_seams.h"

namespace velmora {

bool PresentedEventRefBundle::IsPotentialRecruit() const { return character && character->IsPotentialRecruit(); }

void PresentedEventRefBundle::SayOverParty(const std::string& text) const {
  if (mapVisualUtils && !text.empty()) mapVisualUtils->ShowSpeechBubble(text);
}

void PresentedEventRefBundle::SayAsCharacter(const OverworldLocation& location, const std::string& text) const {
  if (mapVisualUtils) mapVisualUtils->ShowCharacterDialog(location, text);
}

// The local Ref keeps the reward alive after ClearReward, for the banner, the animation and the
// caller.
Ref<PlayerReward> PresentedEventRefBundle::CollectSingleReward(
    OverworldTile& tile, const std::function<std::optional<std::string>(const PlayerReward&)>& bannerFor) const {
  if (!tile.HasSingleReward(true)) return nullptr;
  const OverworldLocation location = tile.Location();
  Ref<PlayerReward> reward = tile.DynamicData()->reward;
  exploreProgress->AddReward(reward, location, *exploreStateManager->CurrentState());
  tile.ClearReward();
  // A banner text without an announcements object shows nothing; it does not fall back to the
  // animation.
  if (std::optional<std::string> banner = bannerFor(*reward)) {
    if (announcements) announcements->RaiseAnnouncement(std::move(*banner));
  } else if (mapVisualUtils) {
    mapVisualUtils->AnimateQuickRewardsAt(location, {reward});
  }
  // Fired last, so listeners find the reward added and the tile emptied.
  signalBus->Fire(TreasureCollectedSignal{location});
  return reward;
}

// The location must be on the map, as the tile is dereferenced unchecked. A Handler that returns
// false lets the next route try, and if none accepts, nothing more happens.
void PresentedEventRouter::Route(const OverworldLocation& playerLocation, PresentedEventRefBundle& refBundle) {
  OverworldTile& currentTile = *refBundle.Map().GetTile(playerLocation);
  for (const auto& route : presentedEvents) {
    if (route->IsRelevant(playerLocation, currentTile, refBundle) &&
        route->Handler(playerLocation, currentTile, refBundle))
      return;
  }
}

}  // namespace velmora
