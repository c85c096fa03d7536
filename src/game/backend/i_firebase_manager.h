#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/backend/gateway/error_data.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/player/energy/energy_usage_log.h"
#include "platform/cloud/json.h"

namespace velmora {

class ArenaExtendedPlayer;
class ArenaLeague;
class ArenaPlayer;
class CloudDatabase;
class IFirebaseStorageManager;
class IRemoteConfigManager;
class LiveEvent;
class Mine;
class Player;
struct ArenaCycle;
struct ArenaLeagueData;
struct ArenaMatch;
struct ArenaMessage;
struct AuthCredential;
struct CharacterDTO;
struct ChatChannel;
struct ChatMessage;
struct ConsumableItemData;
struct FeaturedHeroEventDto;
struct GuildExtendedData;
struct GuildItemData;
struct LiveSaleData;
struct OverworldLocation;
enum class ArenaTypes : int32_t;
enum class UserTypes : int32_t;

VELMORA_ENUM(FirebaseStates, Init = 0, CheckDependencies = 1, CheckDependenciesDelayed = 2, WaitingForAuthChoice = 3,
             Authenticating = 4, Ready = 5, Error = 6);
VELMORA_ENUM(DependencyStatus, Available = 0, Unavailable = 1);
VELMORA_ENUM(PreferredAuthProvider, Anonymous = 0, Facebook = 1, GooglePlay = 2, GameCenter = 3, Apple = 4);

// The game's client of the backend. Any callback may be empty. Nothing is cancelled when a caller goes away, so a
// callback that uses its caller holds it by `Weak`. An absent text or record is an empty one.
class IFirebaseManager : public IFirebaseStateProvider {
 public:
  using FirebaseStates = velmora::FirebaseStates;
  using Callback = std::function<void()>;
  using BoolCallback = std::function<void(bool)>;
  using TextCallback = std::function<void(const std::string&)>;
  using IntCallback = std::function<void(int32_t)>;
  using LongCallback = std::function<void(int64_t)>;
  using JsonCallback = std::function<void(const Json&)>;
  using MatchCallback = std::function<void(Ref<ArenaMatch>)>;
  using GuildsCallback = std::function<void(const std::vector<Ref<GuildItemData>>&)>;
  using TileCallback = std::function<void(const std::string& tileJson, const std::string& extendedJson)>;

  // For code outside injection.
  static IFirebaseManager& Instance();

  // The client's state.

  virtual FirebaseStates Status() const = 0;
  virtual DependencyStatus FirebaseDependencyStatus() const = 0;
  // The message of the exception that ended the dependency check.
  virtual std::optional<std::string> FirebaseInitExecption() const = 0;
  // For a start-up that has given up waiting for the dependency check.
  virtual void FlagCheckDependenciesDelayed() = 0;
  virtual bool IsDBReady() const = 0;
  // Null until the first user has signed in.
  virtual CloudDatabase* InternalDatabaseRef() const = 0;
  virtual IRemoteConfigManager& RemoteConfigManager() const = 0;
  virtual IFirebaseStorageManager& StorageManager() const = 0;

  Event<FirebaseStates, const std::string& /*userId*/> OnFirebaseStateUpdated;
  // The connection came or went while the database is open.
  Event<bool> OnFirebaseDBOnlineStatusChanged;
  // Raised once, with true, when the database is opened.
  Event<bool> OnDatabaseStatusChanged;

  // Signing in. Provider ids are those of `AuthProviderIds`.

  virtual std::string UserId() const = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual bool UserIsLinked() const = 0;
  virtual bool IsUserLoggedInWithProvider(const std::string& providerId) const = 0;
  virtual void SetFacebookId(const std::string& id) = 0;
  virtual std::string ImpersonateId() const = 0;
  virtual void SetImpersonateId(const std::string& userId) = 0;
  virtual Task<> AuthenticateAnonymously(BoolCallback callback) = 0;
  // Signs in with the credential, or links it to the user who is signed in.
  virtual Task<> AuthenticateWithCloudProvider(AuthCredential credential, BoolCallback callback) = 0;
  virtual Task<> UnlinkCloudProvider(std::string providerId, BoolCallback callback) = 0;
  // The result has an entry for each provider that was linked.
  virtual Task<> UnlinkAllCloudProviders(std::function<void(const std::map<std::string, bool>&)> resultCallback) = 0;
  virtual void SignOutOfFirebase() = 0;
  // Registers the player with the backend, which opens most other remote functions.
  virtual void Login(Ref<Player> player, std::function<void(bool success, bool isBetaUpgrade)> onComplete) = 0;

  // Users, their preferences and their friends.

