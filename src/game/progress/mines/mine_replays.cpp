/*
 * Decides whether the report of a mine battle can be replayed, and claims it when it cannot or
 * when the player skips it.
 */
#include "game/progress/mines/mine_replays.h"

#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora::MineReplays {

Showing Settle(Player& player, const ArenaMessage& message) {
  PlayerMessagesManager& messages = player.MessagesManager();
  const Ref<ArenaMatch>& match = message.match;
  // The match is tested first, since the second test reads through it.
  if (!match || match->defenderStartChars.empty()) {
    messages.ClaimMessage(message);
    return Showing::Nothing;
  }
  for (const Ref<CharacterData>& record : match->attackerStartChars) {
    // Only attackers are checked, each through a temporary Character, and the first unsupported
    // one settles the report.
    if (Character(record, true).IsSupportedInVersion()) continue;
    // Claimed, so that it does not come back.
    messages.ClaimMessage(message);
    return Showing::NotInThisVersion;
  }
  return Showing::Replay;
}

void Skip(Player& player, const ArenaMessage& message) { player.MessagesManager().ClaimMessage(message); }

}  // namespace velmora::MineReplays
