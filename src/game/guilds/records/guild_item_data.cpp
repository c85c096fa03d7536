/*
 * Names join types for display, copies one guild summary into another and lists its fields for an
 * archive.
 */
#include "game/guilds/records/guild_item_data.h"

#include "core/json/archive.h"

namespace velmora {

std::string ToDisplayString(GuildJoinType joinType) {
  switch (joinType) {
    case GuildJoinType::Open:
      return "Open";
    case GuildJoinType::InviteOnly:
      return "Invite Only";
  }
  // Reached by a value that is neither case, such as UNKNOWN, which is -1.
  return {};
}

void GuildItemData::Copy(const GuildItemData& other) { CopyInto(other, *this); }

void GuildItemData::Fields(Archive& a) {
  a(Keys::GUILD_ID, guildId);
  a("displayName", displayName);
  a("description", description);
  a("joinType", joinType);
  a("requiredPower", requiredPower);
  a("totalPower", totalPower);
  a("memberCount", memberCount);
  a("banner", banner);
}

}  // namespace velmora
