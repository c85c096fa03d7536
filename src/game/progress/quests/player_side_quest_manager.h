#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/ordered_map.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/data/enums/chest_faction.h"
#include "game/player/resets/i_resets_data.h"
#include "game/progress/quests/quest_counters.h"
#include "game/progress/quests/quest_status.h"
#include "game/progress/quests/side_quest_type.h"

namespace velmora {

enum class CampaignType : int32_t;
enum class EnergyType : int32_t;
enum class EpisodeType : int32_t;
enum class ObjectRarity : int32_t;
enum class SagaDifficulty : int32_t;
enum class TierType : int32_t;
enum class TomeClass : int32_t;
struct ArtifactData;
class Character;
struct PlayerData;
struct PlayerPeriodicData;
struct PlayerReward;
struct ArenaLeagueProgress;
struct LiveEventData;
struct ImmutableTrainingCosts;
class ArenaLeague;
class BattleInfo;
class IArenaManager;
class ILiveEventsManager;
class ILocalArenaPlayerProvider;
class IPlayerActionsCountManager;
class IPlayerKingdomLevelManager;
class ISeasonManager;
class ITimeProvider;
class LiveEvent;
class Player;
class Season;
class SideQuest;
struct ConditionProgress;
struct LiveEventsConfigData;
struct SeasonConfig;
struct SideQuestData;
struct SideQuestProgress;

using SideQuests = std::vector<Ref<SideQuest>>;

// One game action as the counters see it. All but the counter, the amounts and the subdivision matter only to live
// events.
struct QuestActivity {
  struct Part {
    int32_t amount = 1;
    int32_t exchangeRateIndex = 0;  // Picks a live event's rate.
  };

  Quests counter{};
  std::vector<Part> parts = {Part{1, 0}};
  std::string origin = {};
  std::string subdivisionId = {};
  ChestFaction chestFaction = ChestFaction::All;
  // Replaces the event's own exchange rates.
  std::function<int32_t(const LiveEventData&)> scoreToAddProvider = {};
};

struct SideQuestClaim {
  bool claimed = false;
  std::vector<Ref<PlayerReward>> rewards;
};

// One player's side quests: achievements, the daily, weekly, monthly and seasonal sets, and through their owners the
// quests of leagues and live events. It works only for the main local player; for any other, the hooks do nothing.
//
// The definitions stand in the files of manager/, one for each section below.
class PlayerSideQuestManager : public Tracked, public IResetsDailyData, public IResetsPeriodicData {
 public:
  using Quests = velmora::Quests;

  // The quests for finishing a whole set, which the quest log shows apart.
  static constexpr std::array FLOATING_QUEST_IDS{Quests::Completion, Quests::CompleteAllWeekly,
                                                 Quests::CompleteAllMonthly};
  static constexpr float SUMMON_VALOR_POINTS_MULT = 1.5f;

  explicit PlayerSideQuestManager(Player& owner);

  // Loads the saved sets and renews those that are due. The player must already answer with this manager.
  void Init();

  // Sets and resets

  // Tops up the achievements and renews every set that is due.
  void RefreshQuestListIfNeeded();
  void ResetDailyData() override;
  void ResetWeeklyData() override;
  void ResetMonthlyData() override;
  void ResetSeasonalData() override;
  // Gives the seasonal quests the current season's targets and rewards for their levels.
  void RefreshSeasonalQuestLevels();

  // Progress and claims

  // Moves a quest from InProgress to Completed when its condition is met.
  void RefreshSideQuest(SideQuest& quest);
  void RefreshActiveSideQuestProgress();
  void RefreshSeasonalQuestsProgress();
  void RefreshActiveLiveEvents();
  // Only a Completed quest can be claimed. The caller grants the rewards.
  SideQuestClaim ClaimSideQuest(Ref<SideQuest> quest);
  // How far the quest's condition has come; what a progress bar shows.
  int32_t CurrentValue(const SideQuest& quest) const;
  std::string SubdivisionIdFromSideQuest(const SideQuest& quest) const;

  // Queries

