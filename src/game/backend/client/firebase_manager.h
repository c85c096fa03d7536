/*
 * Declares the object through which the game signs in to its cloud backend, calls its remote
 * functions and reads its realtime database. A request goes out either as a named function through
 * CallGateway, or as a DatabaseQuery that is read once or listened to. What listeners bring
 * arrives in the private handlers that take a DatabaseEvent. State that outlasts a single call,
 * such as the connection flags and the collections of listeners, sits in the fields at the end.
 * Database use hangs on IsDBReady, while gateway calls require a login unless loginRequired is
 * passed as false.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/log/error_report_wrapper.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/i_guild_campaigns_firebase_manager.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/database/cloud_database.h"
#include "platform/cloud/transport/protocol.h"

namespace velmora {

// Declarations are enough for the injections, references and return types below; a source file
// that uses the members of these types has to include their headers itself.
class CloudAuth;
class CloudMessaging;
class IAttributionService;
class IBackendServices;
class ICloudDependencies;
class IEnergyManagerProvider;
class IGameProgressManager;
class IInternetConnectionManager;
class ILocalPlayerProvider;
class IPlayerKingdomLevelManager;
class ISaveGameService;
class ITimeProvider;
class ModelMapper;
struct ArenaPlayerExtendedInfo;
struct PushNotification;

// The backend client. Its definitions are spread over the files of this folder, one for each concern.
class FirebaseManager final : public IFirebaseManager,
                              public IGuildCampaignsFirebaseManager,
                              public IInitializable,
                              public IDisposable,
                              public Tracked {
 public:
  void Initialize() override;
  // Clears the analytics flag and nothing else: the status, the login flag and the stored
  // listeners keep their values after this call.
  void Dispose() override { allowAnaltyics = false; }

  // A plain read of a flag without side effects, so it can be polled, for example as the condition
  // given to WaitForBackend.
  bool IsLoggedIn() const override { return isLoggedIn; }
  bool IsDependencyCheckOk() const override { return isDependencyCheckOk; }
  // Over means passed or failed. With the status at Init and the check not yet passed this is
  // false; it turns true once the flag is set, whatever the status, or once the status is Error.
  bool IsDependencyCheckOver() const override { return isDependencyCheckOk || status == FirebaseStates::Error; }
  // Whether events may go to the backend's analytics.
  bool AllowAnaltyics() const { return allowAnaltyics; }

  FirebaseStates Status() const override { return status; }
  DependencyStatus FirebaseDependencyStatus() const override { return dependencyStatus; }
  std::optional<std::string> FirebaseInitExecption() const override { return initException; }
  // The sign-in tasks return a bare bool, so this flag and the next are where a caller can learn
  // that a lost connection was behind a false.
  bool DidSignInLoseConnection() const override { return didSignInLoseConnection; }
  bool DidProviderSignInLoseConnection() const override { return didProviderSignInLoseConnection; }
  void FlagCheckDependenciesDelayed() override;
  // Needs both halves: an open database without an authenticated user is not ready, and neither is
  // a signed-in user before the database is open. Being logged in is not part of the condition.
  bool IsDBReady() const override { return IsAuthenticated() && isDatabaseOpen; }
  // Null until the database is open, so check the pointer before use. It does not test
  // authentication, which makes it weaker than IsDBReady: a non-null result can come while
  // IsDBReady is still false.
  CloudDatabase* InternalDatabaseRef() const override { return isDatabaseOpen ? &*database : nullptr; }
  IRemoteConfigManager& RemoteConfigManager() const override { return *remoteConfigManager; }
  IFirebaseStorageManager& StorageManager() const override { return *storageManager; }

  // Returns a copy, so an id that a caller keeps does not follow a later change of user. It is
  // empty as long as no id has been set.
  std::string UserId() const override { return userId; }
  bool IsAuthenticated() const override;
  bool UserIsLinked() const override;
  bool IsUserLoggedInWithProvider(const std::string& providerId) const override;
  void SetFacebookId(const std::string& id) override;
  std::string ImpersonateId() const override;
  void SetImpersonateId(const std::string& userId) override;
  Task<bool> AuthenticateAnonymously() override;
  Task<bool> AuthenticateWithCloudProvider(AuthCredential credential) override;
  Task<bool> UnlinkCloudProvider(std::string providerId) override;
  // Gives a result under each key of the map instead of one bool for the whole, so a partial
  // success stays visible to the caller.
  Task<std::map<std::string, bool>> UnlinkAllCloudProviders() override;
  void SignOutOfFirebase() override;
  Task<LoginResult> Login(Ref<Player> player) override;

  Task<Ref<ArenaExtendedPlayer>> GetCurrentPlayer() override;
  Task<bool> SaveCurrentPlayer(Ref<ArenaExtendedPlayer> localPlayer) override;
  // Text taken by value is kept in the frame when the definition is a coroutine, and so outlives a
  // co_await. A reference parameter has no such protection: what it refers to must live until its
  // last use.
  Task<Ref<ArenaPlayer>> GetPlayerById(std::string userId) override;
  void ListenToPlayerChanges(const std::string& playerToGetID) override;
  // Has three outcomes: true, false and none. Testing the optional itself asks just whether there
  // is an answer, so an answer of false still passes `if (result)`; read the value inside instead.
  Task<std::optional<bool>> DoesNameExist(std::string name) override;
  Task<std::vector<Ref<ArenaPlayer>>> GetPlayersByParam(std::string key, std::string value,
                                                        int32_t maxResults) override;
  Task<std::vector<std::string>> GetPlayersByNameStart(std::string name, int32_t maxResults) override;
  // Returns nothing, so the caller is not told whether the write arrived.
  void SetPlayerPref(const std::string& prefName, bool value) override;
  // The result does not show where it came from: with a default of true, a returned true may be
  // the stored preference or the default.
  Task<bool> GetPlayerPref(std::string prefName, bool defaultValue) override;
  void StartListeningToUpdates() override;
  Task<bool> AddFriendLink(Ref<ArenaPlayer> newFriend) override;
  Task<bool> UpdateUserType(const ArenaPlayer& player, UserTypes userType) override;
  Task<int64_t> GetServerTime() override;
  Task<bool> ValidateData() override;
  void RegisterForRemoteNotifications() override;

  Task<StaticLeaderboard> GetStaticLeaderboard(std::string leaderboardName, int32_t limitTo) override;
  Task<ArenaScoreData> GetPersonalLeaderboardInfo(std::string leaderboardPath, std::string userId) override;
  Task<bool> LoadEventLeaderboard(const LiveEvent& theEvent) override;
  // An empty Task tells when the loading is over but carries no outcome, unlike the bool of
  // LoadEventLeaderboard.
  Task<> LoadLeagueLeaderboard(const ArenaLeague& league) override;
  Task<> LoadLeagueMemberScore(const ArenaLeague& league, std::string memberId) override;
  Task<> LoadGuildScore(const LiveEvent& theEvent, const std::string& guildId) override;
  // The matching stop call takes the event, the owner and the user id but no callback, so keep
  // those three to end the subscription.
  bool ListenToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner, IntCallback rankUpdated,
                                 const std::string& userId) override;
  bool StopListeningToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner,
                                        const std::string& userId) override;

  // A BackendResult brings the error along with the failure, so the caller can show or act on the
  // reason; a plain bool, as in the next method, drops it.
  Task<BackendResult<std::string>> SendChatMessage(const std::string& msg, const ChatChannel& channel) override;
  Task<bool> DeleteChatMessage(const ChatChannel& channel, const ChatMessage& message) override;
  void ListenToChatChannel(const ChatChannel& channel, bool shouldListen) override;
  // There is one field for the callback, not a list, so two receivers cannot be held at the same
  // time.
  void ListenToLocalPlayerChatCooldown(bool shouldListen, LongCallback onPlayerChatCooldownUpdated) override;
  Task<bool> SetChatCooldown(const std::string& userId, int64_t endTime) override;
  Task<bool> SetMessageAsCollcted(const std::string& messageId) override;

  Task<BackendResult<GuildList>> GetGuildsForUser() override;
  Task<BackendResult<GuildList>> SearchGuilds(const std::string& searchPhrase) override;
  Task<BackendResult<bool>> JoinGuild(const std::string& guildId, const std::string& inviteMessageKey) override;
  Task<BackendResult<bool>> LeaveGuild() override;
  Task<BackendResult<bool>> CreateGuild(const GuildItemData& guild) override;
  Task<BackendResult<bool>> UpdateGuild(const GuildItemData& guild) override;
  Task<BackendResult<bool>> InviteToGuild(const std::string& inviteeId) override;
  Task<BackendResult<bool>> RequestInviteToGuild(const std::string& guildId) override;
  Task<BackendResult<bool>> KickFromGuild(const std::string& guildId, const std::string& kickedUserId) override;
  Task<Ref<GuildItemData>> GetGuildBaseData(std::string guildId) override;
  Task<Ref<GuildExtendedData>> GetGuildExtendedData(std::string guildId) override;
  bool ListenToGuildChanges(const std::string& guildId) override;
  void UnListenToGuildChanges(const std::string& guildId) override;

  // The bool comes back at once, before tiles that still have to travel; those come through the
  // map handlers below. StopMapRefresh is the counterpart that ends the refreshing.
  bool GetMapOnlineTileData(Ref<ArenaLeague> league, int32_t mapId) override;
  void StopMapRefresh() override;
  void ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) override;
  Task<OnlineTile> RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine) override;
  Task<OnlineTile> SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                              const std::vector<CharacterDTO>& characters) override;
  Task<BackendResult<int32_t>> NotifyCollectedMine(const ArenaLeague& league,
                                                   const OverworldLocation& location) override;
  // None stands for no result. As 0 is a legal value of the number, test has_value() rather than
  // comparing the value with 0.
  Task<std::optional<int64_t>> StartTileBattle(const ArenaLeague& league, const OverworldLocation& location,
                                               const EnergyUsageLog& energyUsageLog) override;
  Task<bool> UpgradeTile(const ArenaLeague& league, const OverworldLocation& location) override;
  Task<bool> UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                             const ConsumableItemData& item) override;
  Task<bool> AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                         const EnergyUsageLog& energyUsageLog) override;
  // The defender is the owner whom the game expects on the structure, which lets the server notice
  // that it has changed hands in the meantime.
  Task<BackendResult<int32_t>> ValidateMineBeforeMatch(const ArenaLeague& league, const OverworldLocation& location,
                                                       const std::string& defenderId) override;

  // Gives back neither a task nor a result, so a caller that has to know whether the match arrived
  // cannot learn it here; AddMinesMatch does return one.
  void AddArenaMatch(Ref<ArenaMatch> match) override;
  Task<bool> AddMinesMatch(const ArenaLeague& league, Ref<ArenaMatch> match, const OverworldLocation& location,
                           const std::optional<EnergyUsageLog>& energyUsageLog) override;
  Task<Ref<ArenaMatch>> GetMatchBattleData(Ref<ArenaMessage> message) override;
  Task<Ref<ArenaExtendedPlayer>> GetRandomBattlePlayer(Ref<ArenaPlayer> localPlayer) override;
  Task<Ref<ArenaExtendedPlayer>> GetArenaExtendedPlayer(Ref<ArenaPlayer> playerToGet) override;
  Task<Ref<ArenaCycle>> GetLeagueCurrCycle(ArenaTypes arenaType) override;
  Task<bool> IsCurrCycle(Ref<ArenaLeague> league) override;
  Task<BackendResult<bool>> ValidateLeague(const ArenaLeague& league) override;
  Task<BackendResult<Ref<ArenaLeagueData>>> JoinLeague(ArenaTypes arenaType) override;
  Task<BackendResult<int32_t>> ChooseHeroReward(const LiveEvent& liveEvent, int32_t heroId) override;
  Task<BackendResult<int32_t>> ChooseHeroReward(const ArenaLeague& league, int32_t heroId) override;
  // An empty list and none are different answers: the first says that there are no sales, the
  // second that no list was obtained.
  Task<std::optional<std::vector<Ref<LiveSaleData>>>> GetLiveSales() override;
  Task<BackendResult<std::vector<FeaturedHeroEventDto>>> GetFeaturedHeroEvents() override;

  Task<BackendResult<FullCampaignDto>> GetOrCreateCampaign(const std::string& campaignId) override;
  Task<BackendResult<RandomAreaDataDTO>> GetCampaignDefinition(const std::string& campaignId) override;
  Task<BackendResult<CampaignDynamicDto>> GetDynamicCampaignData(const std::string& campaignId) override;
  Task<BackendResult<std::vector<GuildCampaignPresentableDto>>> GetPresentableCampaigns() override;
  // The server contract writes a tile as column, comma, row, so column 3 in row 5 travels as
  // "3,5"; swapping the two would name another tile.
  Task<BackendResult<TileOperationResultDto>> ClaimTile(const std::string& campaignId, OffsetCoord location) override;
  Task<BackendResult<TileOperationResultDto>> AbandonTile(const std::string& campaignId, OffsetCoord location) override;
  Task<BackendResult<TileOperationResultDto>> CompleteTile(const std::string& campaignId,
                                                           OffsetCoord location) override;
  void RegisterToCampaignEvents(const std::string& guildId, const std::string& campaignId, int64_t startTimestamp,
                                const Tracked& owner, Receiver<CampaignEventDto> callback) override;
  // Needs the same guild, campaign and owner as the registration; the start time and the callback
  // are not asked for again.
  void UnregisterFromCampaignEvents(const std::string& guildId, const std::string& campaignId,
                                    const Tracked& owner) override;

 private:
  using Kind = DatabaseEventKind;
  // A reply is a tree like any of the database, and is read the same way.
  using ReplyCallback = std::function<void(const DataSnapshot& reply)>;

  // Keeps the listened query beside its subscribers, so that both can be found and dropped
  // together under one key.
  struct CampaignEvents {
    DatabaseQuery query;
    // Subscribers receive a reference to the record, so one that needs it after its callback
    // returns has to copy it.
    Event<const CampaignEventDto&> onAdded;
  };

  // client_state.cpp
  void SetStatus(FirebaseStates newStatus);
  Task<> CheckDependencies();
  Task<DependencyStatus> ResolveDependencies();
  void StartServices();
  void ConfigureForUser();
  void EstablishDatabaseConnection();
  void OnInternetConnectionChanged();
  // What a read brought: the value, or none, and then whether that was because the server was not reached.
  struct Read {
    // Holding a snapshot does not mean that something is stored at the place: Exists() tells that,
    // and BackendRecords::Read turns a missing record into an empty Ref.
    std::optional<DataSnapshot> snapshot;
    // With no snapshot, a value here means a lost connection and none means another failure, so
    // check the snapshot first and this second.
    std::optional<CloudError> lost;
  };
  // None after a database error, or when no value comes within a second.
  Task<std::optional<DataSnapshot>> GetValueAsyncOnce(DatabaseQuery query);
  // Returns the whole Read, so the caller can still tell a lost connection from other failures,
  // which the bare optional of GetValueAsyncOnce cannot express.
  Task<Read> ReadWithinASecond(DatabaseQuery query);
  Task<std::optional<DataSnapshot>> TryGetValue(DatabaseQuery query);
  // A failure that is not a lost connection is logged.
  Task<Read> ReadValue(DatabaseQuery query);
  static void LogDatabaseError(const CloudError& error);
  int64_t Now() const;

  // client_calls.cpp. Each call adds the common parameters to the given ones.
  void CallGateway(const std::string& funcName, FunctionParams params, ReplyCallback onSuccess,
                   ErrorDataCallback onFailure, bool loginRequired = true);
  // Reports a failure as text alone. A caller that has to choose by error code needs the
  // CallGateway overload above, whose failure callback gets the ErrorData.
  void ExecuteRemoteFunction(const std::string& funcName, FunctionParams params, ReplyCallback onSuccess,
                             TextCallback onFailure, bool loginRequired = true);
  // The reply, or why the call failed; nothing is logged. The call is made before this returns.
  Task<BackendResult<Json>> CallGateway(const std::string& funcName, FunctionParams params);
  // The same, with the reply read as a record, or a list from its wrapper (fetch.h).
  template <class Record>
  Task<BackendResult<Record>> Fetch(const std::string& funcName, FunctionParams params);
  // Whether the call was answered without an error.
  static Task<bool> Succeeds(Task<BackendResult<Json>> call);
  // True once the call was answered without an error, or the error.
  static Task<BackendResult<bool>> Done(Task<BackendResult<Json>> call);
  // Adapts a callback without parameters to the form that the callback overload of CallGateway
  // expects, for calls whose reply holds nothing of interest.
  static ReplyCallback IgnoringReply(Callback callback);
  // The contract names a live event's round by "events", its id and its group, and a league's by
  // its key name, cycle and group; hence two overloads for the same parameter keys.
  static FunctionParams LeagueParams(const LiveEvent& liveEvent);
  static FunctionParams LeagueParams(const ArenaLeague& league);
  // The energy may be left out, as not every action on a structure uses some; AddMinesMatch
  // likewise takes an optional log.
  static FunctionParams TileParams(const ArenaLeague& league, const OverworldLocation& location,
                                   const std::optional<EnergyUsageLog>& energy = std::nullopt);

  // client_sign_in.cpp
  void AuthStateChanged();
  void UpdateSigninMethod();
  Task<bool> NewSignIn(AuthCredential credential);
  Task<bool> LinkProvider(AuthCredential credential);
  FunctionParams LoginParams(const Player& player) const;

  // client_users.cpp
  void PlayerUpdated(const DatabaseEvent& event);
  void FriendUpdate(const DatabaseEvent& event);
  Task<std::vector<DataSnapshot>> LookUpUsers(DatabaseQuery query);
  void OnTokenReceived(const std::string& token);
  // Once a run, the push token goes to the attribution service, which tells by it when the game was removed.
  void RecordUninstallTokenOnce();
  // The notification may be none, so test it before reading its members.
  void OnRemoteNotificationMessageReceived(const std::optional<PushNotification>& notification);

  // client_leaderboards.cpp
  Task<bool> LoadEventLeaderboardInternal(DatabaseQuery group);
  Task<> LoadGuildEntry(DatabaseQuery entry);
  void ListenToPersonalScore(const ArenaLeague& league);
  void PersonalScoreUpdated(const DatabaseEvent& event);
  void LeaderboardRankValueChanged(const DatabaseEvent& event);

  // client_messages.cpp
  void NewChatMessage(const DatabaseEvent& event);
  void ChatMessageDeleted(const DatabaseEvent& event);
  void UserChatCooldownChanged(const DatabaseEvent& event);
  void ListenForUncollectedMessages();
  void OnNewMessage(const DatabaseEvent& event);
  // Takes the bare snapshot rather than the event, so a record that was read directly can go the
  // same way as one that a listener brought.
  void HandleMessageSnapshot(const DataSnapshot& record);
  Task<> UpdateMessageContent(Ref<ArenaMessage> message);

  // client_guilds.cpp
  void HandleGuildBaseDataUpdated(const DatabaseEvent& event);
  void HandleGuildDeleted(const DatabaseEvent& event);
  void HandleGuildCampaignEventAdded(const DatabaseEvent& event);

  // client_mines.cpp
  void MapTileChanged(const DatabaseEvent& event);
  // As with the messages, taking a snapshot lets a tile be handled without a DatabaseEvent around
  // it.
  void HandleMapDataChanged(const DataSnapshot& tile);
  void OwnedTileAdded(const DatabaseEvent& event);
  void OwnedTileRemoved(const DatabaseEvent& event);
  void NextAttackUpdated(const DatabaseEvent& event);

  // client_matches.cpp
  bool StoreMatchKeyAndUpload(const Ref<ArenaMatch>& match, const DataSnapshot& reply);
  // Whether the call was answered with the match's key, which the match then keeps.
  Task<bool> KeyedAndUploaded(Task<BackendResult<Json>> call, Ref<ArenaMatch> match);
  Task<Ref<ArenaMatch>> GetMatch(Ref<ArenaMessage> message);
  Ref<ArenaPlayer> GetRandomPlayerFromResult(const DataSnapshot& result) const;
  Task<Ref<ArenaPlayerExtendedInfo>> GetPlayerExtendedInfo(std::string playerId);
  // Gets the parameters ready-made, so one method can serve both public ChooseHeroReward
  // overloads, whatever LeagueParams built them from.
  Task<BackendResult<int32_t>> SendHeroChoice(FunctionParams params, int32_t heroId);

  Inject<ICloudDependencies> dependencies;
  Inject<CloudAuth> auth;
  // Being injected says nothing about being connected: InternalDatabaseRef hands this out only
  // while isDatabaseOpen is set.
  Inject<CloudDatabase> database;
  Inject<CloudMessaging> messaging;
  Inject<IRemoteConfigManager> remoteConfigManager;
  Inject<IFirebaseStorageManager> storageManager;
  Inject<IInternetConnectionManager> internetConnectionManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<IBackendServices> backendServices;
  Inject<IEnergyManagerProvider> energyManagerProvider;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IPlayerKingdomLevelManager> playerKingdomLevelManager;
  Inject<ModelMapper> modelMapper;
  Inject<ITimeProvider> time;
  Inject<IAttributionService> attribution;

  FirebaseStates status = FirebaseStates::Init;
  // Starts as Unavailable, so a caller that asks before the check has run is not told that the
  // dependencies are there.
  DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
  std::optional<std::string> initException;
  bool didSignInLoseConnection = false;
  bool didProviderSignInLoseConnection = false;
  // A member rather than a local, since the span has to outlast the method that begins it.
  ErrorReportWrapper::WrappedSpan waitForAuthChoiceSpan;
  std::string userId;
  bool isDependencyCheckOk = false;
  // Off from the start and off again after Dispose, so code that sends events should ask
  // AllowAnaltyics() at each sending rather than remember the answer.
  bool allowAnaltyics = false;
  bool isDatabaseOpen = false;
  bool isLoggedIn = false;
  // This flag and the next live in memory alone, so both begin as false again in a new run.
  bool startedListening = false;
  bool tokenSent = false;

  // As a set it holds an id once, and the result of an insert tells a first request from a
  // repeated one.
  std::set<std::string> trackedPlayers;
  // Keyed by database path, with an Event as the value so that several owners can share one path.
  // Looking up with operator[] would add an empty entry for an unknown path; use find to ask
  // whether one exists.
  std::map<std::string, Event<int32_t>> personalRankPathToAction;
  std::map<std::string, CampaignEvents> guildCampaignEventsAddedEvents;
  LongCallback onChatCooldownUpdated;
  // Holds the queries themselves, because ending a listener later needs the query that it was
  // started on.
  std::vector<DatabaseQuery> currMapRefs;
  size_t expectedMapCount = 2;
};

}  // namespace velmora
