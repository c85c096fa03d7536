#include "game/arena/arena_message.h"

#include "core/json/archive.h"
#include "game/arena/arena_match.h"
#include "game/maps/overworld/overworld_state.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

void ArenaMessageGroupInfo::Fields(Archive& a) {
  a("oldRank", oldRank);
  a("newRank", newRank);
}

void ArenaMessage::Fields(Archive& a) {
  a("key", key);
  a("time", time);
  a("type", type);
  a("sysType", sysType);
  a("league", league);
  a("cycle", cycle);
  a("rewards", rewards);
  a("refundRewards", refundRewards);
  a("infoPath", infoPath);
  a("displayText", displayText);
  a("guildId", guildId);
  a("invitedBy", invitedBy);
  a("displayName", displayName);
  a("description", description);
  a("banner", banner);
  a("requestedBy", requestedBy);
  a("score", score);
  a("overworldLocation", overworldLocation);
  a("match", match);
  a("remoteStateToLoad", remoteStateToLoad);
  a("var1", var1);
  a("items", items);
  a("groupInfo", groupInfo);
  a("groupingName", groupingName);
}

}  // namespace velmora
