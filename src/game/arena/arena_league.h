#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/arena/arena_types.h"
#include "game/arena/leagues/general_arena_leaderboard.h"
#include "game/backend/gateway/error_data.h"

namespace velmora {

class ArenaManager;
class IFirebaseManager;
class IGameFlow;
class Player;
class SideQuest;
struct ArenaCycle;
struct ArenaLeagueData;
struct ArenaLeagueProgress;
struct BattleData;
struct BattleRule;
struct ChatChannel;
struct LeagueRanks;
struct LeagueSystem;
struct OverworldLocation;
struct SideQuestData;

VELMORA_ENUM(ArenaLeagueStatus, Loading = 0, StartsSoon = 1, JoinNeeded = 2, InProgress = 3, Refreshing = 4,
             Unknown = 5);

// The local player's place in the competition of one arena type, and the leaderboard of their group.
class ArenaLeague : public GeneralArenaLeaderboard {
 public:
  // A league that has not been joined.
  ArenaLeague(ArenaTypes arenaType, const Ref<Player>& localPlayer);
  // Works on that very record.
  ArenaLeague(Ref<ArenaLeagueData> membership, const Ref<Player>& localPlayer);

  // ---- Names and looks (leagues/arena_league_names.cpp). An unknown name or map is logged and means Golden Vale. ----

  // The key of an arena's league on the backend.
  static std::string LeagueNameFromeArenaType(ArenaTypes arenaType);
  static ArenaTypes ArenaTypeFromLeagueName(std::string_view name);
  // Empty for a key that no league has.
  static std::string ArenaDisplayNameFromArenaID(std::string_view arenaID);
  static std::string GetDisplayNameForLeague(ArenaTypes arenaType);
  static ChestFaction ArenaTypeToChest(ArenaTypes arenaType);
  static ArenaTypes ArenaTypeForMapID(int32_t mapId);
  static const std::vector<int32_t>& MapIdsForArenaType(ArenaTypes arenaType);
  static bool IsArenaMap(int32_t mapId);

  ArenaTypes GetArenaType() const;
  // Whether the place lies on one of this league's maps.
  bool IsLocationInLeagueMap(const OverworldLocation& location) const;
  std::string LeagueName() const;
  std::string LeaderboardName() const override { return LeagueName(); }
  std::string DisplayName() const override;
  std::string GroupId() const override;
  std::string ScoreIcon() const override;
  ArenaSprites Icons() const;
  Ref<BattleData> BattleDataForLeague() const;
  // The group's chat; empty while the data is not valid.
  Ref<ChatChannel> GetChatChannel();

  // ---- The membership (arena_league.cpp) ----

  // Whether the player has a group in a cycle that has not ended.
  bool IsDataValid() const override;
  ArenaLeagueStatus Status() const { return status; }
  // A change to `JoinNeeded` gives up the player's mines in this arena and recalls their guards.
  void SetStatus(ArenaLeagueStatus newStatus);
  virtual void RefreshLeagueStatus();
  void UpdateLeagueData(Ref<ArenaLeagueData> newData);
  void CollectedLeague() { RefreshLeagueStatus(); }
  // Forgets the group and the cycle, and gives up the mines.
  void ClearData(bool shouldRefresh);
  // Reads the current cycle: anew for a valid membership (`isCurr`), or in place of a void one.
  void GetCycleData(bool isCurr);

  DateTime CycleStartLocalTime() const;
  DateTime CycleEndLocalTime() const;
  int64_t SecondsToStartOfCycle() const;
  int64_t SecondsToEndOfCycle() const;

  // ---- Rules and ladder (leagues/arena_league_ladder.cpp) ----

