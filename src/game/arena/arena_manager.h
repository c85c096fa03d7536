#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/time/date_time.h"
#include "game/arena/i_arena_manager.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/backend/gateway/error_data.h"
#include "game/player/energy/energy_usage_log.h"

namespace velmora {

class ArenaExtendedPlayer;
class BattleInfo;
class GuildsManager;
class IAnalyticsManager;
class IArenaScreens;
class IFirebaseManager;
class IGameFlow;
class IGlobalCharacterStatusesBackendService;
class IInternetConnectionManager;
class ILocalPlayerProvider;
class IPlayerActionsCountManager;
class IPlayerNotices;
class IPlayerViewingContextManager;
class ITimeProvider;
class Mine;
class Player;
struct ArenaLeagueData;
struct ArenaMatch;
struct ArenaMessage;
struct BattleRule;
struct GuildItemData;
struct LiveSaleData;
struct LoginResult;
struct OnlineTile;
struct OverworldLocation;
enum class FirebaseStates : int32_t;

// The hub of online play: the local player's online identity, the other players, the leagues and the matches, kept
// in step with the backend.
class ArenaManager : public IArenaManager, public ILocalArenaPlayerProvider, public IDisposable, public Tracked {
 public:
  ArenaManager();
  static ArenaManager& Instance();

  // ---- Start-up and sign-in (arena_manager.cpp) ----

  // Called once, when the local player exists. The hub follows a replaced player by itself.
  void Init();
  void Dispose() override;
  // Whether the local player has an identity that the backend knows.
  bool IsReady() const;
  // The developers' test bench plays a debug player that must stay off the backend: while this is off, the hub does
  // not sign in, loads no online record and is never ready. On from the start.
  void SetAllowBackendLogin(bool allow) { allowBackendLogin = allow; }
  Ref<Player> LocalPlayer() const;
  Ref<ArenaPlayer> LocalArenaPlayer() const override;
  GuildsManager& GetGuildsManager() const { return *guildsManager; }

  // Checks the device's clock and signs in, unless that was done a short while ago. A wrong clock blocks the game,
  // and `onComplete` does not run.
  void LoginToFirebase(std::function<void()> onComplete = {});
  void RefreshSalesIfNeeded();

  // ---- Other players, friends and the guild (manager/arena_players.cpp) ----

  // Never empty. A player who has not been heard of holds only the id at first, and fills in later.
  Ref<ArenaExtendedPlayer> GetPlayer(const std::string& userId);
  void GetPlayerFromFirebase(const std::string& userId);
  std::string GetPlayerName(const std::string& userId);
  // Loads the player's party.
  Task<> UpdateExtendedPlayer(Ref<ArenaExtendedPlayer> arenaPlayer);
  // A hero's name and a number that follows from the id; the hero is drawn from the game's dice.
  static std::string GenerateUserName(const std::string& userId);
  // The one draw of `GenerateUserName`, for a game that does not know its id yet: the display name of a hero.
  static std::string PickNameHero();
  // The hero's name and the id's number. Without a hero, the hero is drawn from dice of the id's own, so that naming
  // draws none of the game's.
  static std::string UserName(const std::string& hero, const std::string& userId);
  // `onRefused` hears that the server did not take the name, which the player then no longer holds.
  void ChangePlayerName(const std::string& name, std::function<void()> onRefused);
  // Sends the local player's name, power and party, which a guild's member list copies when the player founds or joins.
  void SaveLocalPlayer();

  int32_t FriendsCount() const override;
  void RefreshFriendsList() { onFriendsListUpdated(); }
  // False for somebody who is a friend already.
  bool CreateUserLink(const Ref<ArenaPlayer>& newFriend, std::function<void()> onSuccess = {});
  void InviteRecievedHandler(const std::string& invitedUserId);

  void SetGuildForLocalPlayer(const Ref<GuildItemData>& guildItemData);
  void RemoveGuildForLocalPlayer();

  // ---- Leagues (manager/arena_leagues.cpp) ----

  // One object for each type, made on first use.
  Ref<ArenaLeague> GetLeague(ArenaTypes arenaType) override;
  Ref<ArenaLeague> GetLeague(int32_t mapId) override;
  void RefreshAllLoadedLeagues();
  // The rules of the local player's saved membership of the league of that map, whether or not it is still valid.
  static std::vector<BattleRule> GetLeagueRules(int32_t mapId);
  std::vector<BattleRule> GetRulesForLocation(const OverworldLocation& location) override;
  void JoinLeague(ArenaTypes arenaType, std::function<void()> onLeagueJoined,
                  std::function<void(const std::string&)> onError);
  static std::string GetCutsceneToLoad(ArenaTypes arenaType);
  // Recalls the player's guards from the league's maps and gives up the mines there.
  void RestartLocalPlayerDataForLeague(const ArenaLeague& league);
  // One entry for each online mine that is open to the player.
  std::vector<ArenaTypes> GetUnlockedArenaType() const;

