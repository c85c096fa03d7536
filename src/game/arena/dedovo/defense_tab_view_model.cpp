/*
 * Looks up the local player's arena defenders afresh on each call and keeps them in a member, so
 * the returned reference shows the new party after the next call.
 */
#include "game/arena/dedovo/defense_tab_view_model.h"

#include "core/log/vortisan_logger.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

const std::vector<Ref<Character>>& DefenseTabViewModel::GetCurrentParty() {
  // Emptied first, so a missing player gives an empty party, not the previous one.
  party.clear();
  if (const Ref<Player> player = localPlayerProvider->LocalPlayer()) {
    party = player->GetCharactersByStatus(CharacterWorldStatus::DedOvoArena);
  } else {
    VortisanLogger::LogError("LocalPlayer is null, something is borked");
  }
  return party;
}

}  // namespace velmora