  // Creates the record when there is none. Empty on any failure.
  virtual Task<Ref<ArenaExtendedPlayer>> GetCurrentPlayer() = 0;
  // Stores the record; `onRefused`, when set, hears that the server took none of it, as for a name it does not take.
  virtual void SaveCurrentPlayer(Ref<ArenaExtendedPlayer> localPlayer, Callback onRefused) = 0;
  // Empty for an unknown user; a failed read throws.
  virtual Task<Ref<ArenaPlayer>> GetPlayerById(std::string userId) = 0;
  virtual Task<> GetPlayerById(std::string userId, std::function<void(Ref<ArenaPlayer>)> onGotPlayer) = 0;
  // Raises `OnArenaPlayerUpdated` for that user from now on.
  virtual void ListenToPlayerChanges(const std::string& playerToGetID) = 0;
  virtual Task<> DoesNameExist(std::string name, BoolCallback didFind, Callback failed) = 0;
  virtual Task<std::vector<Ref<ArenaPlayer>>> GetPlayersByParam(std::string key, std::string value,
                                                                int32_t maxResults) = 0;
  // At most three user ids.
  virtual Task<std::vector<std::string>> GetPlayersByNameStart(std::string name, int32_t maxResults) = 0;
  virtual void SetPlayerPref(const std::string& prefName, bool value) = 0;
  virtual Task<> GetPlayerPref(std::string prefName, BoolCallback callback, bool defaultValue) = 0;
  // Follows the friend list and the inbox.
  virtual void StartListeningToUpdates() = 0;
  virtual void AddFriendLink(Ref<ArenaPlayer> newFriend, Callback onSuccess) = 0;
  virtual void UpdateUserType(const ArenaPlayer& player, UserTypes userType, Callback onSuccess,
                              TextCallback onError) = 0;
  // Unix milliseconds; the device's when the server cannot be asked.
  virtual void GetServerTime(LongCallback validationResult) = 0;
  // False only when the server says that the device's clock is wrong.
  virtual void ValidateData(BoolCallback validationResult) = 0;
  virtual void RegisterForRemoteNotifications() = 0;

  // Every change of the friend list repeats all friends.
  Event<const std::string& /*userId*/> OnFriendUpdated;
  Event<Ref<ArenaPlayer>> OnArenaPlayerUpdated;
  Event<const std::string& /*title*/, const std::string& /*body*/> onPushNotificationRecieved;

  // Leaderboards. The three loads raise the score events, and belong to their caller: stop the task to cancel one.