  // ---- Mines and matches (manager/arena_mines.cpp, manager/arena_matches.cpp) ----

  // Sends the guards of one of the local player's mines.
  void UpdateOnlineMineHeroes(const Ref<Mine>& mine) override;
  void UpdateOnlineParty();
  // `callback` learns whether the backend took the match.
  void CreateMineMatch(ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender, const BattleInfo& info,
                       std::optional<EnergyUsageLog> energyUsageLog, std::function<void(bool)> callback);
  // The mine waits for its online updates until the server has answered, whenever that is while the manager lives.
  Task<> AfterMineMatch(Task<bool> adding, Ref<Mine> mine, std::function<void(bool)> callback);
  int32_t GetLocalPlayerVictories() const override;

  // ---- The inbox (manager/arena_messages.cpp) ----

  // Confirms the messages that were kept. Call it once the save that holds them has been started.
  void UpdateMessagesOnServer();

  Ref<ArenaExtendedPlayer> localArenaPlayer;  // Empty before `Init`.
  std::vector<Ref<ArenaPlayer>> arenaFriends;

  Event<> onFriendsListUpdated;
  Event<> onLocalPlayerUpdated;

 private:
  void SubscribeToBackend();
  void AdoptLocalPlayer();
  void OnLocalPlayerReplaced();
  void OnFirebaseStateChangedHandler(FirebaseStates state, const std::string& userId);
  Task<> GetCurrentPlayer();
  void FirebasePlayerIsReady();
  void InternetConnectionChanged();
  Task<> SignIn(Ref<Player> player, std::function<void()> onComplete);
  Task<LoginResult> LoginInternal(const Ref<Player>& player);
  // The server's word on a name or a friend is heard whatever becomes of the manager meanwhile.
  static Task<> AfterNameSaved(Task<bool> saving, Weak<ArenaManager> self, Ref<Player> player, std::string former,
                               std::string name, std::function<void()> onRefused);
  static Task<> AfterLinking(Task<bool> linking, std::function<void()> onSuccess);
  void ForfeitRunningLeagues();

  void PlayerUpdated(const Ref<ArenaPlayer>& record);
  void FriendUpdate(const std::string& friendId);
  bool IsFriend(const std::string& userId) const;
  void OnLocalPlayerGuildDataChanged(const std::string& guildId, const Ref<GuildItemData>& guildItemData);
  void HandleLocalPlayerGuildTracking(const std::string& guildIdToTrack, const std::string& currentGuildId);
  void HandleLocalPlayerGuildChanged(const std::string& oldGuildId, const std::string& newGuildId);

  void LoadLocalLeagues();
  void DropLeagues();
  Task<> CompleteJoin(Ref<ArenaLeagueData> joined, std::function<void()> onLeagueJoined);
  // The league goes back to be joined when the server refuses, also once the manager has gone.
  static Task<> AfterJoining(Task<BackendResult<Ref<ArenaLeagueData>>> joining, Weak<ArenaManager> self,
                             Weak<ArenaLeague> league, std::function<void()> onLeagueJoined,
                             std::function<void(const std::string&)> onError);
  void SaveLeagueEndedToPlayerIfNeeded(const Ref<ArenaLeagueData>& data);
  void ResetEndedCyclesActionCounters();

  void OnlineTileUpdatedHandler(const OverworldLocation& location, const std::string& updatedTileJson,
                                const std::string& extendedInfo);
  void ApplyOnlineTile(const Ref<Mine>& mine, const std::string& tileJson, const std::string& extendedInfo);
  void OnlineTileLostHandler(const OverworldLocation& location);
  void RefreshMinesAndLeagues();
  Task<> LoadLiveSales(Task<std::optional<std::vector<Ref<LiveSaleData>>>> fetched);
  // The tile as the server took the mine's guards, or a fresh read of it when it did not.
  Task<> ApplySavedGuards(Task<OnlineTile> saved, Ref<ArenaLeague> league, Ref<Mine> mine);

  void MessageReceived(const Ref<ArenaMessage>& message);
  void ListenToPlayersInInbox();

  Inject<IFirebaseManager> backend;
  Inject<IInternetConnectionManager> internet;
  Inject<IGameFlow> gameFlow;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IAnalyticsManager> analytics;
  Inject<IArenaScreens> screens;
  Inject<IPlayerNotices> notices;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<IGlobalCharacterStatusesBackendService> globalStatusesBackend;
  Inject<ITimeProvider> time;
  Inject<IPlayerActionsCountManager> actionCounters;

  Ref<GuildsManager> guildsManager;
  std::map<std::string, Ref<ArenaExtendedPlayer>> arenaPlayersCache;
  std::map<ArenaTypes, Ref<ArenaLeague>> arenaLeaguesCache;
  DateTime lastSalesRefreshTime;
  std::vector<std::string> markAsReadMessages;
  bool allowBackendLogin = true;
};

}  // namespace velmora
