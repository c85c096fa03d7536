#pragma once

#include <cstdint>
#include <string>

#include "core/text/enum.h"
#include "game/arena/leagues/i_leaderboard_ranker.h"
#include "game/guilds/records/guild_banner_data.h"

namespace velmora {

class Archive;

VELMORA_ENUM(GuildJoinType, Open = 0, InviteOnly = 1);
VELMORA_ENUM(GuildRank, Member = 0, Leader = 1);

// Empty for a join type that is not known.
std::string ToDisplayString(GuildJoinType joinType);

// The summary of a guild.
struct GuildItemData : ILeaderboardRanker {
  // In the join type and the three numbers of a guild that only an inbox message has told of.
  static constexpr int32_t UNKNOWN = -1;

  // The key of the id, which a stored summary is kept under rather than holds, and which `Fields` lists with the
  // others.
  struct Keys {
    static constexpr char GUILD_ID[] = "guildId";
  };

  std::string guildId;
  std::string displayName;
  std::string description;
  GuildJoinType joinType = GuildJoinType::Open;
  int32_t requiredPower = 0;
  int32_t totalPower = 0;
  int32_t memberCount = 0;
  GuildBannerData banner;

  // Takes the other's fields in place, so that every holder of this record sees them.
  void Copy(const GuildItemData& other);

  std::string Id() const override { return guildId; }
  std::string DisplayName() const override { return displayName; }
  std::string SubDisplayName() const override { return {}; }
  const GuildBannerData* BannerData() const override { return &banner; }

  void Fields(Archive& a);
};

}  // namespace velmora