  // `subType` is the id of a live event or of a league's cycle.
  SideQuests GetActiveSideQuests(SideQuestType typeToGet, const std::string& subType = "") const;
  bool HasQuestsMatchingStatus(SideQuestType type, QuestStatus status) const;
  // A daily, weekly or monthly quest waits to be claimed.
  bool HasCompletedQuests() const;
  bool HasCompletedSideQuests() const { return HasCompleted(SideQuestType::Lifetime); }
  bool HasCompletedDailyQuests() const { return HasCompleted(SideQuestType::DailyTemplate); }
  bool HasCompletedWeeklyQuests() const { return HasCompleted(SideQuestType::WeeklyTemplate); }
  bool HasCompletedMonthlyQuests() const { return HasCompleted(SideQuestType::MonthlyTemplate); }
  bool HasCompletedSeasonalQuests() const { return HasCompleted(SideQuestType::Seasonal); }
  bool HasCompletedSeasonalDailyQuests() const { return HasCompleted(SideQuestType::SeasonalDaily); }
  bool HasUncompletedDailyQuests() const { return HasUncompleted(SideQuestType::DailyTemplate); }
  bool HasUncompletedWeeklyQuests() const { return HasUncompleted(SideQuestType::WeeklyTemplate); }
  bool HasUncompletedMonthlyQuests() const { return HasUncompleted(SideQuestType::MonthlyTemplate); }
  bool HasUncompletedSeasonalQuests() const { return HasUncompleted(SideQuestType::Seasonal); }
  bool HasUncompletedSeasonalDailyQuests() const { return HasUncompleted(SideQuestType::SeasonalDaily); }
  // The first event that is live or, failing that, announced.
  Ref<LiveEvent> GetLiveEvent() const;

  // Counters

  // Routes an action to the quests, castle missions and live events that count it.
  void UpdateSideQuestProgress(const QuestActivity& activity);
  // A guild event's score is the guild's total, which the backend announces.
  void UpdateEventScore(int32_t questId, int32_t newTotalScore);

  // Arena leagues

  static std::string MakeLeagueSubdivisionId(const ArenaLeague& league);
  void SetArenaLeague(Ref<ArenaLeague> league, Ref<ArenaLeagueProgress> progress, bool shouldRefreshQuests);
  Ref<ArenaLeague> LeagueFromSideQuest(const SideQuest& quest) const;
  void UpdatePvPQuestProgress(Quests counter, ArenaLeague* league, int32_t addToProgress, bool isProgressAbsolute,
                              std::optional<int32_t> diffProgress = {});
  void RefreshLeagueScore(ArenaLeague& league, int32_t diff);
  void PlayerAttackedOnline(ArenaLeague& league, const BattleInfo& battle);

  // Hooks: one for each game action

  void PlayerStartedPlaying();
  void PlayerSpentGold(int32_t gold, const std::string& origin);
  void PlayerCollectedGold(int32_t gold, const std::string& origin);
  void PlayerSpentEnergy(EnergyType energyType, int32_t amount);
  void PlayerUsedItem(int32_t amount);
  void PlayerCollectedItems(int32_t amount);
  void PlayerUsedChestKeys(int32_t amount);
  void PlayerOpenedChest(ObjectRarity rarity, const std::string& origin);
  void PlayerCollectedOrbs(int32_t orbs, ObjectRarity rarity, const std::string& origin);
  void PlayerPerformedSummon(const PlayerReward& reward);

  void PlayerRecruited();
  void PlayerGainedXP(int32_t xp, ObjectRarity rarity, const std::string& origin);
  void PlayerHeroLevelUp(const Character& hero);
  // Takes the hero as it was before the rank-up.
  void PlayerHeroRankUp(const Character& heroBefore);
  void PlayerAscendedCharacter(const Character& hero);
  void PlayerSacrificedCharacter();
  void PlayerStartedTraining(const ImmutableTrainingCosts& costs, ObjectRarity rarity);
  void PlayerEquippedArtifact();
  void PlayerUpgradedArtifact(int32_t points, const ArtifactData& artifact);

  void PlayerStartExploringUncompletedStage();
  void PlayerCompletedStage(EpisodeType episodeType, bool isQuickExplore, SagaDifficulty difficulty,
                            const Ref<PlayerReward>& possibleHeroStageOrbsReward);
  void PlayerCompleteRandomMapLevel(int32_t mapId, CampaignType campaignType);
  void PlayerCompletedRandomMap(int32_t mapId, SagaDifficulty difficulty);
  void PlayerCompletedGuildCampaign();

