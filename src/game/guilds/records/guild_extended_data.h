#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/guilds/records/guild_item_data.h"

namespace velmora {

// Who is in a guild.
struct GuildExtendedData {
  // The id is the stored record's key and the name is read from the user's record, so neither is stored.
  struct Member {
    std::string userId;
    int32_t joinDate = 0;
    int32_t power = 0;
    GuildRank rank = GuildRank::Member;
    std::string name;

    void Fields(Archive& a);
  };

  std::vector<Member> members;

  // Null when the guild has none.
  const Member* GetLeader() const;
};

}  // namespace velmora
