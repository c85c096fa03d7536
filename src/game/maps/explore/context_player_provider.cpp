/*
 * Resolves the player at each call and stores nothing; the explore scene's variant needs the
 * message's input to be set beforehand.
 */
#include "game/maps/explore/context_player_provider.h"

#include "game/maps/explore/explore_scene_message.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

Ref<Player> ContextPlayerProviderLocalPlayerImpl::ContextPlayer() const { return localPlayerProvider->LocalPlayer(); }

Ref<Player> ExploreSceneContextPlayerProvider::ContextPlayer() const { return exploreSceneMessage->input->player; }

}  // namespace velmora
