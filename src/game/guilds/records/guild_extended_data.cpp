/*
 * Lists for an archive what is stored of a guild member, and finds the leader by looking for that
 * rank.
 */
#include "game/guilds/records/guild_extended_data.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"

namespace velmora {

void GuildExtendedData::Member::Fields(Archive& a) {
  a("joinDate", joinDate);
  a("power", power);
  a("rank", rank);
}

const GuildExtendedData::Member* GuildExtendedData::GetLeader() const {
  return FindPointer(members, [](const Member& member) { return member.rank == GuildRank::Leader; });
}

}  // namespace velmora