  virtual Task<> GetStaticLeaderboard(
      std::string leaderboardName, int32_t limitTo,
      std::function<void(const std::vector<ArenaScoreData>& top, const ArenaScoreData& personal)> onComplete) = 0;
  virtual Task<> GetPersonalLeaderboardInfo(std::string leaderboardPath, std::string userId,
                                            std::function<void(const ArenaScoreData&)> onComplete) = 0;
  virtual Task<> LoadEventLeaderboard(const LiveEvent& theEvent, Callback reloadScreenData) = 0;
  virtual Task<> LoadLeagueLeaderboard(const ArenaLeague& league) = 0;
  // One member's row of the league's group, such as one who joined after the group's board was read.
  virtual Task<> LoadLeagueMemberScore(const ArenaLeague& league, std::string memberId) = 0;
  virtual Task<> LoadGuildScore(const LiveEvent& theEvent, const std::string& guildId) = 0;
  // An owner has one callback for a rank, and it ends with the owner. Both are false while the database is closed.
  virtual bool ListenToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner, IntCallback rankUpdated,
                                         const std::string& userId) = 0;
  virtual bool StopListeningToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner,
                                                const std::string& userId) = 0;

  Event<const std::string& /*group*/, const ArenaScoreData&> OnPlayerScoreUpdated;
  Event<const std::string& /*group*/, const ArenaScoreData&> OnGuildEventScoreUpdated;

  // Chat and the inbox.

  // `onSuccess` gets the path of the new message.
  virtual void SendChatMessage(const std::string& msg, const ChatChannel& channel, TextCallback onSuccess,
                               TextCallback onError) = 0;
  virtual void DeleteChatMessage(const ChatChannel& channel, const ChatMessage& message, Callback onSuccess,
                                 TextCallback onError) = 0;
  virtual void ListenToChatChannel(const ChatChannel& channel, bool shouldListen) = 0;
  virtual void ListenToLocalPlayerChatCooldown(bool shouldListen, LongCallback onPlayerChatCooldownUpdated) = 0;
  virtual void SetChatCooldown(const std::string& userId, int64_t endTime, BoolCallback onComplete) = 0;
  virtual void SetMessageAsCollcted(const std::string& messageId, JsonCallback onSuccess, TextCallback onFailed) = 0;

  // Every change of the inbox repeats all uncollected messages.
  Event<Ref<ArenaMessage>> OnArenaMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageReceived;
  Event<const std::string& /*group*/, Ref<ChatMessage>> OnChatMessageDeleted;

  // Guilds.

  virtual void GetGuildsForUser(GuildsCallback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void SearchGuilds(const std::string& searchPhrase, GuildsCallback onSuccess, ErrorDataCallback onFailure) = 0;
  // The key is empty without an invitation.
  virtual void JoinGuild(const std::string& guildId, const std::string& inviteMessageKey, Callback onSuccess,
                         ErrorDataCallback onFailure) = 0;
  virtual void LeaveGuild(Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void CreateGuild(const GuildItemData& guild, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void UpdateGuild(const GuildItemData& guild, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void InviteToGuild(const std::string& inviteeId, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void RequestInviteToGuild(const std::string& guildId, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  virtual void KickFromGuild(const std::string& guildId, const std::string& kickedUserId, Callback onSuccess,
                             ErrorDataCallback onFailure) = 0;
  // Both throw when the record is missing or does not come within a second.
  virtual Task<Ref<GuildItemData>> GetGuildBaseData(std::string guildId) = 0;
  virtual Task<Ref<GuildExtendedData>> GetGuildExtendedData(std::string guildId) = 0;
  virtual bool ListenToGuildChanges(const std::string& guildId) = 0;
  virtual void UnListenToGuildChanges(const std::string& guildId) = 0;

  Event<Ref<GuildItemData>> OnGuildBaseDataUpdated;
  // For any guild, followed or not.
  Event<const std::string& /*guildId*/> OnGuildDeleted;

  // The online maps and their mines.

  // Raises `OnOnlineTileChanged` for the tiles of that map until `StopMapRefresh`.
  virtual bool GetMapOnlineTileData(Ref<ArenaLeague> league, int32_t mapId) = 0;
  virtual void StopMapRefresh() = 0;
  // Follows the player's next attack, score and tiles in that league.
  virtual void ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) = 0;
  virtual Task<> RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine, TileCallback onCompletion) = 0;
  // Both texts are empty when the call fails.
  virtual void SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                          const std::vector<CharacterDTO>& characters, TileCallback onComplete) = 0;
  virtual void NotifyCollectedMine(const ArenaLeague& league, const OverworldLocation& location, IntCallback onCollect,
                                   TextCallback onError) = 0;
  virtual void StartTileBattle(const ArenaLeague& league, const OverworldLocation& location,
                               const EnergyUsageLog& energyUsageLog, Callback onFail) = 0;
  virtual void UpgradeTile(const ArenaLeague& league, const OverworldLocation& location, Callback onFail) = 0;
  virtual void UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                               const ConsumableItemData& item, JsonCallback onSuccess, TextCallback onFail) = 0;
  virtual void AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                           const EnergyUsageLog& energyUsageLog, Callback onSuccess, ErrorDataCallback onFailure) = 0;
  // `onSuccess` gets the energy cost.
  virtual void ValidateMineBeforeMatch(const ArenaLeague& league, const OverworldLocation& location,
                                       const std::string& defenderId, IntCallback onSuccess,
                                       ErrorDataCallback onError) = 0;

  Event<const std::string& /*leagueName*/, int64_t /*nextAttack*/> OnPlayerNextAttackUpdated;
  Event<const OverworldLocation&, const std::string& /*tileJson*/, const std::string& /*extendedJson*/>
      OnOnlineTileChanged;
  Event<const OverworldLocation&> OnOnlineTileLost;

  // Matches, opponents, leagues and catalogues.

  // Both give the match its key and upload its replay.
  virtual void AddArenaMatch(Ref<ArenaMatch> match) = 0;
  virtual void AddMinesMatch(const ArenaLeague& league, Ref<ArenaMatch> match, const OverworldLocation& location,
                             const std::optional<EnergyUsageLog>& energyUsageLog, BoolCallback keyCallback) = 0;
  // The message's match, with its replay if that could be had.
  virtual void GetMatchBattleData(const ArenaMessage& message, MatchCallback onComplete) = 0;
  // Somebody of about the same power; empty when there is nobody.
  virtual Task<Ref<ArenaExtendedPlayer>> GetRandomBattlePlayer(Ref<ArenaPlayer> localPlayer) = 0;
  virtual Task<Ref<ArenaExtendedPlayer>> GetArenaExtendedPlayer(Ref<ArenaPlayer> playerToGet) = 0;
  virtual Task<> GetLeagueCurrCycle(ArenaTypes arenaType, std::function<void(Ref<ArenaCycle>)> onCycle) = 0;
  virtual Task<> IsCurrCycle(Ref<ArenaLeague> league, BoolCallback isCurrCycle) = 0;
  virtual void ValidateLeague(const ArenaLeague& league,
                              std::function<void(bool isValid, const std::string& reason)> isLeagueDataValid) = 0;
  virtual void JoinLeague(ArenaTypes arenaType, std::function<void(Ref<ArenaLeagueData>)> onLeagueJoined,
                          TextCallback onError) = 0;
  // `onComplete` gets the hero id that the server confirms.
  virtual void ChooseHeroReward(const LiveEvent& liveEvent, int32_t heroId, IntCallback onComplete,
                                TextCallback onError) = 0;
  virtual void ChooseHeroReward(const ArenaLeague& league, int32_t heroId, IntCallback onComplete,
                                TextCallback onError) = 0;
  virtual void GetLiveSales(std::function<void(bool ok, const std::vector<Ref<LiveSaleData>>&)> onSalesData) = 0;
  virtual void GetFeaturedHeroEvents(std::function<void(const std::vector<FeaturedHeroEventDto>&)> onSuccess,
                                     ErrorDataCallback onFailure) = 0;
};

}  // namespace velmora