  void PlayerWonBattle(const BattleInfo& battle, bool shouldReportSideQuest = true);
  // The battles of one explored stage.
  void PlayerWonBattles(const std::vector<Ref<BattleInfo>>& battles);
  void UpdateCharacterVictoriesQuest(const std::vector<Ref<Character>>& winningHeroes);
  void PlayerKilledArenaEnemies(const BattleInfo& battle);
  void PlayerPlayedDedovoBattle();
  void PlayerWonDedovoBattle(TierType tierType);
  void PlayerWonRavezezoBattle(TomeClass tomeClass, const std::vector<Ref<PlayerReward>>& rewards);
  void PlayerCollectedInPvP();
  void PlayerScoredPointsInPvP(int32_t amount);
  void PlayerCompletedPvPCycle();

  void PlayerCollectedMine();
  void PlayerUpgradedMine();
  void PlayerCollectedExpeditions(int32_t count);
  void PlayerUpgradedExpedition();
  void PlayerUpgradedPillarsOfPower();
  void PlayerUpgradedKingdomLevel();

  Event<SideQuest&> onSideQuestComplete;
  Event<> onSideQuestListUpdated;
  Event<> onSideQuestClaimed;
  // The event and the points that were added to it.
  Event<LiveEvent&, int32_t> onLiveEventActivityAdded;

 private:
  bool HasCompleted(SideQuestType type) const { return HasQuestsMatchingStatus(type, QuestStatus::Completed); }
  bool HasUncompleted(SideQuestType type) const { return HasQuestsMatchingStatus(type, QuestStatus::InProgress); }

  void LoadAchievements();
  bool ActivateAchievements();
  Ref<SideQuest> FindUncompletedAchievement();
  void RenewPeriodicSetsIfDue();
  void RenewSeasonalSetsIfDue();
  void ResetPeriodicData(PlayerPeriodicData& period, SideQuestType type, Quests completionist, SideQuests& loaded);
  void ResetDailySeasonalData();
  void GenerateNewSeasonalQuests(const SeasonConfig& season);
  void LoadCurrentQuests(SideQuests& loaded, const std::vector<Ref<SideQuestData>>& quests,
                         const std::vector<Ref<SideQuestProgress>>& progresses,
                         const std::vector<int32_t>& orbHeroes = {});
  void ApplySeasonReward(SideQuest& quest) const;
  Ref<Season> CurrentSeason() const;

  ConditionProgress Evaluate(const SideQuest& quest) const;
  void RefreshInProgressSideQuests(SideQuests quests);
  void SortQuests();
  void AdvanceSeasonalQuest(SideQuest& quest);
  void CountClaim(const SideQuest& quest);
  std::vector<Ref<LiveEvent>> AllLiveEvents() const;
  Ref<LiveEvent> FindLiveEvent(bool isGuildEvent) const;

  void Count(Quests counter, int32_t amount = 1, const std::string& origin = "", int32_t exchangeRateIndex = 0);
  void CountUnder(Quests counter, const std::string& subdivisionId, int32_t amount = 1);
  Ref<SideQuest> FindPeriodicQuest(int32_t questId) const;
  void UpdateSeasonalMissionIfApplicable(int32_t questId, int32_t addToProgress, const std::string& subdivisionId);
  void ScoreLiveEvent(LiveEvent& event, const QuestActivity& activity, int32_t total);
  void CountHeroUpgrade(const Character& hero, int32_t points, const std::string& origin);
  void LoadLeaguesProgress();

  Inject<IPlayerActionsCountManager> actionCounters;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<ISeasonManager> seasonManager;
  Inject<ITimeProvider> timeProvider;
  Inject<LiveEventsConfigData> liveEventsConfig;
  // A game without online play has none of these three.
  Inject<ILiveEventsManager> liveEventsManager;
  Inject<IArenaManager> arenaManager;
  Inject<ILocalArenaPlayerProvider> arenaPlayerProvider;

  Weak<Player> player;  // Empty for anybody but the main local player.
  // Set once Init has loaded the sets; until then an action cannot turn the day.
  bool isLoaded = false;
  OrderedMap<int32_t, Ref<SideQuest>> questIdToSideQuest;
  OrderedMap<std::string, Ref<ArenaLeague>> cycleIdToLeague;
  SideQuests todaysSideQuests;
  SideQuests weeklySideQuests;
  SideQuests monthlySideQuests;
  SideQuests seasonalSideQuests;
  SideQuests seasonalDailySideQuests;
};

}  // namespace velmora