  bool HasRules() const;
  std::vector<BattleRule> ActiveRules() const;
  // Whether the battles for the league's structures may only be fought by hand.
  bool IsManualBattlesOnly() const;
  // How many structures of one kind a player may hold.
  int32_t MaxCaptures() const;
  int32_t MaxCapturesPerTier(int32_t) const { return MaxCaptures(); }
  // The tier of the player's group; 0 without data.
  int32_t CurrentPlayerTier() const;
  // Null when the cycle has no ladder.
  const LeagueRanks* GetLeagueRanks() const;
  bool IsRankingEnabled() const override;
  ArenaLeaderboardRankingTypes RankingTypeForRank(const ArenaScoreData& score) const override;
  int32_t TotalPlayers() const { return static_cast<int32_t>(currentScores.size()); }
  Task<Ref<ILeaderboardRanker>> GetRanker(std::string id) override;
  // The score on the local player's row of the leaderboard.
  int64_t LocalPlayerScore() const;

  // ---- Rewards and personal quests (leagues/arena_league_rewards.cpp) ----

  std::vector<int32_t> HeroRewardOptions() const;
  // Below 1 until the player has chosen.
  int32_t ChosenHeroReward() const;
  // For a choice that the backend has accepted.
  void ChooseHeroReward(int32_t heroId);
  // With the orbs of the chosen hero.
  std::vector<RewardTier> RewardTiers() const override;
  std::optional<int32_t> PrizeEvoItemID() const;
  std::vector<Ref<PlayerReward>> PrizeForCurrentPlayer();
  // The personal quest that counts the league's score.
  int32_t CollectQuestID() const;
  std::vector<Ref<SideQuestData>> GetPersonalQuestsData() const;
  void RefreshPersonalQuests();
  // The saved progress of this cycle's personal quests; empty outside a running cycle.
  Ref<ArenaLeagueProgress> PlayerLeagueProgress() const;

  Ref<ArenaLeagueData> data;
  std::vector<Ref<SideQuest>> personalQuests;
  // From when the player may attack again; 0 when that is not known.
  int64_t nextAttackTime = 0;
  Weak<Player> localPlayer;

  Event<ArenaLeague&> onStatusUpdated;
  Event<> onAttackTimeUpdated;

 protected:
  // Loads the group's scores and follows them.
  void ListenToScores();

  Inject<IGameFlow> gameFlow;
  bool didStartListen = false;

 private:
  void ValidateMembership();
  // The answers of the server go to the membership they were asked for, and only while the league still holds it.
  bool IsStill(const Ref<ArenaLeagueData>& asked, const std::string& group) const;
  Task<> AfterValidation(Task<BackendResult<bool>> validating, Ref<ArenaLeagueData> asked, std::string group);
  Task<> AfterCycleCheck(Task<bool> checking, Ref<ArenaLeagueData> asked, std::string group);
  Task<> AfterCycleRead(Task<Ref<ArenaCycle>> reading, bool isCurr, Ref<ArenaLeagueData> asked, std::string group);
  void OnMembershipConfirmed();
  void LookForCycleToJoin();
  void OnCycleRead(const Ref<ArenaCycle>& cycle, bool isCurr);
  void OfferCycle();
  void AttackTimeUpdated(const std::string& leagueName, int64_t attackTime);
  void WipeLocalState();
  const LeagueSystem* System() const;
  void BuildPersonalQuests(const ArenaLeagueProgress& progress);

  Inject<IFirebaseManager> backend;
  Inject<ArenaManager> arena;
  ArenaLeagueStatus status = ArenaLeagueStatus::Loading;
  DateTime lastDataRefreshTime;
  bool isFetchingCycle = false;
  Ref<ChatChannel> chatChannel;
  mutable std::vector<RewardTier> rewardTiers;
};

// A membership of the past, which only shows its leaderboard.
class ArenaHistoricLeague : public ArenaLeague {
 public:
  explicit ArenaHistoricLeague(Ref<ArenaLeagueData> membership) : ArenaLeague(std::move(membership), nullptr) {}

  bool IsDataValid() const override;
  void RefreshLeagueStatus() override;
};

}  // namespace velmora
