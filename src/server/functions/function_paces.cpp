#include "server/functions/function_paces.h"

#include "game/backend/contract/server_contract.h"
#include "server/functions/function_registry.h"

namespace velmora::server {

void PaceFunctions(FunctionRegistry& functions) {
  using namespace ServerContract::Functions;
  struct Pace {
    const char* name;
    int32_t burst;
    int64_t intervalMs;
  };
  // A player types a line every few seconds, or several that were written while away; a battle, even fought
  // automatically, takes longer than ten; a list of opponents is refreshed after a battle or for diamonds.
  constexpr Pace PACES[] = {
      {CHATS_ADD_MESSAGE, 20, 2'000},
      {CHATS_DELETE_MESSAGE, 20, 1'000},
      // A game marks each message of its inbox as it receives them, all at once after a while away.
      {MESSAGES_MARK_AS_READ, 300, 100},
      {USERS_LOGIN, 10, 6'000},
      {USERS_ADD_USERS_LINK, 20, 3'000},
      {ARENA_GENERATE_POTENTIAL, 10, 10'000},
      {ARENA_START_BATTLE, 10, 10'000},
      {ARENA_END_BATTLE, 10, 10'000},
      {ARENA_SET_DEFENSE_PARTY, 20, 3'000},
      {LEAGUES_JOIN, 20, 3'000},
      {LEAGUES_PERFORM_TILE_ACTION, 20, 3'000},
      {LEAGUES_CHOOSE_HERO_REWARD, 20, 3'000},
      {MAPS_SET_CHARACTERS_ON_TILE, 20, 3'000},
      {MAPS_ADD_TILE_MATCH, 10, 10'000},
      {MAPS_ABANDON_TILE, 20, 3'000},
      {MATCHES_ADD_USERS_MATCH, 10, 10'000},
      {GUILDS_CREATE, 20, 3'000},
      {GUILDS_UPDATE, 20, 3'000},
      {GUILDS_JOIN, 20, 3'000},
      {GUILDS_LEAVE, 20, 3'000},
      {GUILDS_INVITE_MEMBER, 20, 3'000},
      {GUILDS_REQUEST_INVITE, 20, 3'000},
      {GUILDS_KICK_MEMBER, 20, 3'000},
      {GUILD_CAMPAIGNS_CLAIM_TILE, 20, 3'000},
      {GUILD_CAMPAIGNS_ABANDON_TILE, 20, 3'000},
      {GUILD_CAMPAIGNS_COMPLETE_TILE, 20, 3'000},
  };
  for (const Pace& pace : PACES) functions.Pace(pace.name, pace.burst, pace.intervalMs);
}

}  // namespace velmora::server
