#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "core/text/enum.h"
#include "game/arena/leagues/i_leaderboard_ranker.h"
#include "game/battle/effects/potential_status.h"

namespace velmora {

class Archive;
class Player;
class TimeSpan;
struct CharacterData;
struct GuildItemData;

VELMORA_ENUM(UserTypes, Regular = 0, Elite = 1, Counselor = 2);
VELMORA_ENUM(OnlineStatusType, Online = 0, RecentlyOnline = 1, Offline = 2);

struct ArenaPlayerProfileInfo {
  using UserTypes = velmora::UserTypes;

  // The key that the server writes and reads on its own, which `Fields` lists.
  struct Keys {
    static constexpr char USER_TYPE[] = "userType";
  };

  UserTypes userType = UserTypes::Regular;

  void Fields(Archive& a);
};

// A player as the backend knows them: the record under "users/{id}".
class ArenaPlayer : public ILeaderboardRanker, public Tracked {
 public:
  using OnlineStatusType = velmora::OnlineStatusType;

  // Without an id, the player is in no guild.
  struct GuildInfo {
    // The key that the server reads on its own, which `Fields` lists with the other.
    struct Keys {
      static constexpr char GUILD_ID[] = "guildId";
    };

    std::string guildId;
    int32_t rank = 0;

    void Fields(Archive& a);
  };

  // The keys of the members that the server writes and reads on their own, or that only the player is shown, and
  // that the game orders its searches by, which `Fields` lists with the others.
  struct Keys {
    static constexpr char NAME[] = "name";
    static constexpr char PUSH_TOKEN[] = "pushToken";
    static constexpr char FACEBOOK_ID[] = "facebookId";
    static constexpr char APPSFLYER_ID[] = "appsflyerId";
    static constexpr char POWER[] = "power";
    static constexpr char TOTAL_ARMY_POWER[] = "totalArmyPower";
    static constexpr char CHARACTERS_AMOUNT[] = "charactersAmount";
    static constexpr char LAST_SEEN_TIME[] = "lastSeenTime";
    static constexpr char RANK[] = "rank";
    static constexpr char IS_BLOCKED[] = "isBlocked";
    static constexpr char PROFILE[] = "profile";
    static constexpr char GUILD[] = "guild";
    static constexpr char GLOBAL_STATUSES[] = "globalStatuses";
  };

  static constexpr char NO_USER_ID[] = "no_user_id";
  static constexpr char NULL_USER_ID[] = "(null)";
  static constexpr char UNKNOWN_NAME[] = "No Name";
  static constexpr char RENAME_NAME[] = "RenameMe";
  static constexpr char EMPTY_NAME[] = "Empty";

  ArenaPlayer() = default;
  explicit ArenaPlayer(std::string userId) : userId(std::move(userId)) {}
  // The online side of a player on this device.
  explicit ArenaPlayer(const Ref<Player>& localPlayer);

  // Stands in for somebody whose id is not known.
  static Ref<ArenaPlayer> UnknownPlayer();
  static bool IsUserIdValid(std::string_view id) { return !id.empty() && id != NO_USER_ID; }
  bool IsValidPlayer() const { return IsUserIdValid(userId) && userId != NULL_USER_ID; }
  // Whether a record from the backend has ever been merged in.
  bool IsLoaded() const { return profile.has_value(); }

  std::string Id() const override { return userId; }
  std::string DisplayName() const override;
  std::string SubDisplayName() const override;
  const GuildBannerData* BannerData() const override { return nullptr; }

  const std::string& GuildId() const { return guild.guildId; }
  bool HasGuild() const { return !guild.guildId.empty(); }
  int32_t GuildMemberRank() const { return guild.rank; }
  bool IsGuildLeader() const;

  TimeSpan LastSeenDelta() const;
  OnlineStatusType OnlineStatus() const;

  // The parameters of "users-updateUserData".
  virtual nlohmann::ordered_json GetDictionaryForSave() const;

  // Binds the record to that player and takes their name and saved guild.
  virtual void UpdateWithPlayer(const Ref<Player>& localPlayer);
  // Merges a record that is fresh from the backend.
  void UpdateFromArenaPlayer(const ArenaPlayer& newData);
  // An empty summary takes the player out of their guild.
  void UpdateFromGuildDataWithoutNotify(const Ref<GuildItemData>& summary);
  Task<> UpdateGuildData();
  void DeleteGuildData();

  void Fields(Archive& a);

  std::string name;
  std::string pushToken;
  std::string facebookId;
  std::string appsflyerId;
  int32_t power = 0;
  int32_t totalArmyPower = 0;
  int32_t charactersAmount = 0;
  int64_t lastSeenTime = 0;
  std::string userId;  // The record's key; not stored.
  int32_t rank = 0;
  int32_t victories = 0;
  int32_t losses = 0;
  bool isBlocked = false;
  std::optional<ArenaPlayerProfileInfo> profile;
  GuildInfo guild;
  std::vector<PotentialStatus> globalStatuses;
  Ref<GuildItemData> guildItemData;  // Empty until it has loaded; not stored.
  Weak<Player> player;               // Empty for players on other devices.

  // Carries the old and the new guild's id.
  Event<const std::string&, const std::string&> onPlayerGuildChanged;

 private:
  // Only the unknown player's record owns its `player`; a real player owns the leagues that hold its record.
  Ref<Player> madeUpPlayer;
};

// The record under "users/extended/{id}".
struct ArenaPlayerExtendedInfo {
  // The key that the server writes on its own, which `Fields` lists.
  struct Keys {
    static constexpr char CHARACTERS[] = "characters";
  };

  std::vector<Ref<CharacterData>> characters;

  void Fields(Archive& a);
};

// An online player with the party that others fight.
class ArenaExtendedPlayer : public ArenaPlayer {
 public:
  ArenaExtendedPlayer() = default;
  explicit ArenaExtendedPlayer(std::string userId) : ArenaPlayer(std::move(userId)) {}
  explicit ArenaExtendedPlayer(const Ref<Player>& localPlayer);
  explicit ArenaExtendedPlayer(const ArenaPlayer& record, const ArenaPlayerExtendedInfo* info = nullptr);

  nlohmann::ordered_json GetDictionaryForSave() const override;
  void UpdateWithPlayer(const Ref<Player>& localPlayer) override;
  using ArenaPlayer::UpdateFromArenaPlayer;
  // Also takes the record's party.
  void UpdateFromArenaPlayer(const ArenaExtendedPlayer& newData);

  void UpdateParty() { UpdatePartyFromSpecificPlayer(player.Lock()); }
  // Copies the bound player's party, and rates it with the statuses of `powerContext`.
  void UpdatePartyFromSpecificPlayer(const Ref<Player>& powerContext);

  std::vector<Ref<CharacterData>> characters;
};

// Two users who know each other through a sign-in provider: a record under "userLinks".
struct ArenaUserLinks {
  // The keys of the two users, by which each finds the links that name them, which `Fields` lists with the other.
  struct Keys {
    static constexpr char USER1[] = "user1";
    static constexpr char USER2[] = "user2";
  };

  std::string user1;
  std::string user2;
  // Empty, and not stored, for a link that names no provider, as the server's own do.
  std::string provider;

  const std::string& FriendOf(const std::string& userId) const { return user1 == userId ? user2 : user1; }

  void Fields(Archive& a);
};

}  // namespace velmora
