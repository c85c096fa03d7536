#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/arena/leagues/group_info.h"
#include "game/guilds/records/guild_banner_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class Archive;
class Player;
struct ArenaMatch;
struct OverworldState;
struct OverworldTileItem;
struct PlayerReward;

VELMORA_ENUM(ArenaMessageType, Rewards = 0, Match = 1, LeagueEnded = 2, MineGuard = 3, SystemMessage = 4,
             Announcement = 5, GuildInvite = 6, GuildJoinRequest = 7, DedovoCycleEnded = 8);
VELMORA_ENUM(SystemMessageTypes, ResetRandomArea = 0, ResetClock = 1, Refund = 2, NameChane = 3, ResetLeagues = 4,
             SetChestLevels = 5, ResetCurrencies = 6, CompleteStage = 7);

// The ladder standing before and after a league.
struct ArenaMessageGroupInfo {
  GroupInfo oldRank;
  GroupInfo newRank;

  void Fields(Archive& a);
};

// A message of the inbox, from the backend or from the game itself. The type says which fields matter.
struct ArenaMessage {
  using Types = ArenaMessageType;
  using SystemMessageTypes = velmora::SystemMessageTypes;

  // The keys of the members that a guild's invitation and a request to join it are stored with, and the rewards that
  // the server leaves with a message in the form that it pays them, which the server writes and reads on their own
  // and `Fields` lists with the others.
  struct Keys {
    static constexpr char TIME[] = "time";
    static constexpr char TYPE[] = "type";
    static constexpr char DISPLAY_TEXT[] = "displayText";
    static constexpr char GUILD_ID[] = "guildId";
    static constexpr char INVITED_BY[] = "invitedBy";
    static constexpr char DISPLAY_NAME[] = "displayName";
    static constexpr char DESCRIPTION[] = "description";
    static constexpr char BANNER[] = "banner";
    static constexpr char REQUESTED_BY[] = "requestedBy";
    static constexpr char REWARDS[] = "rewards";
  };

  std::string key;
  int64_t time = 0;
  Types type = Types::Rewards;
  SystemMessageTypes sysType = SystemMessageTypes::ResetRandomArea;
  // A league's key name and cycle, or "events" and a live event's id.
  std::string league;
  std::string cycle;
  std::vector<Ref<PlayerReward>> rewards;
  std::vector<Ref<PlayerReward>> refundRewards;
  // The database path of a match, or the text of an announcement.
  std::string infoPath;
  // The title.
  std::string displayText;
  std::string guildId;
  std::string invitedBy;
  std::string displayName;
  std::string description;
  GuildBannerData banner;
  std::string requestedBy;
  ArenaScoreData score;
  OverworldLocation overworldLocation;
  Ref<ArenaMatch> match;                  // may be empty
  Ref<OverworldState> remoteStateToLoad;  // may be empty
  int32_t var1 = 0;
  std::vector<Ref<OverworldTileItem>> items;
  ArenaMessageGroupInfo groupInfo;
  std::string groupingName;

  ArenaMessage() = default;
  explicit ArenaMessage(std::string key) : key(std::move(key)) {}

  // `player` knows the names of the live events, and may be null.
  std::string FormattedDisplayText(bool shorten, const Player* player) const;
  // A sprite; empty for none.
  std::string Icon() const;

  void Fields(Archive& a);
};

// The rewards of a delivered message, in the form that the backend sends them in.
struct SlimArenaMessageDTO {
  std::vector<Ref<UnadjustedPlayerRewardDTO>> rewards;
  std::vector<Ref<UnadjustedPlayerRewardDTO>> refundRewards;

  void Fields(Archive& a);
};

}  // namespace velmora
