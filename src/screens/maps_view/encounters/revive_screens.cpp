/*
 * Answers the revive service from live objects: the label comes from the counter's current match
 * data, and a refresh notifies the local player if there is one.
 */
#include "screens/maps_view/encounters/revive_screens.h"

#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

std::string ReviveScreens::CampaignHealthLabel() const { return characterFilteredCounter->MatchData().healthLabel; }

void ReviveScreens::RefreshPartyManagement() {
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) player->NotifyPartyUpdated();
}

}  // namespace velmora
