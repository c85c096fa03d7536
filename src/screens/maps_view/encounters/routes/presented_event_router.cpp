#include "screens/maps_view/encounters/routes/presented_event_router.h"

#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "screens/maps_view/encounters/encounter_seams.h"

namespace velmora {

void PresentedEventRefBundle::SayOverParty(const std::string& text) const {
  if (mapVisualUtils && !text.empty()) mapVisualUtils->ShowSpeechBubble(text);
}

void PresentedEventRefBundle::SayAsCharacter(const OverworldLocation& location, const std::string& text) const {
  if (mapVisualUtils) mapVisualUtils->ShowCharacterDialog(location, text);
}

void PresentedEventRouter::Route(const OverworldLocation& playerLocation, PresentedEventRefBundle& refBundle) {
  OverworldTile& currentTile = *refBundle.Map().GetTile(playerLocation);
  for (const auto& route : presentedEvents) {
    if (route->IsRelevant(playerLocation, currentTile, refBundle) &&
        route->Handler(playerLocation, currentTile, refBundle))
      return;
  }
}

}  // namespace velmora
